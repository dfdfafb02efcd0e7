#pragma once
// The program icon: a bullseye of red and yellow rings, red at the centre, thin black circles
// between them and around them, transparent outside.

#include <QImage>

namespace icons {

// The icon drawn at `size` x `size` pixels (ARGB). Up to 32 pixels it is flat art in red,
// yellow and black with hard transparency; larger sizes have smoothed edges.
QImage bullseyeIcon(int size);

} // namespace icons

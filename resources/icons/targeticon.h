#pragma once
// Zone-count icons 101 to 108: a target of 1 to 8 rings on a grey square.

#include <QImage>
#include <QList>

namespace icons {

constexpr int targetIconSize = 65;

// Outer edge of each ring, in pixels from the centre pixel (32, 32) along its row, centre outwards.
QList<int> targetRingEdges(int rings);

// The icon for `rings` (1 to 8) rings: 65 x 65, indexed with the 16-colour palette.
QImage targetIcon(int rings);

} // namespace icons

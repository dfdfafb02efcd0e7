#pragma once
// Size icons 109 to 116: a white upright sheet with a red disc for bullseyes of 8 down to 1 inch.

#include <QImage>
#include <QRect>

namespace icons {

constexpr int pageIconWidth = 49;
constexpr int pageIconHeight = 65;

// The pixels the disc of icon `id` (109 to 116) covers, from its first to its last column and row.
QRect pageDiscExtent(int id);

// The icon `id`: 49 x 65, indexed with the 16-colour palette.
QImage pageIcon(int id);

} // namespace icons

#include "targeticon.h"

#include "palette16.h"

#include <cmath>

namespace icons {

namespace {

constexpr int centre = targetIconSize / 2;

// Ring colours from the centre outwards; an icon of n rings uses the first n.
constexpr PaletteIndex ringColours[] = {Red, LightGrey, Yellow, Green, Blue, Purple, Cyan, White};

// The eight-ring icon gives its outermost pixel to a black rim around the white ring.
constexpr int ringsWithRim = 8;

PaletteIndex targetPixel(int rings, const QList<int> &edges, int x, int y)
{
    // A pixel belongs to the ring whose edge its centre lies within, rounded to the nearest
    // pixel, so the edges fall exactly where the table puts them along the centre row.
    const double d = std::hypot(x - centre, y - centre);
    if (d > centre + 0.5)
        return Grey;
    if (rings == ringsWithRim && d > centre - 0.5)
        return Black;
    for (int k = 0; k < rings; ++k) {
        if (d <= edges[k] + 0.5)
            return ringColours[k];
    }
    return ringColours[rings - 1];
}

} // namespace

QList<int> targetRingEdges(int rings)
{
    switch (rings) {
    case 1:
        return {32};
    case 2:
        return {16, 32};
    case 3:
        return {12, 22, 32};
    case 4:
        return {8, 16, 24, 32};
    case 5:
        return {4, 11, 18, 25, 32};
    case 6:
        return {4, 9, 14, 20, 26, 32};
    case 7:
        return {2, 7, 12, 17, 22, 27, 32};
    case 8:
        return {2, 8, 12, 16, 20, 24, 28, 31};
    }
    return {};
}

QImage targetIcon(int rings)
{
    const QList<int> edges = targetRingEdges(rings);
    if (edges.isEmpty())
        return {};
    QImage image(targetIconSize, targetIconSize, QImage::Format_Indexed8);
    image.setColorTable(palette16());
    for (int y = 0; y < targetIconSize; ++y) {
        for (int x = 0; x < targetIconSize; ++x)
            image.setPixel(x, y, targetPixel(rings, edges, x, y));
    }
    return image;
}

} // namespace icons

#include "bullseyeicon.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace icons {

namespace {

constexpr QRgb red = qRgb(255, 0, 0);
constexpr QRgb yellow = qRgb(255, 255, 0);
constexpr QRgb black = qRgb(0, 0, 0);
constexpr QRgb transparent = qRgba(0, 0, 0, 0);

constexpr int largestFlatSize = 32;
constexpr int samplesPerAxis = 4; // smoothing of the larger sizes: 4 x 4 samples a pixel

// Outer radius of each coloured disc, centre outwards, as a share of the icon's radius; each
// ends in a black circle. Tuned by eye on the pixel grid of the 16 and 32 pixel icons.
const std::vector<double> threeRings = {3 / 8.0, 5.5 / 8.0, 1.0};
const std::vector<double> fiveRings = {3.5 / 16, 6.5 / 16, 9.5 / 16, 12.5 / 16, 1.0};

struct Layout {
    std::vector<double> radii; // in pixels, centre outwards; the last is the icon's edge
    double line = 1.0;         // width of each black circle, for the smooth sizes
    double centre = 0.0;       // of the icon, in pixel coordinates
};

Layout layoutFor(int size)
{
    Layout l;
    // Sixteen pixels have room for three rings only; five read as a target from 32 up.
    // The larger sizes round the radii and the line width to whole pixels, so the circles
    // stay crisp where they run along the pixel grid instead of smearing over two pixels.
    const bool flat = size <= largestFlatSize;
    for (double share : size <= 16 ? threeRings : fiveRings)
        l.radii.push_back(flat ? share * size / 2.0 : std::round(share * size / 2.0));
    // One pixel lines up to 48 pixels, growing slowly beyond so they stay thin.
    l.line = std::max(1.0, std::round(size / 48.0));
    l.centre = size / 2.0;
    return l;
}

// Index of the smallest disc that holds the point at distance r; the disc count when outside.
int discAt(const Layout &l, double r)
{
    int k = 0;
    while (k < int(l.radii.size()) && r > l.radii[k])
        ++k;
    return k;
}

QRgb ringColour(int disc)
{
    return disc % 2 == 0 ? red : yellow;
}

// Flat art: each black circle is the one-pixel boundary of its disc (the pixels of the disc
// with a side neighbour outside it), so the small sizes get clean, unbroken lines.
QRgb flatPixel(const Layout &l, int x, int y)
{
    const auto discOf = [&](int px, int py) {
        return discAt(l, std::hypot(px + 0.5 - l.centre, py + 0.5 - l.centre));
    };
    const int disc = discOf(x, y);
    if (disc == int(l.radii.size()))
        return transparent;
    for (const auto &[dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
        if (discOf(x + dx, y + dy) > disc)
            return black;
    }
    return ringColour(disc);
}

// Colour at distance r from the centre for the smooth sizes: each disc's last `line` pixels
// are its black circle.
QRgb smoothColourAt(const Layout &l, double r)
{
    const int disc = discAt(l, r);
    if (disc == int(l.radii.size()))
        return transparent;
    return r > l.radii[disc] - l.line ? black : ringColour(disc);
}

// Smooth art: premultiplied samples spread evenly over the pixel, averaged, so edge pixels
// fade out instead of darkening.
QRgb smoothPixel(const Layout &l, int x, int y)
{
    int r = 0, g = 0, b = 0, a = 0;
    for (int sy = 0; sy < samplesPerAxis; ++sy) {
        for (int sx = 0; sx < samplesPerAxis; ++sx) {
            const double px = x + (sx + 0.5) / samplesPerAxis - l.centre;
            const double py = y + (sy + 0.5) / samplesPerAxis - l.centre;
            const QRgb c = smoothColourAt(l, std::hypot(px, py));
            const int alpha = qAlpha(c);
            r += qRed(c) * alpha;
            g += qGreen(c) * alpha;
            b += qBlue(c) * alpha;
            a += alpha;
        }
    }
    if (a == 0)
        return transparent;
    const int n = samplesPerAxis * samplesPerAxis;
    return qRgba((r + a / 2) / a, (g + a / 2) / a, (b + a / 2) / a, (a + n / 2) / n);
}

} // namespace

QImage bullseyeIcon(int size)
{
    if (size <= 0)
        return {};
    const Layout layout = layoutFor(size);
    QImage image(size, size, QImage::Format_ARGB32);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            image.setPixel(x, y,
                           size <= largestFlatSize ? flatPixel(layout, x, y)
                                                   : smoothPixel(layout, x, y));
        }
    }
    return image;
}

} // namespace icons

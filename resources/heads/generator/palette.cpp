/*
 * Turns a true-colour picture into an indexed one in two steps. representativePalette counts the
 * distinct colours, returns them unchanged when they fit, and otherwise splits them by median cut,
 * averages each box and refines the averages with k-means. toIndexed8 then gives each pixel the
 * index of its nearest palette entry. Refinement and final mapping use the same distance measure,
 * so they agree on what is nearest.
 */
#include "palette.h"

#include <QHash>

#include <algorithm>
#include <array>
#include <cmath>
#include <iterator>
#include <limits>
#include <vector>

namespace {

struct ColourCount {
    QRgb rgb = 0;
    int count = 0;
};

int channel(QRgb c, int axis)
{
    switch (axis) {
    case 0:
        return qRed(c);
    case 1:
        return qGreen(c);
    default:
        return qBlue(c);
    }
}

// Squared distance weighted roughly like the eye: green matters most, blue least.
int distance(QRgb a, QRgb b)
{
    // A difference of 10 costs 400 in green but 200 in blue. The largest possible result is 9 *
    // 255 * 255 = 585225, so int cannot overflow.
    const int dr = qRed(a) - qRed(b);
    const int dg = qGreen(a) - qGreen(b);
    const int db = qBlue(a) - qBlue(b);
    return 3 * dr * dr + 4 * dg * dg + 2 * db * db;
}

// A half-open range of the shared colour vector, not a copy. The vector must not grow or shrink
// while boxes exist, and sorting one box leaves the others alone because their ranges do not
// overlap.
struct Box {
    std::vector<ColourCount>::iterator begin, end;
    long long weight = 0;
    int longestAxis = 0;
    int extent = 0;

    // Must run again whenever begin or end moves, since the other fields are derived from the
    // range. On equal extents the earlier axis wins.
    void measure()
    {
        std::array<int, 3> lo{255, 255, 255}, hi{0, 0, 0};
        weight = 0;
        for (auto it = begin; it != end; ++it) {
            weight += it->count;
            for (int a = 0; a < 3; ++a) {
                lo[a] = std::min(lo[a], channel(it->rgb, a));
                hi[a] = std::max(hi[a], channel(it->rgb, a));
            }
        }
        extent = -1;
        for (int a = 0; a < 3; ++a) {
            if (hi[a] - lo[a] > extent) {
                extent = hi[a] - lo[a];
                longestAxis = a;
            }
        }
    }
};

// Ties go to the lowest index, so the order of the palette affects the result.
int nearest(QRgb c, const QList<QRgb> &palette)
{
    int best = 0;
    int bestDistance = std::numeric_limits<int>::max();
    for (int i = 0; i < palette.size(); ++i) {
        const int d = distance(c, palette[i]);
        if (d < bestDistance) {
            bestDistance = d;
            best = i;
        }
    }
    return best;
}

} // namespace

QList<QRgb> representativePalette(const QImage &image, int maxColours)
{
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    QHash<QRgb, int> histogram;
    for (int y = 0; y < rgb.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(rgb.constScanLine(y));
        for (int x = 0; x < rgb.width(); ++x)
            ++histogram[line[x] | 0xff000000u];
    }

    std::vector<ColourCount> colours;
    colours.reserve(histogram.size());
    for (auto it = histogram.cbegin(); it != histogram.cend(); ++it)
        colours.push_back({it.key(), it.value()});
    // QHash order changes from run to run; sorting keeps the generated files reproducible.
    std::sort(colours.begin(), colours.end(),
              [](const ColourCount &a, const ColourCount &b) { return a.rgb < b.rgb; });

    QList<QRgb> palette;
    if (int(colours.size()) <= maxColours) {
        for (const auto &c : colours)
            palette.append(c.rgb);
        return palette;
    }

    // Median cut: split the box whose colours spread furthest, weighted by how many
    // pixels it holds, so large flat areas and their anti-aliased edges both get entries.
    std::vector<Box> boxes;
    boxes.push_back({colours.begin(), colours.end()});
    boxes.back().measure();
    while (int(boxes.size()) < maxColours) {
        // Boxes of a single colour rank below the splittable ones, so one comes out on top only
        // when nothing is left to split. Otherwise the score decides: extent 100 over 400 pixels
        // gives 2000, extent 40 over 10000 pixels gives 4000 and is split first.
        auto widest = std::max_element(boxes.begin(), boxes.end(), [](const Box &a, const Box &b) {
            const bool aSplittable = std::distance(a.begin, a.end) > 1;
            const bool bSplittable = std::distance(b.begin, b.end) > 1;
            if (aSplittable != bSplittable)
                return !aSplittable;
            return double(a.extent) * std::sqrt(double(a.weight)) <
                   double(b.extent) * std::sqrt(double(b.weight));
        });
        if (std::distance(widest->begin, widest->end) < 2)
            break;
        const int axis = widest->longestAxis;
        std::sort(widest->begin, widest->end, [axis](const ColourCount &a, const ColourCount &b) {
            return channel(a.rgb, axis) < channel(b.rgb, axis);
        });
        // Cuts at the median pixel, not the median colour, and leaves at least one colour on each
        // side. With counts 5, 1, 1, 1 half is 4, so the loop stops at once and the step below
        // moves the cut past the first colour.
        long long half = widest->weight / 2, running = 0;
        auto split = widest->begin;
        while (split != widest->end - 1 && running + split->count <= half) {
            running += split->count;
            ++split;
        }
        if (split == widest->begin)
            ++split;
        Box upper{split, widest->end};
        widest->end = split;
        widest->measure();
        upper.measure();
        // Comes last because growing the vector may invalidate `widest`.
        boxes.push_back(upper);
    }

    for (const Box &box : boxes) {
        double r = 0, g = 0, b = 0;
        for (auto it = box.begin; it != box.end; ++it) {
            r += double(qRed(it->rgb)) * it->count;
            g += double(qGreen(it->rgb)) * it->count;
            b += double(qBlue(it->rgb)) * it->count;
        }
        const double w = double(box.weight);
        palette.append(qRgb(int(r / w + 0.5), int(g / w + 0.5), int(b / w + 0.5)));
    }

    // A few k-means rounds pull each entry onto the colours it actually stands for.
    for (int round = 0; round < 6; ++round) {
        // Sums start from zero each round, and the palette changes only after all colours are
        // assigned. An entry that attracts no colour keeps its old value, which also avoids
        // dividing by zero.
        std::vector<std::array<double, 4>> sums(palette.size(), {0, 0, 0, 0});
        for (const auto &c : colours) {
            auto &s = sums[nearest(c.rgb, palette)];
            s[0] += double(qRed(c.rgb)) * c.count;
            s[1] += double(qGreen(c.rgb)) * c.count;
            s[2] += double(qBlue(c.rgb)) * c.count;
            s[3] += c.count;
        }
        for (int i = 0; i < palette.size(); ++i) {
            const auto &s = sums[i];
            if (s[3] > 0)
                palette[i] =
                    qRgb(int(s[0] / s[3] + 0.5), int(s[1] / s[3] + 0.5), int(s[2] / s[3] + 0.5));
        }
    }
    return palette;
}

QImage toIndexed8(const QImage &image, const QList<QRgb> &palette)
{
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    QImage indexed(rgb.size(), QImage::Format_Indexed8);
    QList<QRgb> table = palette;
    // The search below runs over `palette`, not this table, so no pixel is mapped to a padding
    // entry. The index is stored in a uchar, so `palette` may hold at most 256 colours.
    while (table.size() < 256)
        table.append(qRgb(0, 0, 0));
    indexed.setColorTable(table);

    // Each distinct colour is searched for once; its other pixels reuse the stored index.
    QHash<QRgb, uchar> cache;
    for (int y = 0; y < rgb.height(); ++y) {
        const auto *in = reinterpret_cast<const QRgb *>(rgb.constScanLine(y));
        uchar *out = indexed.scanLine(y);
        for (int x = 0; x < rgb.width(); ++x) {
            const QRgb c = in[x] | 0xff000000u;
            auto it = cache.find(c);
            if (it == cache.end())
                it = cache.insert(c, uchar(nearest(c, palette)));
            out[x] = it.value();
        }
    }
    return indexed;
}

#pragma once
// Reads a hatch from pixels: which families of straight lines one colour forms in a square
// window, and whether anything else than the allowed background shows between them.

#include <QImage>
#include <QList>
#include <QString>

namespace hatch {

enum Family {
    Horizontal = 1,
    Vertical = 2,
    Rising = 4,  // "/": up to the right
    Falling = 8, // "\"
};

// The families each fill style is made of; solid fills every line, transparent none.
inline int familiesOf(int fillStyle)
{
    switch (fillStyle) {
    case 0:
        return Horizontal | Vertical | Rising | Falling;
    case 2:
        return Horizontal;
    case 3:
        return Vertical;
    case 4:
        return Rising;
    case 5:
        return Falling;
    case 6:
        return Horizontal | Vertical;
    case 7:
        return Rising | Falling;
    default:
        return 0;
    }
}

inline QString familyNames(int families)
{
    QStringList names;
    if (families & Horizontal)
        names << "horizontal";
    if (families & Vertical)
        names << "vertical";
    if (families & Rising)
        names << "rising /";
    if (families & Falling)
        names << "falling \\";
    return names.isEmpty() ? QStringLiteral("none") : names.join(QStringLiteral(" + "));
}

struct Reading {
    int families = 0;  // families with at least one line crossing the whole window
    int inkPixels = 0; // pixels of the ink colour
    int strayInk = 0;  // ink pixels on no complete line of a present family
    QString foreign;   // the first pixel that is neither ink nor allowed background
};

// The window is the square of side 2 * half + 1 centred on (cx, cy).
inline Reading read(const QImage &image, int cx, int cy, int half, QRgb ink,
                    const QList<QRgb> &background)
{
    const int side = 2 * half + 1;
    const int x0 = cx - half;
    const int y0 = cy - half;
    auto isInk = [&](int x, int y) { return image.pixel(x0 + x, y0 + y) == ink; };

    Reading r;
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            const QRgb p = image.pixel(x0 + x, y0 + y);
            if (p == ink)
                ++r.inkPixels;
            else if (!background.contains(p) && r.foreign.isEmpty())
                r.foreign = QStringLiteral("(%1, %2) is #%3")
                                .arg(x0 + x)
                                .arg(y0 + y)
                                .arg(p & 0xFFFFFF, 6, 16, QChar('0'));
        }
    }

    // A line of a family through window cell (x, y): its cells, all inside the window.
    auto lineCells = [&](int family, int x, int y) {
        QList<QPoint> cells;
        for (int t = -side; t <= side; ++t) {
            QPoint c;
            switch (family) {
            case Horizontal:
                c = QPoint(x + t, y);
                break;
            case Vertical:
                c = QPoint(x, y + t);
                break;
            case Rising:
                c = QPoint(x + t, y - t);
                break;
            default:
                c = QPoint(x + t, y + t);
                break;
            }
            if (c.x() >= 0 && c.x() < side && c.y() >= 0 && c.y() < side)
                cells << c;
        }
        return cells;
    };
    auto fullOfInk = [&](const QList<QPoint> &cells) {
        for (const QPoint &c : cells) {
            if (!isInk(c.x(), c.y()))
                return false;
        }
        return true;
    };

    const int families[] = {Horizontal, Vertical, Rising, Falling};
    for (int family : families) {
        for (int y = 0; y < side && !(r.families & family); ++y) {
            for (int x = 0; x < side; ++x) {
                const QList<QPoint> cells = lineCells(family, x, y);
                // Only a line across most of the window counts as seen.
                if (cells.size() > half && fullOfInk(cells)) {
                    r.families |= family;
                    break;
                }
            }
        }
    }
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            if (!isInk(x, y))
                continue;
            bool onLine = false;
            for (int family : families) {
                if ((r.families & family) && fullOfInk(lineCells(family, x, y)))
                    onLine = true;
            }
            if (!onLine)
                ++r.strayInk;
        }
    }
    return r;
}

} // namespace hatch

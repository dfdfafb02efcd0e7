#pragma once
// A head picture whose four quarters have their own colours, none of them a zone colour,
// white or black, and pixel probes about the page's centre.

#include <QImage>
#include <QSet>
#include <QString>
#include <QtMath>

#include <functional>

namespace samples {

inline constexpr double kCentreX = 528;
inline constexpr double kCentreY = 595;

const QRgb topLeft = qRgb(200, 60, 40);
const QRgb topRight = qRgb(40, 150, 70);
const QRgb bottomLeft = qRgb(70, 80, 190);
const QRgb bottomRight = qRgb(210, 170, 50);

inline QImage quarteredHead(QSize size)
{
    QImage head(size, QImage::Format_RGB32);
    const int w = size.width() / 2;
    const int h = size.height() / 2;
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x)
            head.setPixel(
                x, y, y < h ? (x < w ? topLeft : topRight) : (x < w ? bottomLeft : bottomRight));
    }
    return head;
}

inline QImage plainHead(QRgb colour)
{
    QImage head(QSize(120, 120), QImage::Format_RGB32);
    head.fill(colour);
    return head;
}

// The pixel holding the point (x, y), pixel (i, j) covering [i, i + 1) x [j, j + 1).
inline QRgb at(const QImage &image, double x, double y)
{
    return image.pixel(int(std::floor(x)), int(std::floor(y)));
}

inline double distanceFromCentre(int x, int y)
{
    return std::hypot(x + 0.5 - kCentreX, y + 0.5 - kCentreY);
}

inline QString describe(QRgb c)
{
    return QStringLiteral("#%1").arg(c & 0xFFFFFF, 6, 16, QChar('0'));
}

// The first pixel, row by row, of the image where the test fails, or an empty text.
inline QString firstPixelWhere(const QImage &image, const std::function<bool(int, int, QRgb)> &bad)
{
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            if (bad(x, y, p))
                return QStringLiteral("(%1, %2) is %3, %4 from the centre")
                    .arg(x)
                    .arg(y)
                    .arg(describe(p))
                    .arg(distanceFromCentre(x, y));
        }
    }
    return QString();
}

// Every colour the image holds.
inline QSet<QRgb> coloursOf(const QImage &image)
{
    QSet<QRgb> seen;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            seen.insert(image.pixel(x, y));
    }
    return seen;
}

// The head shows as a disc of the given radius on white: the first pixel that is not white
// beyond it, or white inside it (a pixel of slack each way), or an empty text.
inline QString headDiscFault(const QImage &page, double disc)
{
    const QRgb white = qRgb(255, 255, 255);
    const QString outside = firstPixelWhere(page, [&](int x, int y, QRgb p) {
        return distanceFromCentre(x, y) > disc + 1 && p != white;
    });
    if (!outside.isEmpty())
        return outside;
    return firstPixelWhere(page, [&](int x, int y, QRgb p) {
        return distanceFromCentre(x, y) < disc - 1 && p == white;
    });
}

} // namespace samples

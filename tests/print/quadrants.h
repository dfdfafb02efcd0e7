#pragma once
// A page of four coloured quadrants, so that a print that is cut, flipped or only partly
// stretched shows.

#include <QImage>
#include <QPainter>

namespace quadrants {

const QRgb red = qRgb(220, 30, 30);
const QRgb green = qRgb(30, 200, 60);
const QRgb blue = qRgb(40, 60, 220);
const QRgb dark = qRgb(40, 40, 40);

inline QImage page(QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    QPainter p(&image);
    const int w = size.width() / 2, h = size.height() / 2;
    p.fillRect(0, 0, w, h, red);
    p.fillRect(w, 0, size.width() - w, h, green);
    p.fillRect(0, h, w, size.height() - h, blue);
    p.fillRect(w, h, size.width() - w, size.height() - h, dark);
    return image;
}

} // namespace quadrants

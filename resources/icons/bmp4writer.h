#pragma once
// Writes 16-colour (4 bits per pixel) BMP files, which Qt's own BMP writer does not offer.

#include <QByteArray>
#include <QImage>

namespace icons {

// The BMP file of an indexed image with at most 16 colours; empty for any other image.
QByteArray encodeBmp4(const QImage &image);

} // namespace icons

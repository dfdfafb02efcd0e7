/*
 * Builds the mask pixel by pixel, testing the distance of each pixel's centre from the middle of
 * the image so that the disc is symmetric.
 */
#include "maskpicture.h"

QImage maskPicture()
{
    constexpr int side = 256;
    constexpr double centre = side / 2.0;
    constexpr double radius = 127.0;
    QImage mask(side, side, QImage::Format_ARGB32);
    const QRgb grey = qRgba(0x66, 0x66, 0x66, 0xFF);
    for (int y = 0; y < side; ++y) {
        auto *row = reinterpret_cast<QRgb *>(mask.scanLine(y));
        for (int x = 0; x < side; ++x) {
            // Pixel centres inside the circle of radius 127 about the square's centre.
            const double dx = x + 0.5 - centre;
            const double dy = y + 0.5 - centre;
            // In row 127, column 1 lies 126.5 left of the centre and is clear; column 0 lies 127.5
            // away and stays grey.
            row[x] = dx * dx + dy * dy <= radius * radius ? qRgba(0, 0, 0, 0) : grey;
        }
    }
    return mask;
}

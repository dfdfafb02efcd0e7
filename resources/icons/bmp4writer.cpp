#include "bmp4writer.h"

namespace icons {

namespace {

constexpr int fileHeaderSize = 14;
constexpr int infoHeaderSize = 40; // BITMAPINFOHEADER
constexpr int paletteEntries = 16;
constexpr int pixelsPerMetre = 3780; // 96 dots per inch

void put16(QByteArray &out, quint16 v)
{
    out.append(char(v & 0xff));
    out.append(char(v >> 8));
}

void put32(QByteArray &out, quint32 v)
{
    put16(out, quint16(v & 0xffff));
    put16(out, quint16(v >> 16));
}

} // namespace

QByteArray encodeBmp4(const QImage &image)
{
    if (image.isNull() || image.format() != QImage::Format_Indexed8 ||
        image.colorCount() > paletteEntries)
        return {};
    const int width = image.width();
    const int height = image.height();
    // Two pixels a byte, each row padded to a multiple of four bytes.
    const int rowBytes = ((width * 4 + 31) / 32) * 4;
    const quint32 pixelOffset = fileHeaderSize + infoHeaderSize + paletteEntries * 4;
    const quint32 pixelBytes = quint32(rowBytes) * quint32(height);

    QByteArray out;
    out.reserve(int(pixelOffset + pixelBytes));
    out.append("BM", 2);
    put32(out, pixelOffset + pixelBytes);
    put32(out, 0); // reserved
    put32(out, pixelOffset);

    put32(out, infoHeaderSize);
    put32(out, quint32(width));
    put32(out, quint32(height)); // positive: rows are stored bottom-up
    put16(out, 1);               // planes
    put16(out, 4);               // bits per pixel
    put32(out, 0);               // no compression
    put32(out, pixelBytes);
    put32(out, pixelsPerMetre);
    put32(out, pixelsPerMetre);
    put32(out, paletteEntries); // colours used
    put32(out, 0);              // all colours important

    const QList<QRgb> colours = image.colorTable();
    for (int i = 0; i < paletteEntries; ++i) {
        const QRgb c = i < colours.size() ? colours[i] : qRgb(0, 0, 0);
        out.append(char(qBlue(c)));
        out.append(char(qGreen(c)));
        out.append(char(qRed(c)));
        out.append(char(0));
    }

    for (int y = height - 1; y >= 0; --y) {
        const uchar *line = image.constScanLine(y);
        QByteArray row(rowBytes, '\0');
        for (int x = 0; x < width; ++x) {
            const uchar index = line[x] & 0x0f;
            // The left pixel of each pair goes in the high nibble.
            row[x / 2] = char(uchar(row[x / 2]) | (x % 2 == 0 ? index << 4 : index));
        }
        out.append(row);
    }
    return out;
}

} // namespace icons

// Renders one head picture from its SVG source into an 8-bit palette BMP of an exact size.
//
//   pellmark_headgen <source.svg> <width> <height> <output.bmp>
//
// The sources are drawn on a square canvas and stretched to the bitmap's own size, because
// the thumbnail and the work area stretch every bitmap back to a near-square box.

#include "palette.h"

#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QImageWriter>
#include <QPainter>
#include <QSvgRenderer>
#include <QtEndian>

#include <cstdio>

namespace {

int fail(const QString &message)
{
    std::fprintf(stderr, "pellmark_headgen: %s\n", qPrintable(message));
    return 1;
}

// Reads back the bits-per-pixel and palette size that the BMP header declares.
bool isEightBitPaletteBmp(const QString &path, QString *why)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *why = file.errorString();
        return false;
    }
    const QByteArray header = file.read(54);
    if (header.size() < 54 || !header.startsWith("BM")) {
        *why = QStringLiteral("no BMP header");
        return false;
    }
    const auto *bytes = reinterpret_cast<const uchar *>(header.constData());
    const quint32 pixelOffset = qFromLittleEndian<quint32>(bytes + 10);
    const quint16 bitsPerPixel = qFromLittleEndian<quint16>(bytes + 28);
    const quint32 compression = qFromLittleEndian<quint32>(bytes + 30);
    quint32 coloursUsed = qFromLittleEndian<quint32>(bytes + 46);
    if (coloursUsed == 0)
        coloursUsed = 256;
    if (bitsPerPixel != 8 || compression != 0 || coloursUsed != 256 ||
        pixelOffset != 54 + 256 * 4) {
        *why = QStringLiteral("header says %1 bits per pixel, compression %2, %3 colours")
                   .arg(bitsPerPixel)
                   .arg(compression)
                   .arg(coloursUsed);
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    // A build machine has no display; the build sets this too, but a hand run should work as well.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 5)
        return fail(
            QStringLiteral("usage: pellmark_headgen <source.svg> <width> <height> <output.bmp>"));

    const QString source = args[1];
    bool widthOk = false, heightOk = false;
    const int width = args[2].toInt(&widthOk);
    const int height = args[3].toInt(&heightOk);
    const QString output = args[4];
    if (!widthOk || !heightOk || width <= 0 || height <= 0)
        return fail(QStringLiteral("bad size %1 x %2").arg(args[2], args[3]));

    QSvgRenderer renderer(source);
    if (!renderer.isValid())
        return fail(QStringLiteral("cannot read %1").arg(source));

    QImage canvas(width, height, QImage::Format_ARGB32_Premultiplied);
    canvas.fill(Qt::white);
    {
        QPainter painter(&canvas);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        renderer.render(&painter, QRectF(0, 0, width, height));
    }

    QImage indexed = toIndexed8(canvas, representativePalette(canvas, 256));
    // 96 dots per inch, so the same source always gives the same file.
    indexed.setDotsPerMeterX(3780);
    indexed.setDotsPerMeterY(3780);

    QImageWriter writer(output, "bmp");
    if (!writer.write(indexed))
        return fail(QStringLiteral("cannot write %1: %2").arg(output, writer.errorString()));

    // The program relies on 8-bit palette bitmaps; refuse to leave anything else behind.
    QString why;
    if (!isEightBitPaletteBmp(output, &why)) {
        QFile::remove(output);
        return fail(QStringLiteral("%1 is not an 8-bit palette BMP: %2").arg(output, why));
    }
    return 0;
}

// Build-time tool: writes the zone-count and size bitmaps (101.bmp ... 116.bmp) and the program
// icon at each size asked for (pellmark-wizard-<size>.png) into the folder given first.

#include "bmp4writer.h"
#include "bullseyeicon.h"
#include "pageicon.h"
#include "targeticon.h"

#include <QDir>
#include <QFile>
#include <QImage>

#include <cstdio>

namespace {

// The encoder returns no bytes for an image it cannot store, and that is tested before the file is
// opened, so a bad image neither creates a file nor empties an existing one. A short write also
// counts as failure.
bool writeBmp(const QString &path, const QImage &image)
{
    const QByteArray bytes = icons::encodeBmp4(image);
    QFile file(path);
    if (bytes.isEmpty() || !file.open(QIODevice::WriteOnly)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return false;
    }
    return file.write(bytes) == bytes.size();
}

bool writePng(const QString &path, const QImage &image)
{
    if (image.save(path, "PNG"))
        return true;
    std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
    return false;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s OUTPUT-FOLDER [ICON-SIZE...]\n", argv[0]);
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    // Creates missing parent folders too, and succeeds when the folder already exists.
    if (!out.mkpath(QStringLiteral("."))) {
        std::fprintf(stderr, "cannot create %s\n", argv[1]);
        return 1;
    }

    // The &= below still evaluates its right side after a failure, so one bad file does not stop
    // the rest; the exit code reports it at the end.
    bool ok = true;
    for (int rings = 1; rings <= 8; ++rings)
        ok &= writeBmp(out.filePath(QStringLiteral("%1.bmp").arg(100 + rings)),
                       icons::targetIcon(rings));
    for (int id = 109; id <= 116; ++id)
        ok &= writeBmp(out.filePath(QStringLiteral("%1.bmp").arg(id)), icons::pageIcon(id));
    for (int i = 2; i < argc; ++i) {
        // Text that is not a number becomes 0, for which bullseyeIcon returns a null image, so
        // "abc" and "0" both end in the message below.
        const int size = QByteArray(argv[i]).toInt();
        const QImage icon = icons::bullseyeIcon(size);
        if (icon.isNull()) {
            std::fprintf(stderr, "not an icon size: %s\n", argv[i]);
            ok = false;
            continue;
        }
        ok &= writePng(out.filePath(QStringLiteral("pellmark-wizard-%1.png").arg(size)), icon);
    }
    return ok ? 0 : 1;
}

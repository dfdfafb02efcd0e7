#include "picture/pictureloader.h"

#include "picture/metafiledecoder.h"
#include "picture/metafilekind.h"
#include "picture/picturesizes.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QtEndian>

#include <algorithm>
#include <exception>

namespace picture {

namespace {

// The kinds of bitmap decoded in this process. Qt's other readers (SVG, TIFF, WebP, ...) are
// kept out: the file list offers none of them, and each is one more parser of foreign files.
bool isAcceptedBitmapFormat(const QByteArray &format)
{
    static const QByteArrayList accepted = {"jpeg", "jpg", "bmp", "gif", "ico", "png"};
    return accepted.contains(format);
}

// Bits per pixel of each entry of an ICO file's directory, in its order; 0 where unknown.
QList<int> icoBitCounts(QFile &file, int entries)
{
    constexpr int kHeaderBytes = 6;
    constexpr int kEntryBytes = 16;
    const QByteArray directory = file.peek(kHeaderBytes + qint64(entries) * kEntryBytes);
    QList<int> bits;
    for (int i = 0; i < entries; ++i) {
        const qsizetype at = kHeaderBytes + qsizetype(i) * kEntryBytes + 6;
        bits << (at + 2 <= directory.size() ? qFromLittleEndian<quint16>(directory.constData() + at)
                                            : 0);
    }
    return bits;
}

// Image numbers of an ICO file, largest first, then more bits per pixel first.
QList<int> icoImagesLargestFirst(QImageReader &reader, QFile &file)
{
    const int count = reader.imageCount();
    if (count <= 1)
        return {0};
    const QList<int> bits = icoBitCounts(file, count);
    struct Entry {
        int index;
        qint64 area;
        int bits;
    };
    QList<Entry> entries;
    for (int i = 0; i < count; ++i) {
        const QSize size = reader.jumpToImage(i) ? reader.size() : QSize();
        entries.append({i, size.isValid() ? qint64(size.width()) * size.height() : 0, bits[i]});
    }
    std::stable_sort(entries.begin(), entries.end(), [](const Entry &a, const Entry &b) {
        return a.area != b.area ? a.area > b.area : a.bits > b.bits;
    });
    QList<int> order;
    for (const Entry &e : entries)
        order << e.index;
    return order;
}

QImage normalised(const QImage &image)
{
    return image.convertToFormat(image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied
                                                         : QImage::Format_RGB32);
}

// Decodes the bitmap in `file`; an empty image and a reason on failure.
QImage decodeBitmap(QFile &file, const QByteArray &format, QString *reason)
{
    QImageReader reader(&file, format);
    reader.setAutoTransform(true);
    // Qt's own guard, set to ours, catches what a header does not declare up front.
    reader.setAllocationLimit(int(kMaxDecodeBytes / (1024 * 1024)));

    const bool isIco = format == "ico";
    const QList<int> order = isIco ? icoImagesLargestFirst(reader, file) : QList<int>{0};
    QString firstReason;
    for (int index : order) {
        if (isIco && !reader.jumpToImage(index))
            continue;
        QSize stored = reader.size();
        // Qt reports a top-down BMP with its stored, negative height.
        if (stored.width() > 0 && stored.height() < 0)
            stored.setHeight(-stored.height());

        QString failure;
        if (exceedsDecodeMemoryLimit(stored)) {
            failure = QStringLiteral("The picture is too large (%1 × %2 pixels)")
                          .arg(stored.width())
                          .arg(stored.height());
        } else {
            const QSize reduced = reducedDecodeSize(stored);
            reader.setScaledSize(reduced != stored ? reduced : QSize());
            const QImage image = reader.read();
            if (!image.isNull())
                return normalised(image);
            failure = reader.error() == QImageReader::UnknownError
                          ? QStringLiteral("The picture data cannot be decoded")
                          : reader.errorString();
        }
        if (firstReason.isEmpty())
            firstReason = failure;
    }
    *reason =
        firstReason.isEmpty() ? QStringLiteral("The picture data cannot be decoded") : firstReason;
    return {};
}

LoadedPicture load(const QString &path)
{
    const auto failed = [&](const QString &reason) {
        return LoadedPicture{{}, pictureLoadError(path, reason)};
    };
    if (path.isEmpty())
        return failed(QStringLiteral("No file name was given"));

    const QFileInfo info(path);
    if (info.isDir())
        return failed(QStringLiteral("This is a folder, not a picture file"));
    if (!info.exists())
        return failed(QStringLiteral("The file does not exist"));
    // A pipe or a device could block the program for ever; only plain files are read.
    if (!info.isFile())
        return failed(QStringLiteral("This is not a plain file"));

    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return failed(file.errorString());
    const QByteArray head = file.peek(kMetafileSignatureBytes);
    if (head.isEmpty()) {
        if (file.error() != QFileDevice::NoError)
            return failed(QStringLiteral("The file cannot be read: %1").arg(file.errorString()));
        return failed(QStringLiteral("The file is empty"));
    }

    if (const MetafileKind kind = metafileKind(head); kind != MetafileKind::NotMetafile) {
        file.close();
        const DecodedMetafile drawn =
            decodeMetafile(path, findMetafileHelper(), kMetafileLongerSide, kMetafileTimeoutMs);
        if (drawn.image.isNull())
            return failed(drawn.reason);
        return {normalised(drawn.image), {}};
    }

    const QByteArray format = QImageReader::imageFormat(&file);
    if (!isAcceptedBitmapFormat(format))
        return failed(
            QStringLiteral("The file is damaged or is not a picture of a supported kind"));
    QString reason;
    const QImage image = decodeBitmap(file, format, &reason);
    if (image.isNull())
        return failed(reason);
    return {image, {}};
}

} // namespace

QString pictureLoadError(const QString &path, const QString &reason)
{
    QString text = QStringLiteral("Cannot open the picture file “%1”: %2")
                       .arg(QDir::toNativeSeparators(path), reason);
    if (!text.endsWith(QLatin1Char('.')))
        text += QLatin1Char('.');
    return text;
}

LoadedPicture loadPictureFile(const QString &path)
{
    // Nothing above throws on purpose; this keeps a stray exception (out of memory in the
    // middle of a decode) from reaching the window's event handler.
    try {
        return load(path);
    } catch (const std::exception &) {
        return {{}, pictureLoadError(path, QStringLiteral("Not enough memory for the picture"))};
    }
}

} // namespace picture

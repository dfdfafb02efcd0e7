// The picture file loader: the shared corpus of real and damaged files, files made on the spot
// for what the corpus lacks (misnamed content, reduction, unreadable paths), and the size rules.

#include "picture/pictureloader.h"
#include "picture/picturesizes.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QImageWriter>
#include <QTemporaryDir>
#include <QTest>

#include <limits>

using picture::LoadedPicture;
using picture::loadPictureFile;

namespace {

QString corpusFile(const QString &name)
{
    return QDir(QStringLiteral(PELLMARK_TESTDATA)).filePath(name);
}

QByteArray corpusBytes(const QString &name)
{
    QFile file(corpusFile(name));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read the corpus file %s", qPrintable(name));
    return file.readAll();
}

QString writeFile(const QTemporaryDir &dir, const QString &name, const QByteArray &bytes)
{
    const QString path = dir.filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
    return path;
}

// A picture "shows something" when not every pixel has the colour of the first one.
bool isUniform(const QImage &image)
{
    const QRgb first = image.pixel(0, 0);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != first)
                return false;
    return true;
}

void verifyLoaded(const LoadedPicture &loaded, QSize size)
{
    QVERIFY2(loaded.ok(), qPrintable(loaded.error));
    QCOMPARE(loaded.image.size(), size);
    QVERIFY(loaded.image.format() == QImage::Format_RGB32 ||
            loaded.image.format() == QImage::Format_ARGB32_Premultiplied);
    QVERIFY2(!isUniform(loaded.image), "the picture is a single flat colour");
}

void verifyFailed(const LoadedPicture &loaded, const QString &path, const QString &reasonPart)
{
    QVERIFY2(!loaded.ok(), "the file loaded");
    QVERIFY(loaded.image.isNull());
    const QString named =
        QStringLiteral("Cannot open the picture file “%1”: ").arg(QDir::toNativeSeparators(path));
    QVERIFY2(loaded.error.startsWith(named), qPrintable(loaded.error));
    QVERIFY2(loaded.error.size() > named.size() + 1, "no reason given");
    QVERIFY2(loaded.error.contains(reasonPart, Qt::CaseInsensitive), qPrintable(loaded.error));
}

// One file of the shared corpus and what loading it must give: a picture of `size`, or (with
// an invalid size) an error whose reason contains `reasonPart`.
struct CorpusCase {
    const char *file;
    QSize size;
    const char *reasonPart = "";
};

const QList<CorpusCase> &corpusCases()
{
    static const QList<CorpusCase> cases = {
        {"jpeg-baseline.jpg", {227, 149}},
        {"jpeg-progressive.jpg", {320, 240}},
        {"jpeg-cmyk-ycck.jpg", {100, 100}},
        {"jpeg-grayscale.jpg", {512, 512}},
        {"jpeg-exif-orientation-6.jpg", {128, 128}}, // square: uprightness is tested apart
        {"jpeg-arithmetic-coded.jpg", {227, 149}},
        {"jpeg-restart-markers.jpg", {33, 33}},
        {"jpeg-16bit-quant-tables.jpg", {128, 128}},
        // 5312 x 2988 is reduced to 2120 on its longer side; 2988 * 2120 / 5312 = 1192.5.
        {"jpeg-large-photo-16mp.jpg", {2120, 1193}},
        // Cut inside the scan: the decoder completes it and we accept what it shows.
        {"damaged-jpeg-truncated.jpg", {100, 100}},
        {"damaged-jpeg-empty.jpg", {}, "empty"},
        {"damaged-jpeg-truncated-header.jpg", {}},
        {"damaged-jpeg-huge-dimensions.jpg", {}, "too large (64250 × 64250 pixels)"},
        {"damaged-jpeg-fuzzed-arith-header.jpg", {}},
        {"damaged-jpeg-fuzzed-markers.jpg", {}},

        {"bmp-1bit.bmp", {127, 64}},
        {"bmp-4bit.bmp", {127, 64}},
        {"bmp-8bit.bmp", {127, 64}},
        {"bmp-16bit-rgb565.bmp", {127, 64}},
        {"bmp-24bit.bmp", {127, 64}},
        {"bmp-32bit.bmp", {127, 64}},
        {"bmp-32bit-bitfields.bmp", {127, 64}},
        {"bmp-rle4.bmp", {127, 64}},
        {"bmp-rle8.bmp", {127, 64}},
        {"bmp-8bit-topdown.bmp", {127, 64}},
        {"damaged-bmp-bad-bitcount.bmp", {}},
        // Pixel data cut short: the decoder completes it and we accept what it shows.
        {"damaged-bmp-truncated.bmp", {127, 64}},
        {"damaged-bmp-huge-dimensions.bmp", {}},
        {"damaged-bmp-negative-width.bmp", {}},
        {"damaged-bmp-bad-header-size.bmp", {}},
        // Indices past the palette show its last colour; accepted likewise.
        {"damaged-bmp-bad-palette-index.bmp", {127, 64}},

        {"gif-transparent.gif", {200, 150}},
        {"gif-animated-transparent.gif", {320, 240}},
        {"gif-animated-interlaced.gif", {30, 60}},
        {"gif-animated-disposal-modes.gif", {32, 32}},
        {"gif-interlaced.gif", {40, 40}},
        {"gif87a-static.gif", {640, 400}},
        {"damaged-gif-truncated-lzw.gif", {}},
        {"damaged-gif-truncated-header.gif", {}},
        {"damaged-gif-zero-width.gif", {}},
        {"damaged-gif-huge-screen-truncated.gif", {}},
        {"damaged-gif-lzw-code-overflow.gif", {}},

        // The largest image of each icon.
        {"ico-multisize-png256.ico", {256, 256}},
        {"ico-png-32bpp-alpha.ico", {32, 32}},
        {"ico-multisize-mixed-depths.ico", {48, 48}},
        {"ico-1bpp-monochrome.ico", {16, 16}},
        {"ico-24bpp-with-mask.ico", {32, 32}},
        {"ico-256x256-24bpp.ico", {256, 256}},
        {"damaged-ico-header-only.ico", {}},
        {"damaged-ico-entry-past-eof.ico", {}},
        {"damaged-ico-png-huge-truncated.ico", {}},
        {"damaged-ico-bad-offset.ico", {}},

        // Metafiles: 1060 on the longer side. For WMF the other side follows the drawing's
        // extent as libwmf scans it, for EMF the header's bounds (563 x 422 gives 1060 x 795).
        {"wmf-text-fonts.wmf", {789, 1060}},
        {"wmf-test-chart.wmf", {1060, 785}},
        {"wmf-clipart-polylines.wmf", {1060, 951}},
        {"wmf-formula-text.wmf", {1060, 166}},
        {"emf-chart-lines-text.emf", {1060, 795}},
        {"emf-clipart-polygons.emf", {1060, 1040}},
        {"emf-plus-dual.emf", {1060, 457}},
        {"emf-bitmap-stretchdibits.emf", {1060, 1060}},
        {"damaged-emf-corrupt-header.emf", {}, "damaged"},
        {"damaged-emf-bad-record-size.emf", {}, "damaged"},
    };
    return cases;
}

} // namespace

class TestPictureLoader : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // The metafile rows need the real helper, found the way the program finds it.
        qunsetenv("PELLMARK_METAFILE_HELPER");
    }

    void corpus_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QString>("reasonPart");
        for (const CorpusCase &c : corpusCases())
            QTest::newRow(c.file) << QString::fromLatin1(c.file) << c.size
                                  << QString::fromUtf8(c.reasonPart);
    }

    void corpus()
    {
        QFETCH(QString, file);
        QFETCH(QSize, size);
        QFETCH(QString, reasonPart);
        const LoadedPicture loaded = loadPictureFile(corpusFile(file));
        if (size.isValid())
            verifyLoaded(loaded, size);
        else
            verifyFailed(loaded, corpusFile(file), reasonPart);
    }

    // A file added to the corpus must get a row above.
    void corpusTableCoversEveryFile()
    {
        QStringList inTable;
        for (const CorpusCase &c : corpusCases())
            inTable << QString::fromLatin1(c.file);
        QStringList inFolder = QDir(QStringLiteral(PELLMARK_TESTDATA)).entryList(QDir::Files);
        inFolder.removeAll(QStringLiteral("SOURCES.md"));
        inTable.sort();
        inFolder.sort();
        QCOMPARE(inTable, inFolder);
    }

    void exifOrientationStandsUpright()
    {
        const QString path = corpusFile(QStringLiteral("jpeg-exif-orientation-6.jpg"));
        QImageReader raw(path);
        raw.setAutoTransform(false);
        const QImage stored = raw.read().convertToFormat(QImage::Format_RGB32);
        QVERIFY(!stored.isNull());
        // Orientation 6: the stored picture is shown turned 90 degrees clockwise.
        const QImage upright = stored.transformed(QTransform().rotate(90));
        const LoadedPicture loaded = loadPictureFile(path);
        QVERIFY2(loaded.ok(), qPrintable(loaded.error));
        QVERIFY(loaded.image != stored);
        QCOMPARE(loaded.image, upright);
    }

    void gifTransparencyBecomesAlpha()
    {
        const LoadedPicture loaded =
            loadPictureFile(corpusFile(QStringLiteral("gif-transparent.gif")));
        QVERIFY2(loaded.ok(), qPrintable(loaded.error));
        QCOMPARE(loaded.image.format(), QImage::Format_ARGB32_Premultiplied);
        QCOMPARE(qAlpha(loaded.image.pixel(0, 0)), 0);      // the transparent colour
        QCOMPARE(qAlpha(loaded.image.pixel(100, 75)), 255); // the drawing
    }

    // EMF leaves unpainted parts clear, so the window shows through; WMF comes on a white page.
    void metafileBackgrounds()
    {
        const LoadedPicture emf = loadPictureFile(corpusFile(QStringLiteral("emf-plus-dual.emf")));
        QVERIFY2(emf.ok(), qPrintable(emf.error));
        QCOMPARE(qAlpha(emf.image.pixel(0, 0)), 0);
        const LoadedPicture wmf =
            loadPictureFile(corpusFile(QStringLiteral("wmf-clipart-polylines.wmf")));
        QVERIFY2(wmf.ok(), qPrintable(wmf.error));
        QCOMPARE(wmf.image.pixel(0, 0), qRgb(255, 255, 255));
    }

    // Of the two 48 x 48 images (8 and 32 bits per pixel) the 32-bit one, whose soft edges have
    // partial alpha; the 8-bit one has only clear and opaque pixels.
    void icoTakesTheDeepestOfTheLargest()
    {
        const LoadedPicture loaded =
            loadPictureFile(corpusFile(QStringLiteral("ico-multisize-mixed-depths.ico")));
        QVERIFY2(loaded.ok(), qPrintable(loaded.error));
        QCOMPARE(loaded.image.size(), QSize(48, 48));
        const QImage straight = loaded.image.convertToFormat(QImage::Format_ARGB32);
        int partial = 0;
        for (int y = 0; y < straight.height(); ++y)
            for (int x = 0; x < straight.width(); ++x)
                partial += qAlpha(straight.pixel(x, y)) > 0 && qAlpha(straight.pixel(x, y)) < 255;
        QVERIFY2(partial > 0, "the 8-bit image was taken");
    }

    // An icon whose largest image is broken still gives its next largest.
    void icoFallsBackWhenTheLargestIsBroken()
    {
        QByteArray bytes = corpusBytes(QStringLiteral("ico-multisize-png256.ico"));
        // The 256 x 256 PNG entry fills bytes 86 to 84762; wreck the middle of its image data.
        const qsizetype from = 86 + 40000;
        for (qsizetype i = from; i < from + 2000; ++i)
            bytes[i] = char(0x5A);
        QTemporaryDir dir;
        const QString path = writeFile(dir, QStringLiteral("broken-largest.ico"), bytes);
        QImageReader qt(path);
        QVERIFY2(qt.read().isNull(), "the wrecked entry still decodes; the fixture shows nothing");
        const LoadedPicture loaded = loadPictureFile(path);
        QVERIFY2(loaded.ok(), qPrintable(loaded.error));
        QCOMPARE(loaded.image.size(), QSize(48, 48));
    }

    // Pictures made here: what the corpus has no file for.
    void madeFiles_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QString>("reasonPart");

        const auto encoded = [](const QImage &image, const char *format) {
            QByteArray bytes;
            QBuffer buffer(&bytes);
            buffer.open(QIODevice::WriteOnly);
            if (!QImageWriter(&buffer, format).write(image))
                qFatal("cannot encode a %s", format);
            return bytes;
        };
        QImage gradient(3000, 1000, QImage::Format_RGB32);
        for (int y = 0; y < gradient.height(); ++y)
            for (int x = 0; x < gradient.width(); ++x)
                gradient.setPixel(x, y, qRgb(x % 256, y % 256, 128));

        // Reduction applies to every bitmap kind, not only to JPEG's cheap path.
        QTest::newRow("large BMP is reduced")
            << "large.bmp" << encoded(gradient, "bmp") << QSize(2120, 707) << QString();
        QTest::newRow("PNG content named .jpg loads")
            << "misnamed.jpg" << encoded(gradient.copy(0, 0, 300, 200), "png") << QSize(300, 200)
            << QString();
        // Qt would read this as SVG; it is no kind that the file list offers.
        QTest::newRow("SVG content named .gif is refused")
            << "drawing.gif"
            << QByteArray("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"40\" height=\"40\">"
                          "<rect width=\"20\" height=\"20\" fill=\"red\"/></svg>")
            << QSize() << "not a picture of a supported kind";
        QTest::newRow("text named .bmp is refused")
            << "notes.bmp" << QByteArray("shopping list: eggs, flour\n") << QSize()
            << "not a picture of a supported kind";
        QTest::newRow("WMF cut after its header")
            << "cut.wmf" << corpusBytes(QStringLiteral("wmf-test-chart.wmf")).left(200) << QSize()
            << QString();
        QTest::newRow("WMF header alone")
            << "header-only.wmf" << corpusBytes(QStringLiteral("wmf-text-fonts.wmf")).left(18)
            << QSize() << QString();
        QTest::newRow("EMF cut in its first records")
            << "cut.emf" << corpusBytes(QStringLiteral("emf-chart-lines-text.emf")).left(300)
            << QSize() << QString();
    }

    void madeFiles()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        QFETCH(QSize, size);
        QFETCH(QString, reasonPart);
        QTemporaryDir dir;
        const QString path = writeFile(dir, name, bytes);
        const LoadedPicture loaded = loadPictureFile(path);
        if (size.isValid())
            verifyLoaded(loaded, size);
        else
            verifyFailed(loaded, path, reasonPart);
    }

    // A large photo that the camera stored on its side: reduced on its stored sides, then turned.
    void largeTurnedJpegIsReducedThenTurned()
    {
        // 3000 x 1000, red with a blue band along its stored left edge.
        QImage stored(3000, 1000, QImage::Format_RGB32);
        stored.fill(qRgb(220, 20, 20));
        for (int y = 0; y < stored.height(); ++y)
            for (int x = 0; x < 300; ++x)
                stored.setPixel(x, y, qRgb(20, 20, 220));
        QByteArray jpeg;
        QBuffer buffer(&jpeg);
        buffer.open(QIODevice::WriteOnly);
        QVERIFY(QImageWriter(&buffer, "jpeg").write(stored));

        // Borrow the EXIF segment (orientation 6) of the corpus photo, right after our SOI.
        const QByteArray exifPhoto = corpusBytes(QStringLiteral("jpeg-exif-orientation-6.jpg"));
        const qsizetype app1 = exifPhoto.indexOf(QByteArray("\xFF\xE1", 2));
        QVERIFY(app1 > 0);
        const int length = (uchar(exifPhoto[app1 + 2]) << 8) | uchar(exifPhoto[app1 + 3]);
        jpeg.insert(2, exifPhoto.mid(app1, 2 + length));

        QTemporaryDir dir;
        const LoadedPicture loaded =
            loadPictureFile(writeFile(dir, QStringLiteral("side.jpg"), jpeg));
        QVERIFY2(loaded.ok(), qPrintable(loaded.error));
        QCOMPARE(loaded.image.size(), QSize(707, 2120));
        // Turned clockwise, the stored left edge is now the top.
        QVERIFY(qBlue(loaded.image.pixel(350, 30)) > 150);
        QVERIFY(qRed(loaded.image.pixel(350, 2000)) > 150);
    }

    void pathsThatAreNoPicture_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("reasonPart");
        QTest::newRow("missing") << "/nonexistent-folder/head.jpg"
                                 << "does not exist";
        QTest::newRow("folder") << QDir::tempPath() << "folder";
        QTest::newRow("empty path") << QString() << "no file name";
        // Opens, but every read fails with an I/O error, as a failing disk would.
        QTest::newRow("read error") << "/proc/self/mem"
                                    << "cannot be read";
        QTest::newRow("device") << "/dev/zero"
                                << "not a plain file";
    }

    void pathsThatAreNoPicture()
    {
        QFETCH(QString, path);
        QFETCH(QString, reasonPart);
        verifyFailed(loadPictureFile(path), path, reasonPart);
    }

    void unreadableFile()
    {
        QTemporaryDir dir;
        const QString path = writeFile(dir, QStringLiteral("locked.jpg"),
                                       corpusBytes(QStringLiteral("jpeg-baseline.jpg")));
        QVERIFY(QFile::setPermissions(path, QFileDevice::WriteOwner));
        if (QFile(path).open(QIODevice::ReadOnly))
            QSKIP("this user reads files without read permission (root)");
        verifyFailed(loadPictureFile(path), path, "permission");
    }

    void fitToLongerSide_data()
    {
        QTest::addColumn<QSizeF>("natural");
        QTest::addColumn<int>("longerSide");
        QTest::addColumn<QSize>("fitted");
        QTest::newRow("landscape, half rounds up")
            << QSizeF(5312, 2988) << 2120 << QSize(2120, 1193);
        QTest::newRow("portrait") << QSizeF(1000, 3000) << 2120 << QSize(707, 2120);
        QTest::newRow("square") << QSizeF(99, 99) << 1060 << QSize(1060, 1060);
        QTest::newRow("small is enlarged") << QSizeF(53, 52) << 1060 << QSize(1060, 1040);
        QTest::newRow("fractional extent") << QSizeF(226.94, 203.69) << 1060 << QSize(1060, 951);
        QTest::newRow("thin keeps one pixel") << QSizeF(100000, 1) << 1060 << QSize(1060, 1);
        QTest::newRow("empty") << QSizeF(0, 50) << 1060 << QSize();
        QTest::newRow("negative") << QSizeF(-10, 50) << 1060 << QSize();
        QTest::newRow("not finite")
            << QSizeF(std::numeric_limits<double>::infinity(), 50) << 1060 << QSize();
        QTest::newRow("no target") << QSizeF(10, 50) << 0 << QSize();
    }

    void fitToLongerSide()
    {
        QFETCH(QSizeF, natural);
        QFETCH(int, longerSide);
        QFETCH(QSize, fitted);
        QCOMPARE(picture::fitToLongerSide(natural, longerSide), fitted);
    }

    void reducedDecodeSize_data()
    {
        QTest::addColumn<QSize>("stored");
        QTest::addColumn<QSize>("reduced");
        QTest::newRow("small stays") << QSize(640, 400) << QSize(640, 400);
        QTest::newRow("at the limit stays") << QSize(2120, 3) << QSize(2120, 3);
        QTest::newRow("one over") << QSize(2121, 1000) << QSize(2120, 1000);
        QTest::newRow("portrait") << QSize(2988, 5312) << QSize(1193, 2120);
        QTest::newRow("invalid stays") << QSize(-1, -1) << QSize(-1, -1);
    }

    void reducedDecodeSize()
    {
        QFETCH(QSize, stored);
        QFETCH(QSize, reduced);
        QCOMPARE(picture::reducedDecodeSize(stored), reduced);
    }

    void exceedsDecodeMemoryLimit_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("exceeds");
        // 16384 x 8192 pixels at 4 bytes are exactly 512 MiB.
        QTest::newRow("at the limit") << QSize(16384, 8192) << false;
        QTest::newRow("one row more") << QSize(16384, 8193) << true;
        QTest::newRow("16 MP photo") << QSize(5312, 2988) << false;
        QTest::newRow("forged header") << QSize(64250, 64250) << true;
        QTest::newRow("largest ints")
            << QSize(std::numeric_limits<int>::max(), std::numeric_limits<int>::max()) << true;
        QTest::newRow("unknown size") << QSize(-1, -1) << false;
    }

    void exceedsDecodeMemoryLimit()
    {
        QFETCH(QSize, size);
        QFETCH(bool, exceeds);
        QCOMPARE(picture::exceedsDecodeMemoryLimit(size), exceeds);
    }

    void errorText()
    {
        QCOMPARE(
            picture::pictureLoadError(QStringLiteral("/x/y.jpg"),
                                      QStringLiteral("Unable to read image data")),
            QStringLiteral("Cannot open the picture file “/x/y.jpg”: Unable to read image data."));
        QCOMPARE(picture::pictureLoadError(QStringLiteral("/x/y.jpg"), QStringLiteral("Gone.")),
                 QStringLiteral("Cannot open the picture file “/x/y.jpg”: Gone."));
    }
};

QTEST_GUILESS_MAIN(TestPictureLoader)
#include "test_pictureloader.moc"

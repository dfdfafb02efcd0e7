// The zone-count icons (101-108), the size icons (109-116) and the program icon, read back
// from the program's resources as the window loads them.

#include "icons/programicon.h"

#include <QFile>
#include <QImage>
#include <QSet>
#include <QtEndian>
#include <QtTest>

namespace {

QImage bitmap(int id)
{
    return QImage(QStringLiteral(":/bitmaps/%1.bmp").arg(id));
}

// Bits per pixel as the BMP file header states it (Qt widens 4-bit images to 8 when reading).
int bmpBitsPerPixel(int id)
{
    QFile file(QStringLiteral(":/bitmaps/%1.bmp").arg(id));
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray header = file.read(30);
    if (header.size() < 30 || !header.startsWith("BM"))
        return -1;
    return qFromLittleEndian<quint16>(header.constData() + 28);
}

int distinctColours(const QImage &image)
{
    QSet<QRgb> seen;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            seen.insert(image.pixel(x, y));
    }
    return int(seen.size());
}

// Checks the file is a true 16-colour bitmap of the given size.
void verifySixteenColours(int id, const QImage &image, QSize size)
{
    QVERIFY2(!image.isNull(), qPrintable(QStringLiteral("bitmap %1 does not load").arg(id)));
    QCOMPARE(image.size(), size);
    QCOMPARE(bmpBitsPerPixel(id), 4);
    QVERIFY(image.colorCount() <= 16);
    QVERIFY(distinctColours(image) <= 16);
}

QString colourName(QRgb c)
{
    return QStringLiteral("(%1, %2, %3, alpha %4)")
        .arg(qRed(c))
        .arg(qGreen(c))
        .arg(qBlue(c))
        .arg(qAlpha(c));
}

const QRgb red = qRgb(255, 0, 0);
const QRgb yellow = qRgb(255, 255, 0);
const QRgb black = qRgb(0, 0, 0);
const QRgb white = qRgb(255, 255, 255);
const QRgb grey = qRgb(128, 128, 128);

} // namespace

class TestIconBitmaps : public QObject {
    Q_OBJECT

private slots:
    void targetIcons_data();
    void targetIcons();
    void pageIcons_data();
    void pageIcons();
    void programIconSizes_data();
    void programIconSizes();
    void programIconOffersEverySize();
};

void TestIconBitmaps::targetIcons_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<QList<int>>("edges"); // outer edge of each ring, from the centre pixel
    QTest::addColumn<bool>("blackRim");    // a one-pixel black circle at 32

    QTest::newRow("101") << 101 << QList<int>{32} << false;
    QTest::newRow("102") << 102 << QList<int>{16, 32} << false;
    QTest::newRow("104") << 104 << QList<int>{8, 16, 24, 32} << false;
    QTest::newRow("105") << 105 << QList<int>{4, 11, 18, 25, 32} << false;
    QTest::newRow("108") << 108 << QList<int>{2, 8, 12, 16, 20, 24, 28, 31} << true;
}

void TestIconBitmaps::targetIcons()
{
    QFETCH(int, id);
    QFETCH(QList<int>, edges);
    QFETCH(bool, blackRim);

    const QImage image = bitmap(id);
    verifySixteenColours(id, image, QSize(65, 65));

    const QRgb ringColours[] = {red,
                                qRgb(192, 192, 192),
                                yellow,
                                qRgb(0, 128, 0),
                                qRgb(0, 0, 255),
                                qRgb(128, 0, 128),
                                qRgb(0, 255, 255),
                                white};
    const QPoint centre(32, 32);
    for (int d = 0; d <= 32; ++d) {
        QRgb expected = black;
        if (!(blackRim && d == 32)) {
            int ring = 0;
            while (d > edges[ring])
                ++ring;
            expected = ringColours[ring];
        }
        // Left and right along the centre row, and up and down the centre column.
        for (const QPoint step : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)}) {
            const QPoint p = centre + step * d;
            QVERIFY2(image.pixel(p) == expected,
                     qPrintable(QStringLiteral("pixel (%1, %2) is %3, expected %4")
                                    .arg(p.x())
                                    .arg(p.y())
                                    .arg(colourName(image.pixel(p)), colourName(expected))));
        }
    }
    for (const QPoint corner :
         {QPoint(0, 0), QPoint(64, 0), QPoint(0, 64), QPoint(64, 64), QPoint(5, 5), QPoint(59, 59)})
        QCOMPARE(image.pixel(corner), grey);
}

void TestIconBitmaps::pageIcons_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<QRect>("disc"); // first to last red column and row

    QTest::newRow("109") << 109 << QRect(QPoint(0, 7), QPoint(48, 55));
    QTest::newRow("111") << 111 << QRect(QPoint(6, 14), QPoint(42, 49));
    QTest::newRow("113") << 113 << QRect(QPoint(12, 20), QPoint(35, 43));
    QTest::newRow("115") << 115 << QRect(QPoint(18, 25), QPoint(30, 36));
    QTest::newRow("116") << 116 << QRect(QPoint(20, 27), QPoint(28, 35));
}

void TestIconBitmaps::pageIcons()
{
    QFETCH(int, id);
    QFETCH(QRect, disc);

    const QImage image = bitmap(id);
    verifySixteenColours(id, image, QSize(49, 65));

    // The disc's widest row and its centre column run exactly from edge to edge of the extent.
    const int discRow = 31;
    const int discColumn = 24;
    for (int x = 0; x < image.width(); ++x)
        QCOMPARE(image.pixel(x, discRow) == red, x >= disc.left() && x <= disc.right());
    for (int y = 0; y < image.height(); ++y)
        QCOMPARE(image.pixel(discColumn, y) == red, y >= disc.top() && y <= disc.bottom());

    // Nothing red outside the extent, and everything that is not disc is white sheet.
    QRect redBounds;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb c = image.pixel(x, y);
            if (c == red)
                redBounds |= QRect(x, y, 1, 1);
            else
                QVERIFY2(
                    c == white,
                    qPrintable(
                        QStringLiteral("pixel (%1, %2) is %3").arg(x).arg(y).arg(colourName(c))));
        }
    }
    QCOMPARE(redBounds, disc);
}

void TestIconBitmaps::programIconSizes_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<bool>("flat"); // hard-edged art in at most 16 colours

    QTest::newRow("16") << 16 << true;
    QTest::newRow("32") << 32 << true;
    QTest::newRow("48") << 48 << false;
    QTest::newRow("64") << 64 << false;
    QTest::newRow("128") << 128 << false;
    QTest::newRow("256") << 256 << false;
}

void TestIconBitmaps::programIconSizes()
{
    QFETCH(int, size);
    QFETCH(bool, flat);

    const QImage image = QImage(QStringLiteral(":/icons/pellmark-wizard-%1.png").arg(size))
                             .convertToFormat(QImage::Format_ARGB32);
    QVERIFY(!image.isNull());
    QCOMPARE(image.size(), QSize(size, size));
    for (const QPoint corner :
         {QPoint(0, 0), QPoint(size - 1, 0), QPoint(0, size - 1), QPoint(size - 1, size - 1)})
        QCOMPARE(qAlpha(image.pixel(corner)), 0);
    QCOMPARE(image.pixel(size / 2, size / 2), red);

    if (flat) {
        QVERIFY(distinctColours(image) <= 16);
        for (int y = 0; y < size; ++y) {
            for (int x = 0; x < size; ++x) {
                const int alpha = qAlpha(image.pixel(x, y));
                QVERIFY2(
                    alpha == 0 || alpha == 255,
                    qPrintable(
                        QStringLiteral("pixel (%1, %2) has alpha %3").arg(x).arg(y).arg(alpha)));
            }
        }
    }

    // From the centre to the right edge: red, then yellow and red by turns, each coloured ring
    // closed by a black circle, the last one the rim. Smoothed in-between pixels are skipped.
    QList<QRgb> runs;
    for (int x = size / 2; x < size && qAlpha(image.pixel(x, size / 2)) != 0; ++x) {
        const QRgb c = image.pixel(x, size / 2);
        if (c != red && c != yellow && c != black)
            continue;
        if (runs.isEmpty() || runs.last() != c)
            runs.append(c);
    }
    QVERIFY2(runs.size() >= 6, qPrintable(QStringLiteral("only %1 runs").arg(runs.size())));
    QCOMPARE(runs.last(), black);
    for (int i = 0; i < runs.size(); ++i) {
        const QRgb expected = i % 2 == 1 ? black : (i / 2) % 2 == 0 ? red : yellow;
        QVERIFY2(runs[i] == expected,
                 qPrintable(QStringLiteral("run %1 is %2, expected %3")
                                .arg(i)
                                .arg(colourName(runs[i]), colourName(expected))));
    }
}

void TestIconBitmaps::programIconOffersEverySize()
{
    const QList<QSize> sizes = programIcon().availableSizes();
    for (int size : {16, 32, 48, 64, 128, 256})
        QVERIFY2(sizes.contains(QSize(size, size)),
                 qPrintable(QStringLiteral("no %1 x %1 icon").arg(size)));
}

QTEST_MAIN(TestIconBitmaps)
#include "test_iconbitmaps.moc"

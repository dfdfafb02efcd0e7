// The built-in head pictures: every id loads from the executable's resources as an 8-bit
// palette bitmap of its own size, the pictures are real drawings on a light background,
// and the blank entry is white throughout.

#include <QFile>
#include <QImage>
#include <QSet>
#include <QtEndian>
#include <QtTest>

namespace {

QString bitmapPath(int id)
{
    return QStringLiteral(":/bitmaps/%1.bmp").arg(id);
}

void addPictureRows(bool withBlank)
{
    QTest::addColumn<int>("id");
    QTest::addColumn<QSize>("size");
    const struct {
        int id;
        const char *name;
        int width, height;
    } rows[] = {
        {117, "alien", 112, 110},  {118, "bear", 98, 92},     {119, "pirate", 294, 288},
        {120, "bunny", 100, 214},  {121, "deer", 156, 185},   {122, "elk", 107, 145},
        {123, "zombie", 138, 175}, {124, "kitten", 80, 128},  {125, "puppy", 191, 252},
        {126, "clown", 122, 155},  {127, "cowboy", 173, 223}, {128, "robot", 160, 165},
        {129, "viking", 93, 95},   {130, "ogre", 72, 99},     {131, "white space", 256, 256},
    };
    for (const auto &row : rows) {
        if (row.id == 131 && !withBlank)
            continue;
        QTest::addRow("%d %s", row.id, row.name) << row.id << QSize(row.width, row.height);
    }
}

} // namespace

class TestHeadPictures : public QObject {
    Q_OBJECT

private slots:
    void loadsAsEightBitPalette_data() { addPictureRows(true); }
    void loadsAsEightBitPalette()
    {
        QFETCH(int, id);
        QFETCH(QSize, size);

        // The stored file itself must be 8 bits per pixel with a full palette, not only
        // something that Qt can turn into one when it loads.
        QFile file(bitmapPath(id));
        QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(bitmapPath(id)));
        const QByteArray header = file.read(54);
        QCOMPARE(header.size(), 54);
        QVERIFY(header.startsWith("BM"));
        const auto *bytes = reinterpret_cast<const uchar *>(header.constData());
        QCOMPARE(qFromLittleEndian<quint16>(bytes + 28), quint16(8));
        QCOMPARE(qFromLittleEndian<quint32>(bytes + 30), quint32(0)); // uncompressed
        QCOMPARE(qFromLittleEndian<quint32>(bytes + 46), quint32(256));

        const QImage image(bitmapPath(id));
        QVERIFY2(!image.isNull(), qPrintable(bitmapPath(id)));
        QCOMPARE(image.size(), size);
        QCOMPARE(image.format(), QImage::Format_Indexed8);
        QCOMPARE(image.colorCount(), 256);
    }

    // A head drawn in colour, with shading and smooth outlines, uses many palette entries,
    // and its corners show the plain light background that the grey mask covers.
    void headIsDrawnOnLightBackground_data() { addPictureRows(false); }
    void headIsDrawnOnLightBackground()
    {
        QFETCH(int, id);
        const QImage image = QImage(bitmapPath(id)).convertToFormat(QImage::Format_RGB32);
        QVERIFY(!image.isNull());

        QSet<QRgb> colours;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                colours.insert(image.pixel(x, y));
        QVERIFY2(colours.size() >= 32, qPrintable(QString::number(colours.size())));

        const QPoint corners[] = {{0, 0},
                                  {image.width() - 1, 0},
                                  {0, image.height() - 1},
                                  {image.width() - 1, image.height() - 1}};
        for (const QPoint &corner : corners) {
            const QColor c = image.pixelColor(corner);
            QVERIFY2(c.lightness() > 200, qPrintable(c.name()));
        }

        // The face sits in the middle: the centre pixel is not background.
        QVERIFY(image.pixel(image.width() / 2, image.height() / 2) != image.pixel(0, 0));
    }

    void whiteSpaceIsAllWhite()
    {
        const QImage image = QImage(bitmapPath(131)).convertToFormat(QImage::Format_RGB32);
        QCOMPARE(image.size(), QSize(256, 256));
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (image.pixel(x, y) != qRgb(255, 255, 255))
                    QFAIL(qPrintable(QStringLiteral("pixel %1,%2 is %3")
                                         .arg(x)
                                         .arg(y)
                                         .arg(QColor(image.pixel(x, y)).name())));
    }
};

QTEST_GUILESS_MAIN(TestHeadPictures)
#include "test_headpictures.moc"

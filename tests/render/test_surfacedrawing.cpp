// What the picture surfaces draw: circles in every fill style, pen widths, and text.

#include "hatchreading.h"
#include "pagesamples.h"

#include "forms/surface.h"
#include "forms/units.h"

#include <QFontInfo>
#include <QSet>
#include <QtTest>

using forms::OleColor;
using forms::Surface;
using samples::coloursOf;

namespace {

constexpr OleColor kRed = 0x0000FF;
constexpr OleColor kBlue = 0xFF0000;
const QRgb red = qRgb(255, 0, 0);
const QRgb blue = qRgb(0, 0, 255);
const QRgb green = qRgb(0, 255, 0);
const QRgb white = qRgb(255, 255, 255);
const QRgb black = qRgb(0, 0, 0);

// A surface whose background picture is plain green, so anything left unpainted shows.
Surface greenSurface(QSize size)
{
    Surface s(size, 0xFFFFFF);
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(green);
    s.SetPicture(picture);
    return s;
}

// The smallest rectangle holding every pixel that is not the given colour.
QRect inkBounds(const QImage &image, QRgb paper)
{
    QRect r;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y) != paper)
                r |= QRect(x, y, 1, 1);
        }
    }
    return r;
}

} // namespace

class TestSurfaceDrawing : public QObject {
    Q_OBJECT

private slots:
    void fillStyles_data();
    void fillStyles();
    void equalPatternsCoincide_data();
    void equalPatternsCoincide();
    void outlineIsCentredOnTheRadius_data();
    void outlineIsCentredOnTheRadius();
    void printPutsTheTopLeftAtTheCurrentPosition();
    void textWidthCoversTheText();
    void drawingFontIsTheLabelFont();
};

void TestSurfaceDrawing::fillStyles_data()
{
    QTest::addColumn<int>("style");
    QTest::newRow("0 solid") << 0;
    QTest::newRow("1 transparent") << 1;
    QTest::newRow("2 horizontal") << 2;
    QTest::newRow("3 vertical") << 3;
    QTest::newRow("4 upward diagonal") << 4;
    QTest::newRow("5 downward diagonal") << 5;
    QTest::newRow("6 cross") << 6;
    QTest::newRow("7 diagonal cross") << 7;
}

void TestSurfaceDrawing::fillStyles()
{
    QFETCH(int, style);
    Surface s = greenSurface(QSize(64, 64));
    s.FillStyle = style;
    s.FillColor = kRed;
    s.Circle(32, 32, 28, kBlue);
    const QImage image = s.Image();

    // Only the fill's lines are painted; the picture beneath shows between them.
    const hatch::Reading r = hatch::read(image, 32, 32, 8, red, {green});
    QVERIFY2(r.foreign.isEmpty(), qPrintable(r.foreign));
    QCOMPARE(hatch::familyNames(r.families), hatch::familyNames(hatch::familiesOf(style)));
    QCOMPARE(r.strayInk, 0);
    QCOMPARE(r.inkPixels > 0, style != 1);
    // The outline in its own colour, nothing outside it, and no blended edge pixels.
    QCOMPARE(image.pixel(32 + 28, 32), blue);
    QCOMPARE(image.pixel(1, 1), green);
    QSet<QRgb> expected{green, blue};
    if (style != 1)
        expected.insert(red);
    QCOMPARE(coloursOf(image), expected);
}

void TestSurfaceDrawing::equalPatternsCoincide_data()
{
    QTest::addColumn<int>("outer");
    QTest::addColumn<int>("inner");
    QTest::newRow("horizontal over horizontal") << 2 << 2;
    QTest::newRow("vertical over vertical") << 3 << 3;
    QTest::newRow("upward over upward") << 4 << 4;
    QTest::newRow("downward over downward") << 5 << 5;
    QTest::newRow("cross over horizontal") << 2 << 6;
    QTest::newRow("cross over vertical") << 3 << 6;
    QTest::newRow("diagonal cross over upward") << 4 << 7;
    QTest::newRow("diagonal cross over downward") << 5 << 7;
}

void TestSurfaceDrawing::equalPatternsCoincide()
{
    QFETCH(int, outer);
    QFETCH(int, inner);
    // The two discs' boxes are 5 and 7 pixels apart, off the pattern's 8-pixel period, so a
    // pattern anchored to each disc would leave the larger disc's lines showing.
    Surface s = greenSurface(QSize(90, 90));
    s.FillStyle = outer;
    s.FillColor = kRed;
    s.Circle(40, 40, 36, kRed);
    s.FillStyle = inner;
    s.FillColor = kBlue;
    s.Circle(45, 47, 16, kBlue);

    const hatch::Reading r = hatch::read(s.Image(), 45, 47, 7, blue, {green});
    QVERIFY2(r.foreign.isEmpty(), qPrintable(r.foreign));
    QCOMPARE(hatch::familyNames(r.families), hatch::familyNames(hatch::familiesOf(inner)));
    QCOMPARE(r.strayInk, 0);
}

void TestSurfaceDrawing::outlineIsCentredOnTheRadius_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<double>("radius");
    QTest::newRow("1 pixel") << 1 << 30.0;
    QTest::newRow("3 pixels") << 3 << 30.0;
    QTest::newRow("3 pixels, fractional radius") << 3 << 30.4;
    QTest::newRow("18 pixels") << 18 << 30.0;
}

void TestSurfaceDrawing::outlineIsCentredOnTheRadius()
{
    QFETCH(int, width);
    QFETCH(double, radius);
    Surface s(QSize(100, 100), 0x000000);
    s.DrawWidth = width;
    s.Circle(50, 50, radius, 0xFFFFFF);
    const QImage image = s.Image();

    // Along the row through the centre, to the right and to the left: a run of the pen's
    // width, every pixel within half the width of the radius (pixel centres at x + 0.5).
    int right = 0;
    int left = 0;
    for (int x = 50; x < 100; ++x) {
        if (image.pixel(x, 50) != white)
            continue;
        ++right;
        QVERIFY2(qAbs(x + 0.5 - 50 - radius) <= width / 2.0 + 0.5, qPrintable(QString::number(x)));
    }
    for (int x = 49; x >= 0; --x) {
        if (image.pixel(x, 50) != white)
            continue;
        ++left;
        QVERIFY2(qAbs(50 - x - 0.5 - radius) <= width / 2.0 + 0.5, qPrintable(QString::number(x)));
    }
    QVERIFY2(qAbs(right - width) <= 1, qPrintable(QString::number(right)));
    QVERIFY2(qAbs(left - width) <= 1, qPrintable(QString::number(left)));
    // Transparent fill: the inside keeps the background; no blended edge pixels anywhere.
    QCOMPARE(image.pixel(50, 50), black);
    QCOMPARE(coloursOf(image), (QSet<QRgb>{black, white}));
}

void TestSurfaceDrawing::printPutsTheTopLeftAtTheCurrentPosition()
{
    Surface s = greenSurface(QSize(300, 140));
    QFont font(QStringLiteral("Comic Sans MS"));
    font.setPointSizeF(36);
    font.setBold(true);
    s.Font = font;
    s.ForeColor = kRed;
    s.CurrentX = 20;
    s.CurrentY = 30;
    s.Print(QStringLiteral("100"));
    const QImage image = s.Image();

    const QFontMetricsF metrics(s.drawingFont());
    const QRect ink = inkBounds(image, green);
    QVERIFY(!ink.isEmpty());
    QVERIFY2(ink.left() >= 20 && ink.right() <= 20 + s.TextWidth(QStringLiteral("100")),
             qPrintable(QStringLiteral("ink from x %1 to %2").arg(ink.left()).arg(ink.right())));
    // Digits stand on the baseline, one ascent below the top.
    QVERIFY2(qAbs(ink.bottom() + 1 - (30 + metrics.ascent())) <= 2,
             qPrintable(QStringLiteral("ink ends at y %1").arg(ink.bottom())));
    QVERIFY(ink.top() > 30);
    // No background: the box's corner above the digits keeps the picture.
    QCOMPARE(image.pixel(21, 31), green);
    QVERIFY(coloursOf(image.copy(ink)).contains(red));
    // The next print goes one line further down, at the left edge.
    QCOMPARE(s.CurrentX, 0.0f);
    QCOMPARE(s.CurrentY, float(30 + metrics.height()));
}

void TestSurfaceDrawing::textWidthCoversTheText()
{
    Surface s(QSize(400, 100), 0xFFFFFF);
    QFont font(QStringLiteral("Comic Sans MS"));
    font.setPointSizeF(36);
    font.setBold(true);
    s.Font = font;
    s.CurrentX = 10;
    s.CurrentY = 10;
    s.Print(QStringLiteral("9999"));
    const QRect ink = inkBounds(s.Image(), white);
    const double w = s.TextWidth(QStringLiteral("9999"));
    // The advance covers the ink to within the glyphs' side bearings.
    QVERIFY2(ink.left() >= 10 && ink.right() < 10 + w && ink.width() > w - 12,
             qPrintable(QStringLiteral("ink %1 wide, TextWidth %2").arg(ink.width()).arg(w)));
    QVERIFY(s.TextWidth(QStringLiteral("100")) < w);
    QCOMPARE(s.TextWidth(QString()), 0.0);
}

void TestSurfaceDrawing::drawingFontIsTheLabelFont()
{
    if (forms::screenTwipsPerPixel().y != 15.0f)
        QSKIP("the offscreen screen is not at 96 DPI");
    Surface s;
    QFont font(QStringLiteral("Comic Sans MS"));
    font.setPointSizeF(36);
    font.setBold(true);
    s.Font = font;
    const QFont drawn = s.drawingFont();
    QCOMPARE(drawn.pixelSize(), 48);
    const QFontInfo info(drawn);
    QVERIFY(info.bold());
    QVERIFY2(info.family() == QLatin1String("Comic Sans MS") ||
                 info.family() == QLatin1String("Comic Neue"),
             qPrintable(info.family()));
}

QTEST_MAIN(TestSurfaceDrawing)
#include "test_surfacedrawing.moc"

// The framing circle's radius and the crop's source rectangle, without a window.

#include "framing/circlegeometry.h"
#include "framing/cropgeometry.h"

#include <QtTest>

using framing::circleBox;
using framing::cropSource;
using framing::framingRadius;

// Checks the pure arithmetic behind framing, from pointer to circle to crop. Each _data slot fills
// a table, and Qt Test runs the slot of the same name once per row, fetching columns by name. The
// circle cases share one press point, and the box that results for radius 500 is also the first
// square handed to the crop cases, so the expected numbers follow on from each other.
class TestFramingGeometry : public QObject {
    Q_OBJECT
private slots:
    void radius_data();
    void radius();
    void boxIsCentredOnThePress();
    void sourceRect_data();
    void sourceRect();
};

// The press at (1000, 1000) on the overlay is (1120, 1240) in the client area; pointers are
// given in client-area twips as well.
void TestFramingGeometry::radius_data()
{
    QTest::addColumn<float>("px");
    QTest::addColumn<float>("py");
    QTest::addColumn<double>("radius"); // -1: the circle is not sized again
    const double none = -1;

    QTest::newRow("up-left, 300 by 400") << 820.f << 840.f << 500.0;
    QTest::newRow("same row") << 1720.f << 1240.f << none;
    QTest::newRow("same column") << 1120.f << 1840.f << none;
    QTest::newRow("at the press") << 1120.f << 1240.f << none;
    // The radius is the straight-line distance from the press: the root of 120² + 240² is about
    // 268.3, cut to 268.
    QTest::newRow("120 by 240 down-right") << 1240.f << 1480.f << 268.0;
    QTest::newRow("down-right") << 1720.f << 1840.f << 848.0;
    QTest::newRow("up-right") << 1720.f << 640.f << 848.0;
    QTest::newRow("down-left") << 520.f << 1840.f << 848.0;
    // Only a diagonal movement of more than 3 twips each way sizes the circle.
    QTest::newRow("3 twips across") << 1123.f << 1340.f << none;
    QTest::newRow("3 twips down") << 1220.f << 1243.f << none;
    // The root of 3.5² + 3.5² is about 4.95, so rounding to nearest would give 5.
    QTest::newRow("3.5 by 3.5") << 1123.5f << 1243.5f << 4.0;
    // Rounded down, never to the nearest.
    QTest::newRow("just short of 501") << 1420.f << 1640.9f << 500.0;
    QTest::newRow("far outside the overlay") << -2880.f << 4240.f << 5000.0;
}

void TestFramingGeometry::radius()
{
    QFETCH(float, px);
    QFETCH(float, py);
    QFETCH(double, radius);
    // An empty result becomes -1, which no distance can equal, so it matches only the rows marked
    // none.
    QCOMPARE(framingRadius(1120, 1240, px, py).value_or(-1), radius);
}

void TestFramingGeometry::boxIsCentredOnThePress()
{
    const framing::CircleBox box = circleBox(1120, 1240, 500);
    QCOMPARE(box.left, 620.f);
    QCOMPARE(box.top, 740.f);
    QCOMPARE(box.width, 1000.f);
    QCOMPARE(box.height, 1000.f);
}

void TestFramingGeometry::sourceRect_data()
{
    QTest::addColumn<QRectF>("square"); // client-area twips
    QTest::addColumn<float>("tppx");
    QTest::addColumn<float>("tppy");
    QTest::addColumn<QRectF>("source"); // enlargement pixels

    // Expected values are (position - work area corner) / twips per pixel * 4, with the corner at
    // (120, 240): (620 - 120) / 15 * 4 = 400 / 3. Sizes scale alike without the corner.
    QTest::newRow("r 500 about (1120, 1240)") << QRectF(620, 740, 1000, 1000) << 15.f << 15.f
                                              << QRectF(400 / 3.0, 400 / 3.0, 800 / 3.0, 800 / 3.0);
    QTest::newRow("the work area's corner")
        << QRectF(120, 240, 3960, 3960) << 15.f << 15.f << QRectF(0, 0, 1056, 1056);
    QTest::newRow("past the top-left, unclamped")
        << QRectF(-330, -150, 1200, 1200) << 15.f << 15.f << QRectF(-120, -104, 320, 320);
    // Each axis uses its own scale, so a square gives an oblong: 1000 / 12 * 4 wide but 1000 / 20
    // * 4 high.
    QTest::newRow("unequal twips per pixel")
        << QRectF(620, 740, 1000, 1000) << 12.f << 20.f << QRectF(500 / 3.0, 100, 1000 / 3.0, 200);
}

void TestFramingGeometry::sourceRect()
{
    QFETCH(QRectF, square);
    QFETCH(float, tppx);
    QFETCH(float, tppy);
    QFETCH(QRectF, source);
    const framing::SourceRect got =
        cropSource(float(square.x()), float(square.y()), float(square.width()),
                   float(square.height()), tppx, tppy);
    // Narrowed to float so that both sides have one type and QCOMPARE applies its relative float
    // tolerance, which the thirds need.
    QCOMPARE(got.x, float(source.x()));
    QCOMPARE(got.y, float(source.y()));
    QCOMPARE(got.width, float(source.width()));
    QCOMPARE(got.height, float(source.height()));
}

QTEST_APPLESS_MAIN(TestFramingGeometry)
#include "test_framinggeometry.moc"

// The arithmetic of the page: head span, white rings, zone circles and label places.

#include "render/composition.h"
#include "render/zonegeometry.h"

#include <QtTest>

using namespace render;

using Radii = QList<double>;

// Checks the page's layout arithmetic as plain numbers, without a form or a drawing surface. A
// head size becomes a span, the span a square in pixels, and the square's width the radii of the
// white rings around the head; zone circles and label positions are worked out separately from the
// zone count. Table-driven tests pair a _data slot, which fills the rows, with the slot of the
// same name, which runs once per row. Expected values are written out, so a changed constant in
// the geometry shows up here.
class TestPageGeometry : public QObject {
    Q_OBJECT

private slots:
    void sizeTable_data();
    void sizeTable();
    void lastRingOnTheStepIsDrawn();
    void ringsBeyondReachAreLeftOut();
    void zoneCircles_data();
    void zoneCircles();
    void labelOriginsFrameTheFace();
    void labelText_data();
    void labelText();
};

void TestPageGeometry::sizeTable_data()
{
    QTest::addColumn<double>("tpp");
    QTest::addColumn<int>("size");
    QTest::addColumn<double>("dx");
    QTest::addColumn<int>("circles");
    QTest::addColumn<double>("first");
    QTest::addColumn<double>("last");

    // The span in twips is 3975 x 1.125 = 4471.875, and dividing by 15 gives 298.125 pixels. Rings
    // start at half of that, 149.0625, and step by 16 while they do not pass 298.125: nine steps
    // reach 293.0625, which makes ten rings.
    QTest::newRow("15 tpp, size 1") << 15.0 << 1 << 298.125 << 10 << 149.0625 << 293.0625;
    QTest::newRow("15 tpp, size 2") << 15.0 << 2 << 397.5 << 13 << 198.75 << 390.75;
    QTest::newRow("15 tpp, size 3") << 15.0 << 3 << 496.875 << 16 << 248.4375 << 488.4375;
    QTest::newRow("15 tpp, size 4") << 15.0 << 4 << 596.25 << 19 << 298.125 << 586.125;
    QTest::newRow("15 tpp, size 5") << 15.0 << 5 << 695.625 << 22 << 347.8125 << 683.8125;
    QTest::newRow("15 tpp, size 6") << 15.0 << 6 << 795.0 << 25 << 397.5 << 781.5;
    // The same 4471.875 twips divided by 12 give 372.65625 pixels, so a finer screen needs more
    // rings for the same size.
    QTest::newRow("12 tpp, size 1") << 12.0 << 1 << 372.65625 << 12 << 186.328125 << 362.328125;
    QTest::newRow("12 tpp, size 6") << 12.0 << 6 << 993.75 << 32 << 496.875 << 992.875;
}

void TestPageGeometry::sizeTable()
{
    QFETCH(double, tpp);
    QFETCH(int, size);
    QFETCH(double, dx);
    QFETCH(int, circles);
    QFETCH(double, first);
    QFETCH(double, last);

    const HeadSquare square = headSquare(headSpan(3975, size), tpp, tpp);
    QCOMPARE(square.width, dx);
    QCOMPARE(square.height, dx);
    // Centred on the fixed point whatever the screen's resolution.
    QCOMPARE(square.left, 528 - dx / 2);
    QCOMPARE(square.top, 595 - dx / 2);

    const std::vector<double> radii = bandRingRadii(square.width);
    // A failed QCOMPARE leaves the function, so front() and back() below are not reached with an
    // empty list.
    QCOMPARE(int(radii.size()), circles);
    QCOMPARE(radii.front(), first);
    QCOMPARE(radii.back(), last);
    for (size_t i = 1; i < radii.size(); ++i)
        QCOMPARE(radii[i] - radii[i - 1], 16.0);
}

void TestPageGeometry::lastRingOnTheStepIsDrawn()
{
    // Dx / 2 = 64 is a multiple of 16: the end value Dx itself gets a ring.
    const std::vector<double> radii = bandRingRadii(128);
    QCOMPARE(radii, (std::vector<double>{64, 80, 96, 112, 128}));

    // The corner of the smallest square at 15 twips per pixel.
    const HeadSquare square = headSquare(headSpan(3975, 1), 15, 15);
    QCOMPARE(square.left, 378.9375);
    QCOMPARE(square.top, 445.9375);
}

void TestPageGeometry::ringsBeyondReachAreLeftOut()
{
    // A ring whose pen (radius +- 9) still touches the reach is kept; one wholly beyond is not.
    QCOMPARE(bandRingRadii(128, 80 - 9), (std::vector<double>{64, 80}));
    QCOMPARE(bandRingRadii(128, 80 - 9.5), (std::vector<double>{64}));
    // Absurd spans end at once instead of looping without end.
    QVERIFY(bandRingRadii(1e300, 800).empty());
    QVERIFY(bandRingRadii(std::numeric_limits<double>::infinity()).empty());
    QVERIFY(bandRingRadii(std::numeric_limits<double>::quiet_NaN()).empty());
}

void TestPageGeometry::zoneCircles_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<Radii>("radii");     // outermost first
    QTest::addColumn<Radii>("labelTops"); // bullseye first

    // With a ring width r, the bullseye's label top is 595 - r / 2 + 8 and zone j's is 595 - (j +
    // 0.5) r - 33. Here r = 264, giving 471 and 166.
    QTest::newRow("2 zones") << 2 << Radii{528, 264} << Radii{471, 166};
    QTest::newRow("4 zones") << 4 << Radii{528, 396, 264, 132} << Radii{537, 364, 232, 100};
    QTest::newRow("5 zones") << 5 << Radii{528, 422.4, 316.8, 211.2, 105.6}
                             << Radii{550.2, 403.6, 298, 192.4, 86.8};
    QTest::newRow("8 zones") << 8 << Radii{528, 462, 396, 330, 264, 198, 132, 66}
                             << Radii{570, 463, 397, 331, 265, 199, 133, 67};
}

void TestPageGeometry::zoneCircles()
{
    QFETCH(int, n);
    QFETCH(Radii, radii);
    QFETCH(Radii, labelTops);

    QCOMPARE(ringWidth(n), 528.0 / n);
    // The comparison is relative because widths such as 528 / 5 have no exact binary form; it
    // suits these values since none is near zero.
    for (int m = 0; m < n; ++m)
        QVERIFY2(qFuzzyCompare(zoneCircleRadius(n, m), radii[m]), qPrintable(QString::number(m)));
    for (int j = 0; j < n; ++j)
        QVERIFY2(qFuzzyCompare(labelTop(n, j), labelTops[j]), qPrintable(QString::number(j)));
}

void TestPageGeometry::labelOriginsFrameTheFace()
{
    // A text 100 wide is centred on x = 528, so the face starts at 478; the outline copies sit 6
    // pixels left, right, up and down, in that order.
    const LabelOrigins o = labelOrigins(100, 364);
    QCOMPARE(o.face, QPointF(478, 364));
    QCOMPARE(o.outline[0], QPointF(472, 364));
    QCOMPARE(o.outline[1], QPointF(484, 364));
    QCOMPARE(o.outline[2], QPointF(478, 358));
    QCOMPARE(o.outline[3], QPointF(478, 370));
}

void TestPageGeometry::labelText_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("text");

    // Both layouts start the score at the same column, but the short item below must come back
    // whole, so cutting at that column would not be enough.
    QTest::newRow("design-time item") << "1           100"
                                      << "100";
    QTest::newRow("refill item") << " 1          100"
                                 << "100";
    QTest::newRow("two digits, design-time") << "2           75"
                                             << "75";
    QTest::newRow("two digits, refill") << " 2          75"
                                        << "75";
    QTest::newRow("one digit") << " 8          1"
                               << "1";
    QTest::newRow("four digits") << " 1          9999"
                                 << "9999";
    QTest::newRow("zero") << " 3          0"
                          << "0";
    QTest::newRow("shorter than five") << "12"
                                       << "12";
    QTest::newRow("empty") << ""
                           << "";
}

void TestPageGeometry::labelText()
{
    QFETCH(QString, item);
    QFETCH(QString, text);
    QCOMPARE(render::labelText(item), text);
}

// No application object is created, so tests added here must not need widgets or fonts.
QTEST_APPLESS_MAIN(TestPageGeometry)
#include "test_pagegeometry.moc"

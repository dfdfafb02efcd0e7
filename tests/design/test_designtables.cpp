// The zone tables: default scores, colours, the ring hatch and how start-up fills them.
#include "app/form1.h"
#include "design/zonetables.h"

#include <QTest>

#include <array>
#include <cmath>
#include <map>

// Checks the fill functions on plain arrays first and then through a constructed Form1, so a
// failure in the last test alone points to start-up rather than to the tables.
class DesignTablesTest : public QObject {
    Q_OBJECT
private slots:
    void defaultScores();
    void zoneColors();
    void ringHatchFromDraw_data();
    void ringHatchFromDraw();
    void bullseyeCrossFromHatch_data();
    void bullseyeCrossFromHatch();
    void hatchesAreEquallyLikely();
    void startUpFillsTablesFromItsSeed();
};

namespace {

// Zone count n in row n - 1; empty cells 0. 5 zones end in 10 and 8 zones fall to 1.
constexpr std::int16_t kDefaults[8][8] = {
    {100, 0, 0, 0, 0, 0, 0, 0},      {100, 50, 0, 0, 0, 0, 0, 0},
    {100, 75, 50, 0, 0, 0, 0, 0},    {100, 75, 50, 25, 0, 0, 0, 0},
    {100, 80, 60, 40, 10, 0, 0, 0},  {100, 80, 60, 40, 20, 10, 0, 0},
    {100, 80, 60, 40, 20, 10, 5, 0}, {100, 50, 25, 20, 15, 10, 5, 1},
};

// Red is in the low byte, so 0x0000FF is red and 0xFF0000 is blue. With at most 8 zones, the
// drawing reads entries 0 to 7.
constexpr std::uint32_t kColors[11] = {0x0000FF, 0x606060, 0xFFFFFF, 0xFFFF00, 0x00FFFF, 0x00FF00,
                                       0xFF0000, 0xFF00FF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF};

} // namespace

void DesignTablesTest::defaultScores()
{
    std::int16_t zval[8][8];
    for (auto &row : zval)
        for (auto &cell : row)
            cell = -7; // every cell must be written, the unused ones with 0
    design::fillDefaultScores(zval);
    for (int n = 0; n < 8; ++n)
        for (int k = 0; k < 8; ++k)
            QVERIFY2(
                zval[n][k] == kDefaults[n][k],
                qPrintable(
                    QStringLiteral("zones %1, zone %2: %3").arg(n + 1).arg(k + 1).arg(zval[n][k])));
}

void DesignTablesTest::zoneColors()
{
    // No expected colour is 0, so an entry that was never written shows up as a mismatch.
    std::uint32_t zcolor[11] = {};
    design::fillZoneColors(zcolor);
    for (int i = 0; i < 11; ++i)
        QCOMPARE(zcolor[i], kColors[i]);
}

// The rows split the range from 0 up to 1 into four equal quarters. nextafter gives the nearest
// float below a boundary, so 0.25 must already yield 3 while its neighbour still yields 2.
void DesignTablesTest::ringHatchFromDraw_data()
{
    QTest::addColumn<float>("u");
    QTest::addColumn<int>("hatch");
    QTest::newRow("0") << 0.0f << 2;
    QTest::newRow("just below a quarter") << std::nextafter(0.25f, 0.0f) << 2;
    QTest::newRow("a quarter") << 0.25f << 3;
    QTest::newRow("a half") << 0.5f << 4;
    QTest::newRow("three quarters") << 0.75f << 5;
    QTest::newRow("just below 1") << std::nextafter(1.0f, 0.0f) << 5;
}

void DesignTablesTest::ringHatchFromDraw()
{
    QFETCH(float, u);
    QFETCH(int, hatch);
    QCOMPARE(design::ringHatch(u), hatch);
}

void DesignTablesTest::bullseyeCrossFromHatch_data()
{
    QTest::addColumn<int>("hatch");
    QTest::addColumn<int>("cross");
    QTest::newRow("horizontal lines, cross") << 2 << 6;
    QTest::newRow("vertical lines, cross") << 3 << 6;
    QTest::newRow("upward diagonals, diagonal cross") << 4 << 7;
    QTest::newRow("downward diagonals, diagonal cross") << 5 << 7;
}

void DesignTablesTest::bullseyeCrossFromHatch()
{
    QFETCH(int, hatch);
    QFETCH(int, cross);
    std::int16_t zfill[11];
    // No hatch is -1, so an entry the fill skips cannot pass by chance.
    std::fill(std::begin(zfill), std::end(zfill), std::int16_t(-1));
    design::fillZoneFills(zfill, hatch);
    QCOMPARE(int(zfill[0]), cross);
    for (int i = 1; i < 11; ++i)
        QCOMPARE(int(zfill[i]), hatch);
}

void DesignTablesTest::hatchesAreEquallyLikely()
{
    // The window's own generator, reseeded many times as start-up seeds it once per run.
    Form1 form;
    std::map<int, int> counts;
    // Seeds 0 to 3999 are fixed, so the counts do not change from run to run. Each hatch should
    // come up about 1000 times, and 801 to 1199 is accepted.
    const int runs = 4000;
    for (int seed = 0; seed < runs; ++seed) {
        form.Randomize(unsigned(seed));
        ++counts[design::ringHatch(form.Rnd())];
    }
    // A hatch that never came up has no entry for the loop below to visit, so the number of
    // entries is checked first.
    QCOMPARE(counts.size(), std::size_t(4));
    for (const auto &[hatch, count] : counts) {
        QVERIFY2(hatch >= 2 && hatch <= 5, qPrintable(QString::number(hatch)));
        QVERIFY2(std::abs(count - runs / 4) < runs / 20,
                 qPrintable(QStringLiteral("hatch %1 drawn %2 times").arg(hatch).arg(count)));
    }
}

void DesignTablesTest::startUpFillsTablesFromItsSeed()
{
    for (unsigned seed : {1u, 2u, 86399u}) {
        Form1::Services services;
        // The seed has to be set before the form is built, because the tables are filled during
        // construction.
        services.randomSeed = seed;
        Form1 form(services);
        for (int n = 0; n < 8; ++n)
            for (int k = 0; k < 8; ++k)
                QCOMPARE(form.zval[n][k], kDefaults[n][k]);
        for (int i = 0; i < 11; ++i)
            QCOMPARE(form.zcolor[i], kColors[i]);

        // The hatch is the first draw after seeding with the given seed.
        form.Randomize(seed);
        // Seeding again repeats the draw made at start-up. If it gives hatch 4, entry 0 must be 7
        // and entries 1 to 10 must be 4.
        const int hatch = design::ringHatch(form.Rnd());
        QCOMPARE(int(form.zfill[0]), hatch >= 4 ? 7 : 6);
        for (int i = 1; i < 11; ++i)
            QCOMPARE(int(form.zfill[i]), hatch);
    }
}

QTEST_MAIN(DesignTablesTest)
#include "test_designtables.moc"

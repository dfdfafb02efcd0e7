// The size and zone-count selectors, driven by clicks on their scroll bars' arrows.
#include "designui.h"
#include "formfixture.h"

// Checks that each arrow click moves a selector by one step, stops at the ends of its range and
// updates the text and icon that belong to it. Each row builds a fresh form, goes to the
// selector's page, clicks in one direction and then the other, and compares the final state with
// the table. The zone-count selector also refills the zone list, while the size selector must
// leave the list and the zone text untouched.
class SizeZoneSelectorsTest : public QObject {
    Q_OBJECT
private slots:
    void designTimeContentUntilFirstChange();
    void sizeSelector_data();
    void sizeSelector();
    void zoneCountSelector_data();
    void zoneCountSelector();
};

void SizeZoneSelectorsTest::designTimeContentUntilFirstChange()
{
    FormFixture f;
    f.nextTo(1);
    Form1 &w = *f.form;
    // The designed text has no leading blank, unlike the text a selector writes, so "6" here shows
    // that no change handler has run yet.
    QCOMPARE(w.Text1->text(), QStringLiteral("6"));
    QCOMPARE(w.Text2->text(), QStringLiteral("4"));
    QVERIFY(showsResource(w.Image1->Picture(), 111));
    QVERIFY(showsResource(w.Image2->Picture(), 104));
    QCOMPARE(itemTexts(w.List1), kDesignTimeItems);
}

void SizeZoneSelectorsTest::sizeSelector_data()
{
    QTest::addColumn<int>("downs"); // clicks on the bottom arrow, which lowers the size
    QTest::addColumn<int>("ups");   // then clicks on the top arrow
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("icon");
    // The scroll bar runs against the size: value = 8 - size and icon = 117 - size, so 5 inches
    // gives 3 and 112.
    QTest::newRow("one down to 5 inches") << 1 << 0 << 3 << " 5" << 112;
    QTest::newRow("down to 1 inch") << 5 << 0 << 7 << " 1" << 116;
    QTest::newRow("past 1 inch stays") << 7 << 0 << 7 << " 1" << 116;
    QTest::newRow("down and back up to 6") << 2 << 2 << 2 << " 6" << 111;
    // The bar is already at its minimum of 2, so its value does not change and the text keeps its
    // designed form without a blank.
    QTest::newRow("up at 6 changes nothing") << 0 << 1 << 2 << "6" << 111;
}

void SizeZoneSelectorsTest::sizeSelector()
{
    QFETCH(int, downs);
    QFETCH(int, ups);
    QFETCH(int, value);
    QFETCH(QString, text);
    QFETCH(int, icon);

    FormFixture f;
    f.nextTo(0);
    Form1 &w = *f.form;
    // The order matters at the ends of the range: two downs then two ups return to 2, but ups
    // first would be stopped at 2 and the downs would end at 4.
    for (int i = 0; i < downs; ++i)
        clickArrow(w.VScroll1, QStyle::SC_ScrollBarAddLine);
    for (int i = 0; i < ups; ++i)
        clickArrow(w.VScroll1, QStyle::SC_ScrollBarSubLine);

    QCOMPARE(w.VScroll1->value(), value);
    QCOMPARE(w.Text1->text(), text);
    QVERIFY(showsResource(w.Image1->Picture(), icon));
    // The zone side is left alone.
    QCOMPARE(w.Text2->text(), QStringLiteral("4"));
    // The designed items show that a size change did not refill the list.
    QCOMPARE(itemTexts(w.List1), kDesignTimeItems);
}

void SizeZoneSelectorsTest::zoneCountSelector_data()
{
    QTest::addColumn<int>("ups");   // clicks on the top arrow, which raises the zone count
    QTest::addColumn<int>("downs"); // then clicks on the bottom arrow
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("icon");
    QTest::addColumn<QStringList>("items");
    // One click changes the count by two zones: value = 8 - zones and icon = 100 + zones, so 6
    // zones gives 2 and 106.
    QTest::newRow("one up to 6 zones")
        << 1 << 0 << 2 << " 6" << 106 << refillItems({100, 80, 60, 40, 20, 10});
    QTest::newRow("two up to 8 zones")
        << 2 << 0 << 0 << " 8" << 108 << refillItems({100, 50, 25, 20, 15, 10, 5, 1});
    QTest::newRow("past 8 zones stays")
        << 4 << 0 << 0 << " 8" << 108 << refillItems({100, 50, 25, 20, 15, 10, 5, 1});
    // The items are spelled out here, so the layout of an item is checked without relying on
    // refillItems.
    QTest::newRow("one down to 2 zones")
        << 0 << 1 << 6 << " 2" << 102
        << QStringList{QStringLiteral(" 1          100"), QStringLiteral(" 2          50")};
    QTest::newRow("past 2 zones stays") << 0 << 3 << 6 << " 2" << 102 << refillItems({100, 50});
    // Back at the starting count, the text is " 4" rather than the designed "4", because the
    // selector has rewritten it.
    QTest::newRow("up and back to 4 zones")
        << 1 << 1 << 4 << " 4" << 104 << refillItems({100, 75, 50, 25});
}

void SizeZoneSelectorsTest::zoneCountSelector()
{
    QFETCH(int, ups);
    QFETCH(int, downs);
    QFETCH(int, value);
    QFETCH(QString, text);
    QFETCH(int, icon);
    QFETCH(QStringList, items);

    FormFixture f;
    f.nextTo(1);
    Form1 &w = *f.form;
    for (int i = 0; i < ups; ++i)
        clickArrow(w.VScroll2, QStyle::SC_ScrollBarSubLine);
    for (int i = 0; i < downs; ++i)
        clickArrow(w.VScroll2, QStyle::SC_ScrollBarAddLine);

    QCOMPARE(w.VScroll2->value(), value);
    QCOMPARE(w.Text2->text(), text);
    QVERIFY(showsResource(w.Image2->Picture(), icon));
    QCOMPARE(itemTexts(w.List1), items);
    // A refill must leave nothing selected, so that a later click on any item counts as a new
    // choice.
    QVERIFY(w.List1->selectedItems().isEmpty());
    // Refilling the list is no click on it.
    QVERIFY(f.dialogs->inputCalls.isEmpty());
    // The size side is left alone.
    QCOMPARE(w.Text1->text(), QStringLiteral("6"));
}

// The form's widgets need a full QApplication.
QTEST_MAIN(SizeZoneSelectorsTest)
#include "test_sizezoneselectors.moc"

#pragma once
// What a user does with the design controls: arrow clicks on a scroll bar, clicks on list items.

#include "forms/runtime.h"

#include <QListWidget>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTest>

// One click on a scroll bar's arrow: SC_ScrollBarSubLine (top) or SC_ScrollBarAddLine (bottom).
inline void clickArrow(QScrollBar *bar, QStyle::SubControl arrow)
{
    QStyleOptionSlider opt;
    opt.initFrom(bar);
    opt.subControls = QStyle::SC_All;
    opt.orientation = bar->orientation();
    opt.minimum = bar->minimum();
    opt.maximum = bar->maximum();
    opt.sliderPosition = bar->sliderPosition();
    opt.sliderValue = bar->value();
    opt.singleStep = bar->singleStep();
    opt.pageStep = bar->pageStep();
    opt.upsideDown = bar->invertedAppearance();
    const QRect r = bar->style()->subControlRect(QStyle::CC_ScrollBar, &opt, arrow, bar);
    QVERIFY2(!r.isEmpty(), "the scroll bar has no such arrow");
    QTest::mouseClick(bar, Qt::LeftButton, {}, r.center());
}

inline void clickItem(QListWidget *list, int row)
{
    QListWidgetItem *item = list->item(row);
    QVERIFY2(item, qPrintable(QStringLiteral("no item %1").arg(row)));
    list->scrollToItem(item);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(item).center());
}

inline QStringList itemTexts(const QListWidget *list)
{
    QStringList texts;
    for (int i = 0; i < list->count(); ++i)
        texts << list->item(i)->text();
    return texts;
}

// Items in the refill format: a blank, the zone number, ten blanks, the score.
inline QStringList refillItems(const QList<int> &scores)
{
    QStringList items;
    for (int k = 0; k < scores.size(); ++k)
        items << QStringLiteral(" %1          %2").arg(k + 1).arg(scores[k]);
    return items;
}

inline const QStringList kDesignTimeItems = {
    QStringLiteral("1           100"), QStringLiteral("2           75"),
    QStringLiteral("3           50"), QStringLiteral("4           25")};

// The picture shows bitmap resource id; a missing bitmap must not pass as a match.
inline bool showsResource(const QImage &picture, int id)
{
    const QImage expected = forms::LoadResPicture(id);
    return !expected.isNull() && picture == expected;
}

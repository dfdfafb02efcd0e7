#pragma once
// Mouse and keyboard on the chooser's lists, as a user works them.

#include <QAbstractItemView>
#include <QComboBox>
#include <QCoreApplication>
#include <QListWidget>
#include <QStringList>
#include <QTest>

inline QStringList texts(const QListWidget *list)
{
    QStringList out;
    for (int i = 0; i < list->count(); ++i)
        out << list->item(i)->text();
    return out;
}

inline int rowOf(const QListWidget *list, const QString &text)
{
    for (int i = 0; i < list->count(); ++i) {
        if (list->item(i)->text() == text)
            return i;
    }
    return -1;
}

inline QPoint centreOf(QListWidget *list, int row)
{
    // Let the view lay out a fresh listing (it does so from the event loop) before scrolling.
    QCoreApplication::processEvents();
    list->scrollToItem(list->item(row));
    return list->visualItemRect(list->item(row)).center();
}

inline void clickRow(QListWidget *list, int row)
{
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, centreOf(list, row));
}

// What the window system delivers for a double-click: a click, then a second press that
// arrives as the double-click, then its release.
inline void doubleClickRow(QListWidget *list, int row)
{
    const QPoint at = centreOf(list, row);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseRelease(list->viewport(), Qt::LeftButton, {}, at);
}

// Opens the combo's list and clicks its entry at `row`; false if the list did not open.
inline bool pickFromCombo(QComboBox *combo, int row)
{
    combo->showPopup();
    QAbstractItemView *popup = combo->view();
    if (!QTest::qWaitFor([popup] { return popup->isVisible(); }))
        return false;
    const QModelIndex entry = popup->model()->index(row, 0);
    popup->scrollTo(entry);
    QTest::mouseClick(popup->viewport(), Qt::LeftButton, {}, popup->visualRect(entry).center());
    return true;
}

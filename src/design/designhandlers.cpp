// Handlers of the size and zone-count selectors and the zone value editor.
#include "app/form1.h"

#include "design/numbertext.h"
#include "design/scoreanswer.h"
#include "forms/runtime.h"

#include <cmath>

using design::plainNumberText;
using design::readNumber;
using design::signedNumberText;

namespace {

// The settings live as text in the controls; the handlers read them back as whole numbers.
int wholeNumber(double value)
{
    return int(std::lround(value));
}

// The row of the one selected item of a single-selection list, -1 when none is.
int selectedRow(const QListWidget &list)
{
    const QList<QListWidgetItem *> selected = list.selectedItems();
    return selected.isEmpty() ? -1 : list.row(selected.first());
}

} // namespace

void Form1::VScroll1_Change()
{
    const std::int16_t s = 8 - VScroll1->value();
    Text1->setText(signedNumberText(s));
    Image1->SetPicture(forms::LoadResPicture(117 - wholeNumber(readNumber(Text1->text()))));
}

void Form1::VScroll2_Change()
{
    const std::int16_t n = 8 - VScroll2->value();
    Text2->setText(signedNumberText(n));
    Image2->SetPicture(forms::LoadResPicture(wholeNumber(readNumber(Text2->text())) + 100));
    refillZoneList();
}

void Form1::refillZoneList()
{
    List1->clear();
    const int row = 7 - VScroll2->value();
    for (int k = 0; k <= row; ++k)
        List1->addItem(signedNumberText(k + 1) + QStringLiteral("          ") +
                       plainNumberText(zval[row][k]));
}

void Form1::List1_Click()
{
    const int k = selectedRow(*List1);
    const int row = wholeNumber(readNumber(Text2->text())) - 1;
    // The list and Text2 always agree; this only keeps a stray call off the table's edges.
    if (k < 0 || k > 7 || row < 0 || row > 7)
        return;

    // The dialog's top-left corner sits 300 twips right of and below the window's outer
    // top-left corner, both on the screen.
    const QPoint corner = frameGeometry().topLeft();
    const QString answer = dialogs().InputBox(
        this, QStringLiteral("Enter value (0-9999)"),
        QStringLiteral("Edit Value for Zone ") + plainNumberText(k + 1),
        plainNumberText(zval[row][k]), corner.x() * tppx + 300, corner.y() * tppy + 300);
    if (answer.isEmpty())
        return;

    if (const auto score = design::acceptedScore(answer)) {
        // Read again, as the dialog's answer is stored where the list and Text2 now point.
        const int k2 = selectedRow(*List1);
        const int row2 = wholeNumber(readNumber(Text2->text())) - 1;
        if (k2 >= 0 && k2 <= 7 && row2 >= 0 && row2 <= 7)
            zval[row2][k2] = *score;
    }
    refillZoneList();
}

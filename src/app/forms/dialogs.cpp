/*
 * Shows each question as a modal Qt dialog built on the stack and maps its result to the numeric
 * answers or text the callers expect. Both methods block in exec until the user answers.
 */
#include "forms/dialogs.h"

#include "forms/units.h"

#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>

namespace forms {

// An accepted empty text and a cancel both return an empty string, so callers cannot tell them
// apart.
QString QtDialogs::InputBox(QWidget *owner, const QString &prompt, const QString &title,
                            const QString &defaultText, float xTwips, float yTwips)
{
    QInputDialog dialog(owner);
    dialog.setWindowTitle(title);
    dialog.setLabelText(prompt);
    dialog.setTextValue(defaultText);
    dialog.setInputMode(QInputDialog::TextInput);
    dialog.adjustSize();
    dialog.move(twipsToPixelsX(xTwips), twipsToPixelsY(yTwips));
    if (dialog.exec() != QDialog::Accepted)
        return QString();
    return dialog.textValue();
}

int QtDialogs::MsgBox(QWidget *owner, const QString &prompt, int style, const QString &title)
{
    QMessageBox box(owner);
    box.setWindowTitle(title);
    box.setText(prompt);
    // Button set and icon occupy separate bits: MsgYesNo + MsgExclamation is 52, which splits into
    // 4 here and 48 below.
    const int buttons = style & 0xF;
    const int icon = style & 0x70;
    if (icon == MsgCritical)
        box.setIcon(QMessageBox::Critical);
    else if (icon == MsgExclamation)
        box.setIcon(QMessageBox::Warning);
    if (buttons == MsgYesNo) {
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        box.setDefaultButton(QMessageBox::Yes);
        // Closing the box without choosing Yes counts as No.
        return box.exec() == QMessageBox::Yes ? AnswerYes : AnswerNo;
    }
    box.setStandardButtons(QMessageBox::Ok);
    box.exec();
    return AnswerOk;
}

} // namespace forms

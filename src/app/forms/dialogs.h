#pragma once
// The modal dialogs the window asks its questions with, behind an interface so tests can
// answer them by script while the program shows real dialogs.

#include <QString>

class QWidget;

namespace forms {

// MsgBox styles and answers.
enum MsgBoxStyle { MsgOkOnly = 0, MsgYesNo = 4, MsgCritical = 16, MsgExclamation = 48 };
enum MsgBoxAnswer { AnswerOk = 1, AnswerYes = 6, AnswerNo = 7 };

class Dialogs {
public:
    virtual ~Dialogs() = default;
    // Returns the edited text on OK, the empty string on Cancel. The dialog's top-left corner
    // is placed at (xTwips, yTwips) on the screen.
    virtual QString InputBox(QWidget *owner, const QString &prompt, const QString &title,
                             const QString &defaultText, float xTwips, float yTwips) = 0;
    // style: the sum of a button set and an icon (MsgBoxStyle); returns a MsgBoxAnswer.
    virtual int MsgBox(QWidget *owner, const QString &prompt, int style, const QString &title) = 0;
};

// Real, modal Qt dialogs.
class QtDialogs : public Dialogs {
public:
    QString InputBox(QWidget *owner, const QString &prompt, const QString &title,
                     const QString &defaultText, float xTwips, float yTwips) override;
    int MsgBox(QWidget *owner, const QString &prompt, int style, const QString &title) override;
};

} // namespace forms

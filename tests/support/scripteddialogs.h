#pragma once
// Dialogs answered by script: each call is recorded and takes the next scripted answer.

#include "forms/dialogs.h"

#include <QList>
#include <QString>

struct InputBoxCall {
    QString prompt;
    QString title;
    QString defaultText;
    float xTwips = 0;
    float yTwips = 0;
};

struct MsgBoxCall {
    QString prompt;
    int style = 0;
    QString title;
};

class ScriptedDialogs : public forms::Dialogs {
public:
    QList<QString> inputAnswers; // taken front first; none left answers "" (Cancel)
    QList<int> msgAnswers;       // taken front first; none left answers OK / Yes
    QList<InputBoxCall> inputCalls;
    QList<MsgBoxCall> msgCalls;

    QString InputBox(QWidget *, const QString &prompt, const QString &title,
                     const QString &defaultText, float xTwips, float yTwips) override
    {
        inputCalls.append({prompt, title, defaultText, xTwips, yTwips});
        return inputAnswers.isEmpty() ? QString() : inputAnswers.takeFirst();
    }

    int MsgBox(QWidget *, const QString &prompt, int style, const QString &title) override
    {
        msgCalls.append({prompt, style, title});
        if (!msgAnswers.isEmpty())
            return msgAnswers.takeFirst();
        return (style & 0xF) == forms::MsgYesNo ? forms::AnswerYes : forms::AnswerOk;
    }
};

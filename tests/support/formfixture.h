#pragma once
// A real Form1 with scripted dialogs, and helpers that act as a user would.

#include "app/form1.h"
#include "scripteddialogs.h"

#include <QTest>
#include <memory>

struct FormFixture {
    std::shared_ptr<ScriptedDialogs> dialogs = std::make_shared<ScriptedDialogs>();
    std::unique_ptr<Form1> form;

    explicit FormFixture(Form1::Services services = {})
    {
        if (!services.dialogs)
            services.dialogs = dialogs;
        if (!services.randomSeed)
            services.randomSeed = 1;
        form = std::make_unique<Form1>(services);
        form->show();
        if (!QTest::qWaitForWindowExposed(form.get()))
            qWarning("the window was not exposed; tests that read its pixels may fail");
    }

    // A left click in the middle of a control, as a user would.
    static void click(QWidget *w) { QTest::mouseClick(w, Qt::LeftButton); }
    void next() { click(form->Command1); }
    void back() { click(form->Command2); }
    // Next until the page is reached (it must lie ahead on the forward walk, before page 3).
    void nextTo(int page)
    {
        while (form->page < page && form->Command1->Enabled())
            next();
    }
};

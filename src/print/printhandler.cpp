// The Print button.
#include "app/form1.h"

#include "forms/runtime.h"
#include "print/printeraccess.h"
#include "print/systemprinter.h"

// Creates the system printer on first use and keeps it in m_services; a printer already put there
// is used instead.
print::PrinterAccess &Form1::printer()
{
    if (!m_services.printer)
        m_services.printer = std::make_shared<print::SystemPrinter>();
    return *m_services.printer;
}

// Both early returns come before the pointer or a button is changed, so they have nothing to
// restore. Past them, success and failure alike run down to the restoring lines at the end.
void Form1::Command3_Click()
{
    // Line feed first, then carriage return: the question's lines are joined this way round.
    const QString lineBreak = QString(QChar(10)) + QChar(13);

    print::PrinterAccess &access = printer();
    const print::DefaultPrinter target = access.defaultPrinter();
    if (target.name.isEmpty()) {
        dialogs().MsgBox(this,
                         QStringLiteral("No default printer is set up, so the target cannot be "
                                        "printed.\n\nAdd a printer in the system's printer "
                                        "settings and make it the default printer, then click "
                                        "Print again."),
                         forms::MsgCritical, QStringLiteral("No default printer"));
        return;
    }
    // Only a plain No stops here; the print goes on with any other answer.
    if (!target.colour) {
        const QString question = QStringLiteral("Your default printer driver is set to print") +
                                 lineBreak +
                                 QStringLiteral("in Black and White only.  Would you still") +
                                 lineBreak + QStringLiteral("like to print the pattern?");
        // No leaves the window exactly as it was.
        if (dialogs().MsgBox(this, question, forms::MsgYesNo, QStringLiteral("Warning!")) ==
            forms::AnswerNo)
            return;
    }

    // Next comes back as it was: after a print from the preview, it still draws the zones.
    const bool nextWasEnabled = Command1->Enabled();
    SetMousePointer(forms::PointerHourglass);
    // The buttons go off before the first DoEvents, because a click handled in there could
    // otherwise start a second print inside this one.
    Command3->SetEnabled(false);
    Command2->SetEnabled(false);
    Command1->SetEnabled(false);
    forms::DoEvents();

    const QString failure = access.print(target.name, Picture2->Image());
    if (failure.isEmpty()) {
        // Pending events are handled in 1000 rounds while the buttons are still disabled.
        for (int i = 1; i <= 1000; ++i)
            forms::DoEvents();
    } else {
        // The failure text already names the printer, so only the advice is added.
        dialogs().MsgBox(this,
                         failure + QStringLiteral("\n\nCheck the printer, then click Print again."),
                         forms::MsgCritical, QStringLiteral("Printing failed"));
    }

    SetMousePointer(forms::PointerDefault);
    Command3->SetEnabled(true);
    Command2->SetEnabled(true);
    // Command1 gets its saved state back, while the other two are enabled regardless.
    Command1->SetEnabled(nextWasEnabled);
}

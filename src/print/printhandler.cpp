// The Print button.
#include "app/form1.h"

#include "print/printeraccess.h"

print::PrinterAccess &Form1::printer()
{
    if (!m_services.printer)
        m_services.printer = std::make_shared<print::PrinterAccess>();
    return *m_services.printer;
}

// TODO: printing.
void Form1::Command3_Click() {}

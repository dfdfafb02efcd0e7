#pragma once
// The system's printers through Qt Print Support (CUPS on Linux).

#include "print/printeraccess.h"

namespace print {

class SystemPrinter : public PrinterAccess {
public:
    DefaultPrinter defaultPrinter() override;
    QString print(const QString &printerName, const QImage &page) override;
};

} // namespace print

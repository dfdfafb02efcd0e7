#pragma once
// The printer the Print button prints on, behind an interface so that tests can put a failing
// printer in its place.

#include <QImage>
#include <QString>

namespace print {

// The system's default printer as the Print button needs to know it.
struct DefaultPrinter {
    QString name;        // empty when no default printer is set up
    bool colour = false; // set to print in colour
};

class PrinterAccess {
public:
    virtual ~PrinterAccess() = default;
    // Looked up afresh on every call: the user may change the default between two prints.
    virtual DefaultPrinter defaultPrinter() = 0;
    // Prints `page` on the printer named `printerName` as one letter-size page, 8 x 9 inches,
    // 1 inch below the top-left corner of its drawing area. Returns an empty string once the
    // page has gone to the printer, otherwise what went wrong, naming the printer.
    virtual QString print(const QString &printerName, const QImage &page) = 0;
};

} // namespace print

#include "print/systemprinter.h"

#include "print/targetprinter.h"

#include <QPrinter>
#include <QPrinterInfo>

namespace print {

DefaultPrinter SystemPrinter::defaultPrinter()
{
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    if (info.isNull())
        return {};
    // The printer's own setting, not what it could do: a colour printer may be set to grey.
    return {info.printerName(), info.defaultColorMode() == QPrinter::Color};
}

QString SystemPrinter::print(const QString &printerName, const QImage &page)
{
    // QPrinter falls back to the default printer for a name it does not know; we must not.
    const QPrinterInfo info = QPrinterInfo::printerInfo(printerName);
    if (info.isNull())
        return QStringLiteral("The target could not be printed on the printer \"%1\": the "
                              "printer is no longer set up.")
            .arg(printerName);
    QPrinter printer(info, QPrinter::HighResolution);
    printer.setDocName(QStringLiteral("Pellmark target"));
    printer.setColorMode(info.defaultColorMode());
    return printPage(printer, page);
}

} // namespace print

#include "print/targetprinter.h"

#include "print/jobstatus.h"

#include <QPageSize>
#include <QPainter>
#include <QPrinter>

namespace print {

namespace {

QString failure(const QPrinter &printer, const QString &reason)
{
    const QString where = printer.outputFormat() == QPrinter::PdfFormat
                              ? QStringLiteral("the file \"%1\"").arg(printer.outputFileName())
                              : QStringLiteral("the printer \"%1\"").arg(printer.printerName());
    return QStringLiteral("The target could not be printed on %1: %2").arg(where, reason);
}

} // namespace

QRectF pageRect(int dotsPerInchX, int dotsPerInchY)
{
    // A painter on a printer counts device pixels from the top-left corner of the drawing
    // area: inches times the printer's dots per inch, across and down.
    return QRectF(kPageLeftInches * dotsPerInchX, kPageTopInches * dotsPerInchY,
                  kPageWidthInches * dotsPerInchX, kPageHeightInches * dotsPerInchY);
}

QString printPage(QPrinter &printer, const QImage &page)
{
    if (page.isNull())
        return failure(printer, QStringLiteral("there is no page to print."));
    if (!printer.isValid())
        return failure(printer, QStringLiteral("the printer is not available."));
    if (!printer.setPageSize(QPageSize(QPageSize::Letter)))
        return failure(printer, QStringLiteral("the printer does not take letter paper."));
    // The drawing area is what the printer can reach, not the wider margins Qt starts with.
    const QPageLayout layout = printer.pageLayout();
    if (!printer.setPageMargins(layout.minimumMargins(), layout.units()))
        return failure(printer, QStringLiteral("the printer does not take its own margins."));

    QPainter painter;
    if (!painter.begin(&printer))
        return failure(printer, QStringLiteral("the print job could not be started."));
    // Lines one printer pixel wide, as for any drawing on the page; the picture is stretched
    // smoothly, as it is on the screen.
    painter.setPen(QPen(Qt::black, 1));
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(pageRect(printer.logicalDpiX(), printer.logicalDpiY()), page);
    // Ending the painter ends the document and sends it to the printer.
    if (!painter.end())
        return failure(printer, QStringLiteral("the print job could not be finished."));
    if (printer.printerState() == QPrinter::Error)
        return failure(printer, QStringLiteral("the printer reported an error."));
    if (printer.outputFormat() == QPrinter::NativeFormat) {
        const QString refusal = lastJobRefusal();
        if (!refusal.isEmpty())
            return failure(printer,
                           QStringLiteral("the printer did not take the job (%1).").arg(refusal));
    }
    return QString();
}

} // namespace print

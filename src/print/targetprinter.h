#pragma once
// Printing the target page on a printer: the page's place and size on the paper, and the job.

#include <QImage>
#include <QRectF>
#include <QString>

class QPrinter;

namespace print {

// The printed page, in inches from the top-left corner of the printer's drawing area.
inline constexpr double kPageLeftInches = 0;
inline constexpr double kPageTopInches = 1;
inline constexpr double kPageWidthInches = 8;
inline constexpr double kPageHeightInches = 9;

// The printed page in device pixels of a printer with the given resolution.
QRectF pageRect(int dotsPerInchX, int dotsPerInchY);

// Prints `page` on `printer` as one letter-size page: the whole image stretched into pageRect.
// Returns an empty string once the page has gone to the printer, otherwise what went wrong,
// naming the printer (or the output file, for a printer that writes one).
QString printPage(QPrinter &printer, const QImage &page);

} // namespace print

#include "print/jobstatus.h"

#ifdef PELLMARK_HAVE_CUPS
#include <cups/cups.h>
#endif

namespace print {

QString lastJobRefusal()
{
#ifdef PELLMARK_HAVE_CUPS
    // libcups keeps the status of the last request per thread; Qt's print plugin sends the job
    // on this thread with that same library.
    if (cupsLastError() <= IPP_STATUS_OK_EVENTS_COMPLETE)
        return QString();
    const QString reason = QString::fromUtf8(cupsLastErrorString());
    return reason.isEmpty() ? QStringLiteral("the print server refused the job") : reason;
#else
    return QString();
#endif
}

} // namespace print

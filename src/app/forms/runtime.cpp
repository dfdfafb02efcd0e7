/*
 * Hands control to Qt's event loop for pending events and loads bitmaps from compiled-in resources
 * by number.
 */
#include "forms/runtime.h"

#include <QCoreApplication>

namespace forms {

void DoEvents()
{
    QCoreApplication::processEvents();
}

QImage LoadResPicture(int id)
{
    return QImage(QStringLiteral(":/bitmaps/%1.bmp").arg(id));
}

} // namespace forms

#include "programicon.h"

#include <QDir>
#include <QImageReader>

QIcon programIcon()
{
    // Every size the build drew is added as it is, so QIcon picks the nearest drawn size
    // instead of scaling a small one up.
    QIcon icon;
    const QDir dir(QStringLiteral(":/icons"));
    for (const QString &name :
         dir.entryList({QStringLiteral("pellmark-wizard-*.png")}, QDir::Files)) {
        const QString path = dir.filePath(name);
        icon.addFile(path, QImageReader(path).size());
    }
    return icon;
}

#include "picture/drivelist.h"

#include <QDir>
#include <QStorageInfo>

namespace picture {

DriveList::DriveList(QWidget *parent) : forms::Control<QComboBox>(parent)
{
    for (const QStorageInfo &volume : QStorageInfo::mountedVolumes()) {
        if (volume.isValid() && volume.isReady())
            addItem(volume.rootPath(), volume.rootPath());
    }
    showVolumeOf(QDir::currentPath());
    connect(this, &QComboBox::activated, this, &DriveList::Change);
}

QString DriveList::Drive() const { return currentData().toString(); }

void DriveList::showVolumeOf(const QString &path)
{
    const int i = findData(QStorageInfo(path).rootPath());
    if (i >= 0)
        setCurrentIndex(i);
}

} // namespace picture

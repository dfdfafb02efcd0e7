#pragma once
// The drive list: the mounted volumes, each opening at its root folder.

#include "forms/control.h"

#include <QComboBox>

namespace picture {

class DriveList : public forms::Control<QComboBox> {
    Q_OBJECT
public:
    explicit DriveList(QWidget *parent);

    // The root folder of the volume shown.
    QString Drive() const;
    // Shows the volume that holds the path, without raising Change.
    void showVolumeOf(const QString &path);

signals:
    // The user picked another volume.
    void Change();
};

} // namespace picture

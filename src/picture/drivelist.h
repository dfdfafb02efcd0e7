#pragma once
// The drive list: the mounted volumes, each opening at its root folder.

#include "forms/control.h"

#include <QComboBox>

namespace picture {

class DriveList : public forms::Control<QComboBox> {
    Q_OBJECT
public:
    explicit DriveList(QWidget *parent);

    // The root folder of the volume shown, in the platform's notation ("/" for the system's).
    QString Drive() const;
    // Shows the volume that holds the path, without raising Change.
    void showVolumeOf(const QString &path);

    // Volumes come and go (a memory stick); the list is read again each time it opens.
    void showPopup() override;

signals:
    // The user picked a volume (also the one already shown, which opens its root again).
    void Change();

private:
    void readVolumes();
    QString m_shownRoot;
};

} // namespace picture

#include "picture/drivelist.h"

#include <QAbstractItemView>
#include <QDir>
#include <QFileInfo>
#include <QSignalBlocker>
#include <QStorageInfo>

namespace picture {

namespace {

// Whether `path` lies on or below the folder `root`; both clean and absolute.
bool holds(const QString &root, const QString &path)
{
    if (root == QDir::rootPath())
        return true;
    return path == root || path.startsWith(root + QLatin1Char('/'));
}

} // namespace

DriveList::DriveList(QWidget *parent) : forms::Control<QComboBox>(parent)
{
    readVolumes();
    showVolumeOf(QDir::currentPath());
    connect(this, &QComboBox::activated, this, [this] {
        m_shownRoot = currentData().toString();
        emit Change();
    });
}

QString DriveList::Drive() const
{
    return QDir::toNativeSeparators(currentData().toString());
}

void DriveList::readVolumes()
{
    const QSignalBlocker quiet(this);
    clear();
    for (const QStorageInfo &volume : QStorageInfo::mountedVolumes()) {
        const QString root = volume.rootPath();
        // Containers bind single files (/etc/hosts); only folders can be browsed.
        if (!volume.isValid() || !volume.isReady() || !QFileInfo(root).isDir() ||
            findData(root) >= 0)
            continue;
        const QString label =
            volume.name().isEmpty()
                ? QDir::toNativeSeparators(root)
                : QStringLiteral("%1 [%2]").arg(QDir::toNativeSeparators(root), volume.name());
        addItem(label, root);
    }
    const int shown = findData(m_shownRoot);
    setCurrentIndex(shown >= 0 ? shown : (count() > 0 ? 0 : -1));
}

void DriveList::showVolumeOf(const QString &path)
{
    // The volume is the listed root that holds the path most closely: this needs no access
    // to the path itself, which may have vanished.
    const QString clean = QDir::cleanPath(QDir::fromNativeSeparators(path));
    int best = -1;
    for (int i = 0; i < count(); ++i) {
        const QString root = itemData(i).toString();
        if (holds(root, clean) && (best < 0 || root.size() > itemData(best).toString().size()))
            best = i;
    }
    if (best < 0)
        return;
    const QSignalBlocker quiet(this);
    setCurrentIndex(best);
    m_shownRoot = itemData(best).toString();
}

void DriveList::showPopup()
{
    readVolumes();
    // The box is narrow; the opened list is as wide as its longest entry.
    view()->setMinimumWidth(view()->sizeHintForColumn(0) + 2 * view()->frameWidth() + 4);
    QComboBox::showPopup();
}

} // namespace picture

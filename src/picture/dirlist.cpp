#include "picture/dirlist.h"

#include "picture/folderlisting.h"

#include <QDir>
#include <QFileInfo>
#include <QStyle>
#include <QStyledItemDelegate>

namespace picture {

namespace {

// Shifts each entry right by its depth, so ancestors form a staircase down to the open
// folder and its subfolders sit one step further in.
class IndentDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override
    {
        QStyleOptionViewItem shifted(option);
        shifted.rect.setLeft(shifted.rect.left() + indent(option, index));
        QStyledItemDelegate::paint(painter, shifted, index);
    }

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        QSize size = QStyledItemDelegate::sizeHint(option, index);
        size.rwidth() += indent(option, index);
        return size;
    }

private:
    static int indent(const QStyleOptionViewItem &option, const QModelIndex &index)
    {
        return index.data(DirList::DepthRole).toInt() * option.fontMetrics.averageCharWidth();
    }
};

// The folder and each of its ancestors, the root first.
QStringList chainOf(const QString &cleanPath)
{
    QStringList chain;
    for (QDir d(cleanPath);;) {
        chain.prepend(d.absolutePath());
        if (d.isRoot() || !d.cdUp())
            break;
    }
    return chain;
}

QString nativeClean(const QString &path)
{
    return QDir::toNativeSeparators(QDir::cleanPath(QFileInfo(path).absoluteFilePath()));
}

} // namespace

DirList::DirList(QWidget *parent) : forms::Control<QListWidget>(parent)
{
    setItemDelegate(new IndentDelegate(this));
    setSelectionMode(QAbstractItemView::SingleSelection);
    // Long names are cut at the end; the staircase stays readable.
    setTextElideMode(Qt::ElideRight);

    // The process's folder is shown even if it cannot be read: its ancestors still lead away.
    const QString start = nativeClean(QDir::currentPath());
    const FolderListing listing = listFolder(start);
    display(start, listing.folders);

    connect(this, &QListWidget::itemActivated, this, [this](QListWidgetItem *item) {
        // Opening refills the list and deletes the item; take its folder first.
        const QString folder = item->data(PathRole).toString();
        QString error;
        if (!SetPath(folder, &error))
            emit OpenFailed(error);
    });
}

bool DirList::SetPath(const QString &path, QString *error)
{
    const QString folder = nativeClean(path);
    const FolderListing listing = listFolder(folder);
    if (!listing.ok()) {
        if (error)
            *error = listing.error;
        return false;
    }
    display(folder, listing.folders);
    emit Change();
    return true;
}

void DirList::display(const QString &path, const QStringList &subfolders)
{
    m_path = path;
    clear();
    const QIcon open = style()->standardIcon(QStyle::SP_DirOpenIcon);
    const QIcon closed = style()->standardIcon(QStyle::SP_DirClosedIcon);

    const QStringList chain = chainOf(QDir::fromNativeSeparators(path));
    for (int depth = 0; depth < chain.size(); ++depth) {
        const QString folder = chain[depth];
        const QString name = QFileInfo(folder).fileName();
        auto *entry = new QListWidgetItem(
            open, name.isEmpty() ? QDir::toNativeSeparators(folder) : name, this);
        entry->setData(PathRole, QDir::toNativeSeparators(folder));
        entry->setData(DepthRole, depth);
        entry->setToolTip(QDir::toNativeSeparators(folder));
    }
    QListWidgetItem *current = item(count() - 1);

    const QDir dir(QDir::fromNativeSeparators(path));
    for (const QString &name : subfolders) {
        auto *entry = new QListWidgetItem(closed, name, this);
        entry->setData(PathRole, QDir::toNativeSeparators(dir.absoluteFilePath(name)));
        entry->setData(DepthRole, int(chain.size()));
    }
    setCurrentItem(current);
    showOpenFolder();
}

void DirList::showOpenFolder()
{
    scrollToTop();
    if (currentItem())
        scrollToItem(currentItem());
}

void DirList::resizeEvent(QResizeEvent *event)
{
    forms::Control<QListWidget>::resizeEvent(event);
    // The first folder is shown before the list has its size.
    showOpenFolder();
}

} // namespace picture

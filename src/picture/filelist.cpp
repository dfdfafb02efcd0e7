/*
 * Reads one folder through listFolder and shows the names that pass the pattern's matcher. Changes
 * of folder and of pattern both go through SetPath, which replaces the entries only after a
 * successful read. Mouse and keyboard selection are both reported through Click.
 */
#include "picture/filelist.h"

#include "picture/folderlisting.h"

#include <QDir>
#include <QFileInfo>

namespace picture {

FileList::FileList(QWidget *parent) : forms::Control<QListWidget>(parent)
{
    setSelectionMode(QAbstractItemView::SingleSelection);
    connect(this, &QListWidget::itemClicked, this, &FileList::Click);
    connect(this, &QListWidget::itemDoubleClicked, this, &FileList::DblClick);
    SetPath(QDir::currentPath());
}

void FileList::SetPattern(const QString &pattern)
{
    m_pattern = pattern;
    // The matcher has to be rebuilt before SetPath runs, since the refill filters with it.
    m_matcher = FilePattern(pattern);
    SetPath(m_path);
}

bool FileList::SetPath(const QString &path, QString *error)
{
    const QString folder =
        QDir::toNativeSeparators(QDir::cleanPath(QFileInfo(path).absoluteFilePath()));
    const FolderListing listing = listFolder(folder);
    if (!listing.ok()) {
        if (error)
            *error = listing.error;
        return false;
    }
    m_path = folder;
    clear();
    for (const QString &name : listing.files) {
        if (m_matcher.matches(name))
            addItem(name);
    }
    return true;
}

int FileList::ListIndex() const
{
    // The view makes an entry current on focus without selecting it; only a selection counts.
    const QListWidgetItem *it = currentItem();
    return it && it->isSelected() ? currentRow() : -1;
}

QString FileList::List(int index) const
{
    const QListWidgetItem *it = item(index);
    return it ? it->text() : QString();
}

void FileList::keyPressEvent(QKeyEvent *event)
{
    const int before = ListIndex();
    QListWidget::keyPressEvent(event);
    const int after = ListIndex();
    // Moving from row 2 to row 3 raises Click; a key that leaves row 2 selected, or leaves nothing
    // selected (-1), does not.
    if (after >= 0 && after != before)
        emit Click();
}

} // namespace picture

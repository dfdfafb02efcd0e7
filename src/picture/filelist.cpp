#include "picture/filelist.h"

#include <QDir>

namespace picture {

FileList::FileList(QWidget *parent) : forms::Control<QListWidget>(parent)
{
    connect(this, &QListWidget::itemClicked, this, &FileList::Click);
    connect(this, &QListWidget::itemDoubleClicked, this, &FileList::DblClick);
    SetPath(QDir::currentPath());
}

void FileList::SetPattern(const QString &pattern)
{
    m_pattern = pattern;
    SetPath(m_path);
}

bool FileList::SetPath(const QString &path, QString *error)
{
    QDir dir(path);
    if (!dir.exists() || !dir.isReadable()) {
        if (error)
            *error = tr("The folder “%1” cannot be read.").arg(QDir::toNativeSeparators(path));
        return false;
    }
    m_path = dir.absolutePath();
    clear();
    dir.setNameFilters(m_pattern.split(QLatin1Char(';'), Qt::SkipEmptyParts));
    dir.setFilter(QDir::Files);
    dir.setSorting(QDir::Name | QDir::IgnoreCase);
    addItems(dir.entryList());
    return true;
}

QString FileList::List(int index) const
{
    const QListWidgetItem *it = item(index);
    return it ? it->text() : QString();
}

} // namespace picture

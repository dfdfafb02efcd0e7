#include "picture/dirlist.h"

#include <QDir>
#include <QFileInfo>

namespace picture {

DirList::DirList(QWidget *parent) : forms::Control<QListWidget>(parent)
{
    m_path = QDir::currentPath();
    fill();
    connect(this, &QListWidget::itemActivated, this, [this](QListWidgetItem *item) {
        SetPath(item->data(Qt::UserRole).toString());
    });
}

bool DirList::SetPath(const QString &path, QString *error)
{
    const QFileInfo info(path);
    if (!info.isDir() || !info.isReadable()) {
        if (error)
            *error = tr("The folder “%1” cannot be read.").arg(QDir::toNativeSeparators(path));
        return false;
    }
    m_path = QDir::cleanPath(info.absoluteFilePath());
    fill();
    emit Change();
    return true;
}

void DirList::fill()
{
    clear();
    QDir dir(m_path);
    QStringList chain;
    for (QDir d = dir;; ) {
        chain.prepend(d.absolutePath());
        if (d.isRoot() || !d.cdUp())
            break;
    }
    for (const QString &p : chain) {
        auto *item = new QListWidgetItem(QFileInfo(p).fileName().isEmpty() ? p : QFileInfo(p).fileName(), this);
        item->setData(Qt::UserRole, p);
    }
    for (const QString &name : dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
        auto *item = new QListWidgetItem(QStringLiteral("  ") + name, this);
        item->setData(Qt::UserRole, dir.absoluteFilePath(name));
    }
}

} // namespace picture

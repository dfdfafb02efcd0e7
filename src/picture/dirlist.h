#pragma once
// The folder list: the current folder's ancestors and its subfolders; opening one changes Path.

#include "forms/control.h"

#include <QListWidget>

namespace picture {

class DirList : public forms::Control<QListWidget> {
    Q_OBJECT
public:
    explicit DirList(QWidget *parent);

    QString Path() const { return m_path; }
    // Shows the folder and raises Change inside the call; on failure nothing changes and
    // the reason is returned in error.
    bool SetPath(const QString &path, QString *error = nullptr);

signals:
    void Change();

private:
    void fill();
    QString m_path;
};

} // namespace picture

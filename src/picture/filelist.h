#pragma once
// The file list: the files of one folder that match its pattern.

#include "forms/control.h"

#include <QListWidget>

namespace picture {

class FileList : public forms::Control<QListWidget> {
    Q_OBJECT
public:
    explicit FileList(QWidget *parent);

    QString Pattern() const { return m_pattern; }
    void SetPattern(const QString &pattern);
    QString Path() const { return m_path; }
    // Lists the folder; on failure the list stays as it was and the reason is returned.
    bool SetPath(const QString &path, QString *error = nullptr);

    // The selected entry's index, -1 for none.
    int ListIndex() const { return currentRow(); }
    QString List(int index) const;

signals:
    void Click();
    void DblClick();

private:
    QString m_pattern;
    QString m_path;
};

} // namespace picture

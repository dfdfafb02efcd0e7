#pragma once
// The file list: the files of one folder whose names match its pattern.

#include "forms/control.h"
#include "picture/filepattern.h"

#include <QListWidget>

namespace picture {

class FileList : public forms::Control<QListWidget> {
    Q_OBJECT
public:
    explicit FileList(QWidget *parent);

    QString Pattern() const { return m_pattern; }
    // Lists the folder again with the new pattern.
    void SetPattern(const QString &pattern);
    QString Path() const { return m_path; }
    // Lists the folder; on failure the list stays as it was and the reason is returned.
    bool SetPath(const QString &path, QString *error = nullptr);

    // The selected entry's index, -1 for none (a fresh listing selects none).
    int ListIndex() const;
    int ListCount() const { return count(); }
    // The bare file name at the index; empty outside the list.
    QString List(int index) const;

signals:
    // A mouse click on an entry, or the keyboard moving the selection to another one.
    void Click();
    void DblClick();

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    QString m_pattern;
    FilePattern m_matcher;
    QString m_path;
};

} // namespace picture

#pragma once
// The folder list: the current folder's ancestors, each a step further in, then its
// subfolders. A click selects a folder; a double-click or Enter opens it, which changes Path.

#include "forms/control.h"

#include <QListWidget>

namespace picture {

class DirList : public forms::Control<QListWidget> {
    Q_OBJECT
public:
    // Where each entry's folder and its step of indentation are kept.
    static constexpr int PathRole = Qt::UserRole;
    static constexpr int DepthRole = Qt::UserRole + 1;

    explicit DirList(QWidget *parent);

    // The folder shown, absolute, in the platform's notation; a root ends with the separator.
    QString Path() const { return m_path; }
    // Reads the folder and shows it, raising Change inside the call. A folder that cannot be
    // read changes nothing, raises nothing and gives the reason in `error`.
    bool SetPath(const QString &path, QString *error = nullptr);

signals:
    void Change();
    // The user opened a folder that could not be read; `error` names it and the reason.
    void OpenFailed(const QString &error);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    // Scrolls so that as much as fits of the way down to the open folder shows, the folder too.
    void showOpenFolder();
    void display(const QString &path, const QStringList &subfolders);
    QString m_path;
};

} // namespace picture

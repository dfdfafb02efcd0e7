#pragma once
// Reading one folder's names for the folder and file lists.

#include <QString>
#include <QStringList>

namespace picture {

struct FolderListing {
    QStringList folders; // subfolders, sorted without regard to case
    QStringList files;   // files (or links to files), sorted the same way
    QString error;       // for the user: names the folder and the reason; empty when read
    bool ok() const { return error.isEmpty(); }
};

/// The names in the folder at `path`, leaving out hidden ones (a leading dot). A folder that
/// cannot be opened or read to its end gives an error and no names.
FolderListing listFolder(const QString &path);

/// The error text for the folder `path` and a short `reason`.
QString folderError(const QString &path, const QString &reason);

} // namespace picture

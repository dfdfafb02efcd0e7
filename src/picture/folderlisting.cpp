/*
 * Reads a folder with std::filesystem and splits its names into sorted folders and files. One
 * error code runs through opening and stepping in listFolder; a failure at either point discards
 * the names gathered so far and leaves only the text built by folderError.
 */
#include "picture/folderlisting.h"

#include <QDir>
#include <QFile>

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace picture {

namespace {

// QDir reports an unreadable folder as an empty one; std::filesystem says why it failed.
namespace fs = std::filesystem;

QString nameOf(const fs::path &p)
{
    return QFile::decodeName(QByteArray::fromStdString(p.filename().native()));
}

void sortNames(QStringList &names)
{
    // Names equal but for case fall back to the exact comparison, so their order is fixed: "A.jpg"
    // comes before "a.jpg".
    std::sort(names.begin(), names.end(), [](const QString &a, const QString &b) {
        const int folded = a.compare(b, Qt::CaseInsensitive);
        return folded != 0 ? folded < 0 : a < b;
    });
}

} // namespace

QString folderError(const QString &path, const QString &reason)
{
    QString text = QStringLiteral("Cannot open the folder “%1”: %2")
                       .arg(QDir::toNativeSeparators(path), reason);
    if (!text.endsWith(QLatin1Char('.')))
        text += QLatin1Char('.');
    return text;
}

FolderListing listFolder(const QString &path)
{
    FolderListing listing;
    std::error_code ec;
    fs::directory_iterator it(fs::path(QFile::encodeName(path).toStdString()), ec);
    // On failure increment(ec) also makes the iterator the end one, so only ec, tested after the
    // loop, tells a broken read from a finished one.
    for (; !ec && it != fs::directory_iterator(); it.increment(ec)) {
        const QString name = nameOf(it->path());
        if (name.startsWith(QLatin1Char('.')))
            continue;
        // A dangling link or an entry that vanished meanwhile is neither; it is left out.
        std::error_code typeEc;
        // Both tests follow links, so a link to a folder counts as a folder. Their own error code
        // keeps one bad entry from ending the loop.
        if (it->is_directory(typeEc))
            listing.folders << name;
        else if (it->is_regular_file(typeEc))
            listing.files << name;
    }
    if (ec) {
        listing = {};
        listing.error = folderError(path, QString::fromLocal8Bit(ec.message().c_str()));
        return listing;
    }
    sortNames(listing.folders);
    sortNames(listing.files);
    return listing;
}

} // namespace picture

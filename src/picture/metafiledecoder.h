#pragma once

#include <QImage>
#include <QString>
#include <QStringList>

namespace picture {

// Wall-clock time a metafile may take to draw before its helper process is killed.
inline constexpr int kMetafileTimeoutMs = 5000;

// The environment variable that names the helper program, overriding the search below.
inline constexpr char kMetafileHelperVariable[] = "PELLMARK_METAFILE_HELPER";

// A drawn metafile, or why there is none (a short text for the user, without the file's name).
struct DecodedMetafile {
    QImage image;
    QString reason;
};

/// Where the helper pellmark-metafile is looked for, in this order: the path in
/// PELLMARK_METAFILE_HELPER when that is set (and then nowhere else); the running program's
/// folder; the libexec folder beside it (an installed tree: bin/../libexec); the libexec folder
/// the build was configured to install into; the build folder.
QStringList metafileHelperCandidates();

/// The first of metafileHelperCandidates() that is an executable file, or an empty string.
QString findMetafileHelper();

/// Draws the metafile at `path` with the helper program `helper`, `longerSide` pixels on its
/// longer side. Waits at most `timeoutMs` and then kills the helper. Every failure (no helper,
/// a helper that crashes, is killed, runs out of time or memory, returns no picture, or reports
/// a damaged file) comes back as a `reason`. Never throws.
DecodedMetafile decodeMetafile(const QString &path, const QString &helper, int longerSide,
                               int timeoutMs);

} // namespace picture

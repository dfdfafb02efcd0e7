/*
 * Has a metafile drawn by a helper process and turns what comes back into an image or a reason for
 * the user. findMetafileHelper takes the first usable program from the candidate list, and
 * decodeMetafile runs such a program with the file and the size. The exit code decides how
 * standard output is read: as a PNG after success, as a line of text after failure.
 */
#include "picture/metafiledecoder.h"

#include "picture/metafileprotocol.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>

namespace picture {

namespace {

namespace protocol = metafileprotocol;

// A helper's own failure text is shown to the user; this keeps a confused one readable.
constexpr int kMaxReasonLength = 200;

QString helperIn(const QString &folder)
{
    return QDir::cleanPath(folder + QLatin1Char('/') + QLatin1String(protocol::kHelperName));
}

} // namespace

QStringList metafileHelperCandidates()
{
    // A path set in the environment replaces the whole search: if it is not an executable file,
    // findMetafileHelper returns an empty path instead of trying the usual folders.
    const QString chosen = qEnvironmentVariable(kMetafileHelperVariable);
    if (!chosen.isEmpty())
        return {chosen};

    QStringList candidates;
    // applicationDirPath needs an application object; without one only the fixed folders below are
    // tried.
    if (QCoreApplication::instance()) {
        const QString programFolder = QCoreApplication::applicationDirPath();
        candidates << helperIn(programFolder);
        const QString libexec = QStringLiteral(PELLMARK_LIBEXECDIR);
        // A relative folder is counted from the parent of the program's folder: "libexec" for a
        // program in /opt/x/bin leads to /opt/x/libexec.
        if (QDir::isRelativePath(libexec))
            candidates << helperIn(programFolder + QLatin1String("/../") + libexec);
    }
    candidates << helperIn(QStringLiteral(PELLMARK_INSTALL_LIBEXECDIR))
               << helperIn(QStringLiteral(PELLMARK_BUILD_DIR));
    // Works on cleaned paths, so two spellings of one folder collapse into the earlier entry and
    // the search order stays.
    candidates.removeDuplicates();
    return candidates;
}

QString findMetafileHelper()
{
    for (const QString &candidate : metafileHelperCandidates()) {
        const QFileInfo info(candidate);
        if (info.isFile() && info.isExecutable())
            return info.absoluteFilePath();
    }
    return {};
}

DecodedMetafile decodeMetafile(const QString &path, const QString &helper, int longerSide,
                               int timeoutMs)
{
    if (helper.isEmpty())
        return {{},
                QStringLiteral("The metafile decoder (%1) is not installed")
                    .arg(QLatin1String(protocol::kHelperName))};

    QProcess process;
    process.setProgram(helper);
    process.setArguments({path, QString::number(longerSide)});
    process.setStandardInputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());
    process.start(QIODevice::ReadOnly);
    if (!process.waitForStarted(timeoutMs))
        return {{},
                QStringLiteral("The metafile decoder cannot be started: %1")
                    .arg(process.errorString())};

    // The limit starts afresh here, after the wait for the start. QProcess collects the output
    // while waiting, so a PNG larger than the pipe does not block the helper. After a kill, the
    // second wait lets the process end before its QProcess is destroyed.
    if (!process.waitForFinished(timeoutMs)) {
        process.kill();
        process.waitForFinished(-1);
        return {{}, QStringLiteral("Drawing the metafile took too long")};
    }
    const QByteArray output = process.readAllStandardOutput();
    // The exit code means something only after a normal exit, so a helper ended by a signal is
    // sorted out first.
    if (process.exitStatus() == QProcess::CrashExit)
        return {{}, QStringLiteral("The metafile decoder stopped unexpectedly")};

    switch (process.exitCode()) {
    case protocol::kExitRendered: {
        const QImage image = QImage::fromData(output, "PNG");
        // Trust the helper no further than its promise about the size.
        if (image.isNull() || qMax(image.width(), image.height()) != longerSide)
            return {{}, QStringLiteral("The metafile decoder gave no picture")};
        return {image, {}};
    }
    case protocol::kExitFailed: {
        // Only the first line is kept; if it is blank, a general reason takes its place.
        const QString reason = QString::fromUtf8(output).section(QLatin1Char('\n'), 0, 0).trimmed();
        if (reason.isEmpty())
            return {{}, QStringLiteral("The metafile cannot be drawn")};
        return {{}, reason.left(kMaxReasonLength)};
    }
    // kExitUsage ends up here too, as does a code the protocol does not know.
    default:
        return {{}, QStringLiteral("The metafile decoder stopped unexpectedly")};
    }
}

} // namespace picture

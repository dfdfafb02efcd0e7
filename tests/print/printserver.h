#pragma once
// The private print server the CTest fixture runs (scripts/print-server): choosing the
// default queue, refusing jobs, and reading what each queue printed.

#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTest>

namespace printserver {

inline const QString colour = QStringLiteral("pellmark-colour");
inline const QString mono = QStringLiteral("pellmark-mono");

inline QString dir()
{
    return qEnvironmentVariable("PELLMARK_PRINT_DIR");
}

// Runs a program against the server; the output, or why it failed, for messages.
inline bool run(const QString &program, const QStringList &args, QString *output = nullptr)
{
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(program, args);
    const bool ok =
        p.waitForFinished(60000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
    if (output)
        *output = QString::fromUtf8(p.readAll()) + (ok ? QString() : p.errorString());
    return ok;
}

inline bool script(const QStringList &args, QString *output = nullptr)
{
    return run(qEnvironmentVariable("PELLMARK_PRINT_SERVER"), args, output);
}

// Why the server cannot be used, or empty when it answers.
inline QString unavailable()
{
    if (dir().isEmpty() || qEnvironmentVariable("PELLMARK_PRINT_SERVER").isEmpty())
        return QStringLiteral("PELLMARK_PRINT_DIR and PELLMARK_PRINT_SERVER are not set: run "
                              "this test through ctest, whose fixture starts the print server");
    QString out;
    if (!run(QStringLiteral("lpstat"), {QStringLiteral("-r")}, &out) ||
        !out.contains(QStringLiteral("is running")))
        return QStringLiteral("the print server in %1 does not answer: %2").arg(dir(), out);
    return QString();
}

// Makes `queue` the default printer; "none" leaves no default printer.
inline bool setDefault(const QString &queue, QString *output = nullptr)
{
    return script({QStringLiteral("default"), dir(), queue}, output);
}

inline bool accept(const QString &queue, bool on)
{
    return run(on ? QStringLiteral("cupsaccept") : QStringLiteral("cupsreject"), {queue});
}

// The PDFs a queue has written so far, oldest first.
inline QStringList pdfs(const QString &queue)
{
    QDir folder(dir() + QStringLiteral("/pdf/") + queue);
    QStringList paths;
    for (const QFileInfo &f :
         folder.entryInfoList({QStringLiteral("*.pdf")}, QDir::Files, QDir::Time | QDir::Reversed))
        paths << f.absoluteFilePath();
    return paths;
}

// The jobs the server knows of on a queue, whether done or not.
inline int jobCount(const QString &queue)
{
    QString out;
    if (!run(QStringLiteral("lpstat"),
             {QStringLiteral("-W"), QStringLiteral("all"), QStringLiteral("-o"), queue}, &out))
        return -1;
    return int(out.split(QLatin1Char('\n'), Qt::SkipEmptyParts).size());
}

// Waits until the queue has no job left to do; false after the timeout.
inline bool waitUntilIdle(const QString &queue, int timeoutMs = 60000)
{
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < timeoutMs) {
        QString out;
        if (run(QStringLiteral("lpstat"), {QStringLiteral("-o"), queue}, &out) &&
            out.trimmed().isEmpty())
            return true;
        QTest::qWait(100);
    }
    return false;
}

// The one PDF that the queue wrote since `before` was taken, once its job is done; empty
// (with the reason in `why`) when there is not exactly one.
inline QString newPdf(const QString &queue, const QStringList &before, QString *why)
{
    if (!waitUntilIdle(queue)) {
        *why = QStringLiteral("the job on %1 did not finish").arg(queue);
        return QString();
    }
    QStringList added = pdfs(queue);
    for (const QString &old : before)
        added.removeAll(old);
    if (added.size() != 1) {
        *why = QStringLiteral("%1 wrote %2 PDFs, not 1 (server log in %3/log)")
                   .arg(queue)
                   .arg(added.size())
                   .arg(dir());
        return QString();
    }
    return added.first();
}

} // namespace printserver

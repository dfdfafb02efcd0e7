// The metafile side of loading: telling metafiles apart, finding the helper process, and every
// way a helper can fail (killed, out of time, garbage, missing), shown with stand-in helpers.

#include "picture/metafiledecoder.h"
#include "picture/metafilekind.h"
#include "picture/pictureloader.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>

#include <signal.h>

using picture::MetafileKind;

// Checks three layers of metafile loading: telling the kind from a file's first bytes, running a
// helper process that turns a metafile into an image, and the loader that puts a helper's failure
// into its error text. The failure tests mostly write a small shell script into a temporary
// folder, then pass its path to decodeMetafile or name it in an environment variable. That
// variable is shared by the whole process, so it is cleared before each test and again when a
// ScopedVariable goes out of scope.
Q_DECLARE_METATYPE(picture::MetafileKind)

namespace {

QString corpusFile(const QString &name)
{
    return QDir(QStringLiteral(PELLMARK_TESTDATA)).filePath(name);
}

// Sets an environment variable for one scope.
class ScopedVariable {
public:
    // Keeps only the pointer to the name, so the name must outlive this object.
    ScopedVariable(const char *name, const QString &value) : m_name(name)
    {
        qputenv(m_name, value.toLocal8Bit());
    }
    // Unsets the variable and does not bring back an earlier value, so two nested objects for one
    // name would leave it unset after the inner one ends.
    ~ScopedVariable() { qunsetenv(m_name); }

private:
    const char *m_name;
};

// A stand-in helper: a shell script with `body`, executable, in `dir`.
QString writeHelper(const QTemporaryDir &dir, const QByteArray &body)
{
    const QString path = dir.filePath(QStringLiteral("fake-helper"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write("#!/bin/sh\n" + body + '\n') < 0)
        qFatal("cannot write the stand-in helper");
    // Closing flushes the script to disk and gives up the write handle; Linux refuses to execute a
    // file that is still open for writing.
    file.close();
    // The shell has to open the script to interpret it, so execute permission without read would
    // not be enough.
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    return path;
}

const QString kWmf = QStringLiteral("wmf-test-chart.wmf");

} // namespace

// Qt Test runs each private slot as a test, calling init() before every one; a slot with a
// matching _data slot runs once per row.
class TestMetafile : public QObject {
    Q_OBJECT

private slots:
    void init() { qunsetenv(picture::kMetafileHelperVariable); }

    void metafileKind_data()
    {
        QTest::addColumn<QByteArray>("head");
        QTest::addColumn<MetafileKind>("kind");
        // The smallest head that passes as EMF here: record type 1 in the first byte and the
        // signature in bytes 40 to 43. Changing byte 41, or keeping only 43 bytes, spoils just the
        // signature.
        QByteArray emf(44, '\0');
        emf[0] = 1;
        emf.replace(40, 4, " EMF");
        QByteArray emfWithoutSignature = emf;
        emfWithoutSignature[41] = 'X';

        // The explicit lengths matter in these rows: without them QByteArray would stop at the
        // first zero byte.
        QTest::newRow("placeable WMF")
            << QByteArray("\xD7\xCD\xC6\x9A\0\0", 6) << MetafileKind::Wmf;
        QTest::newRow("plain WMF, version 3")
            << QByteArray("\x01\x00\x09\x00\x00\x03", 6) << MetafileKind::Wmf;
        QTest::newRow("plain WMF on disk, version 1")
            << QByteArray("\x02\x00\x09\x00\x00\x01", 6) << MetafileKind::Wmf;
        // Differs from the version 3 row only in the header size, 8 instead of 9.
        QTest::newRow("WMF-like, wrong header size")
            << QByteArray("\x01\x00\x08\x00\x00\x03", 6) << MetafileKind::NotMetafile;
        QTest::newRow("EMF") << emf << MetafileKind::Emf;
        QTest::newRow("EMF without signature") << emfWithoutSignature << MetafileKind::NotMetafile;
        QTest::newRow("EMF cut before signature") << emf.left(43) << MetafileKind::NotMetafile;
        QTest::newRow("JPEG") << QByteArray("\xFF\xD8\xFF\xE0\0\x10JFIF", 10)
                              << MetafileKind::NotMetafile;
        QTest::newRow("nothing") << QByteArray() << MetafileKind::NotMetafile;
    }

    void metafileKind()
    {
        QFETCH(QByteArray, head);
        QFETCH(MetafileKind, kind);
        QCOMPARE(picture::metafileKind(head), kind);
    }

    void realFilesAreRecognised()
    {
        // An unreadable file aborts the run, because an empty head counts as NotMetafile and the
        // JPEG check would then pass without testing anything.
        const auto kindOf = [](const char *name) {
            QFile file(corpusFile(QString::fromLatin1(name)));
            if (!file.open(QIODevice::ReadOnly))
                qFatal("cannot read %s", name);
            return picture::metafileKind(file.read(picture::kMetafileSignatureBytes));
        };
        QCOMPARE(kindOf("wmf-text-fonts.wmf"), MetafileKind::Wmf); // plain header
        QCOMPARE(kindOf("wmf-test-chart.wmf"), MetafileKind::Wmf); // placeable
        QCOMPARE(kindOf("emf-plus-dual.emf"), MetafileKind::Emf);
        QCOMPARE(kindOf("jpeg-baseline.jpg"), MetafileKind::NotMetafile);
    }

    // Tests run in the build tree, away from the program's folder: the helper is found there.
    void helperIsFoundInTheBuildTree()
    {
        const QString helper = picture::findMetafileHelper();
        QVERIFY2(!helper.isEmpty(), qPrintable(picture::metafileHelperCandidates().join(u' ')));
        QCOMPARE(QFileInfo(helper).fileName(), QStringLiteral("pellmark-metafile"));
    }

    void environmentChoosesTheHelper()
    {
        QTemporaryDir dir;
        const QString fake = writeHelper(dir, "exit 0");
        const ScopedVariable chosen(picture::kMetafileHelperVariable, fake);
        // The named helper is the sole candidate: it replaces the usual places and is not just
        // tried before them.
        QCOMPARE(picture::metafileHelperCandidates(), QStringList{fake});
        QCOMPARE(picture::findMetafileHelper(), fake);
    }

    // Each way a helper can let the program down ends as a reason, quickly.
    void failingHelper_data()
    {
        QTest::addColumn<QByteArray>("script");
        QTest::addColumn<QString>("reasonPart");
        // With exec, sleep takes over the shell's process, so killing the helper leaves no
        // sleeping child behind.
        QTest::newRow("runs out of time") << QByteArray("exec sleep 30") << "took too long";
        QTest::newRow("killed") << QByteArray("kill -KILL $$") << "stopped unexpectedly";
        QTest::newRow("crashes") << QByteArray("kill -SEGV $$") << "stopped unexpectedly";
        QTest::newRow("odd exit code") << QByteArray("exit 7") << "stopped unexpectedly";
        QTest::newRow("garbage instead of PNG")
            << QByteArray("echo 'not a picture'; exit 0") << "gave no picture";
        // Exit code 1 means the helper refuses and its output holds the reason, whereas 7 counts
        // as a crash. Two lines are printed, and only the first may reach the reason.
        QTest::newRow("reports a reason")
            << QByteArray("printf 'The metafile is damaged\\nmore\\n'; exit 1")
            << "The metafile is damaged";
        QTest::newRow("reports nothing") << QByteArray("exit 1") << "cannot be drawn";
    }

    void failingHelper()
    {
        QFETCH(QByteArray, script);
        QFETCH(QString, reasonPart);
        QTemporaryDir dir;
        const QString fake = writeHelper(dir, script);
        const picture::DecodedMetafile drawn =
            picture::decodeMetafile(corpusFile(kWmf), fake, 1060, 500);
        QVERIFY(drawn.image.isNull());
        QVERIFY2(drawn.reason.contains(reasonPart), qPrintable(drawn.reason));
        QVERIFY2(!drawn.reason.contains(u'\n'), qPrintable(drawn.reason));
    }

    // A helper out of time is killed, not left behind.
    void timedOutHelperIsKilled()
    {
        QTemporaryDir dir;
        const QString pidFile = dir.filePath(QStringLiteral("pid"));
        // The shell writes its own process id, and exec keeps that id for sleep, so the file names
        // the very process that must be killed.
        const QString fake =
            writeHelper(dir, "echo $$ > '" + pidFile.toLocal8Bit() + "'; exec sleep 30");
        const picture::DecodedMetafile drawn =
            picture::decodeMetafile(corpusFile(kWmf), fake, 1060, 500);
        QVERIFY2(drawn.reason.contains(QStringLiteral("took too long")), qPrintable(drawn.reason));
        QFile pid(pidFile);
        QVERIFY(pid.open(QIODevice::ReadOnly));
        const pid_t helperPid = pid_t(pid.readAll().trimmed().toInt());
        // Unreadable text converts to 0, and kill() with 0 would address the test's own process
        // group.
        QVERIFY(helperPid > 0);
        // Signal 0 sends nothing and only asks whether the process exists. A killed child that
        // nobody has waited for still exists, so ESRCH shows that it was also reaped.
        QCOMPARE(::kill(helperPid, 0), -1);
        QCOMPARE(errno, ESRCH);
    }

    void helperOfTheWrongSizeIsRefused()
    {
        QTemporaryDir dir;
        // A real PNG, but not of the size that was asked for.
        const QString png = dir.filePath(QStringLiteral("small.png"));
        QImage small(10, 10, QImage::Format_RGB32);
        small.fill(Qt::red);
        QVERIFY(small.save(png));
        // cat ends with exit code 0 and a decodable PNG, so only the 10 x 10 size is left as
        // grounds for refusal.
        const QString fake = writeHelper(dir, "cat '" + png.toLocal8Bit() + "'");
        const picture::DecodedMetafile drawn =
            picture::decodeMetafile(corpusFile(kWmf), fake, 1060, 5000);
        QVERIFY(drawn.image.isNull());
        QVERIFY2(drawn.reason.contains(QStringLiteral("gave no picture")),
                 qPrintable(drawn.reason));
    }

    // Through the loader as the window uses it: the helper named in the environment.
    void loaderReportsAKilledHelper()
    {
        QTemporaryDir dir;
        // Declared after the folder, so the variable is unset before the script it names is
        // deleted.
        const ScopedVariable chosen(picture::kMetafileHelperVariable,
                                    writeHelper(dir, "kill -KILL $$"));
        const picture::LoadedPicture loaded = picture::loadPictureFile(corpusFile(kWmf));
        QVERIFY(!loaded.ok());
        QVERIFY(loaded.image.isNull());
        QVERIFY2(loaded.error.contains(QDir::toNativeSeparators(corpusFile(kWmf))),
                 qPrintable(loaded.error));
        QVERIFY2(loaded.error.contains(QStringLiteral("stopped unexpectedly")),
                 qPrintable(loaded.error));
        // The next load, with the real helper, works again.
        qunsetenv(picture::kMetafileHelperVariable);
        // Passes only if the helper is looked up afresh for each load and the earlier failure is
        // not remembered.
        QVERIFY(picture::loadPictureFile(corpusFile(kWmf)).ok());
    }

    void loaderReportsAMissingHelper()
    {
        // A wrong path in the variable must end in an error, not in a quiet fallback to the helper
        // in the build tree.
        const ScopedVariable chosen(picture::kMetafileHelperVariable,
                                    QStringLiteral("/nonexistent/pellmark-metafile"));
        const picture::LoadedPicture loaded =
            picture::loadPictureFile(corpusFile(QStringLiteral("emf-plus-dual.emf")));
        QVERIFY(!loaded.ok());
        QVERIFY2(loaded.error.contains(QStringLiteral("not installed")), qPrintable(loaded.error));
    }

    // The real helper on a file that is not a metafile at all, run by hand as the loader would.
    void realHelperRefusesOtherFiles()
    {
        // Calls decodeMetafile directly, since the loader would open this JPEG as an ordinary
        // picture.
        const picture::DecodedMetafile drawn =
            picture::decodeMetafile(corpusFile(QStringLiteral("jpeg-baseline.jpg")),
                                    picture::findMetafileHelper(), 1060, 5000);
        QVERIFY(drawn.image.isNull());
        QVERIFY2(drawn.reason.contains(QStringLiteral("not a metafile")), qPrintable(drawn.reason));
    }
};

// Runs with a QCoreApplication, so no display is needed.
QTEST_GUILESS_MAIN(TestMetafile)
#include "test_metafile.moc"

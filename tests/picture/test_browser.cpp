// The drive, folder and file lists of the picture chooser, on a temporary folder tree, driven
// through the real window with the mouse and the keyboard.

#include "formfixture.h"
#include "listclicks.h"
#include "picture/dirlist.h"
#include "picture/drivelist.h"
#include "picture/filelist.h"

#include <QDir>
#include <QFile>
#include <QStorageInfo>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// The volume root that holds `path`, as the drive list should show it.
QString volumeOf(const QString &path)
{
    return QStorageInfo(path).rootPath();
}

void touch(const QString &path)
{
    QFile file(path);
    QVERIFY2(file.open(QIODevice::WriteOnly), qPrintable(path));
}

// The first column of the row's rectangle that differs from the list's background: where the
// entry's icon (or its highlight) begins.
int firstPaintedColumn(const QImage &shot, const QRect &row, QRgb background)
{
    for (int x = row.left(); x <= row.right(); ++x) {
        for (int y = row.top(); y <= row.bottom(); ++y) {
            if (shot.pixel(x, y) != background)
                return x;
        }
    }
    return -1;
}

} // namespace

class TestBrowser : public QObject {
    Q_OBJECT

    QTemporaryDir m_tree;
    QString m_root;
    QString m_startFolder;

    // A fresh window whose process folder is the tree's root, on the picture page.
    std::unique_ptr<FormFixture> openChooser()
    {
        QDir::setCurrent(m_root);
        auto fixture = std::make_unique<FormFixture>();
        fixture->nextTo(3);
        return fixture;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_tree.isValid());
        m_root = QDir(m_tree.path()).canonicalPath();
        m_startFolder = QDir::currentPath();
        const QStringList files = {"a.JPG", "b.jpg", "c.Bmp", "d.txt",     "e.GIF",       "f.wmf",
                                   "g.EMF", "h.ico", "jpg",   "x.jpg.txt", ".hidden.jpg", "Z.Ico"};
        for (const QString &name : files)
            touch(m_root + "/" + name);
        QDir root(m_root);
        for (const char *folder : {"sub1", "Sub2", "looks-like.jpg", ".hiddendir"})
            QVERIFY(root.mkdir(folder));
        touch(m_root + "/sub1/inner.bmp");
        touch(m_root + "/sub1/inner.png");
        QVERIFY(root.mkdir("sub1/deep"));
    }

    void cleanupTestCase() { QDir::setCurrent(m_startFolder); }

    // The lists start on the process's folder: its ancestors, then its subfolders; and the
    // files that match the pattern in any case, nothing else.
    void listsStartOnProcessFolder()
    {
        auto f = openChooser();
        Form1 &form = *f->form;

        QCOMPARE(form.Dir1->Path(), QDir::toNativeSeparators(m_root));
        QCOMPARE(form.File1->Path(), QDir::toNativeSeparators(m_root));
        QCOMPARE(form.Drive1->Drive(), volumeOf(m_root));

        QCOMPARE(texts(form.File1), QStringList({"a.JPG", "b.jpg", "c.Bmp", "e.GIF", "f.wmf",
                                                 "g.EMF", "h.ico", "Z.Ico"}));
        QCOMPARE(form.File1->ListIndex(), -1);

        // The root, each folder on the way down, then the subfolders (hidden ones left out).
        QStringList chain = m_root.split('/', Qt::SkipEmptyParts);
        chain.prepend(QStringLiteral("/"));
        QCOMPARE(texts(form.Dir1), chain + QStringList({"looks-like.jpg", "sub1", "Sub2"}));
        QCOMPARE(form.Dir1->currentRow(), chain.size() - 1);
        QVERIFY(form.Dir1->currentItem()->isSelected());
    }

    // The staircase is visible: each ancestor starts further right than the one above it, and
    // the subfolders start further right than the open folder, all at one column.
    void folderListIndentsItsEntries()
    {
        auto f = openChooser();
        picture::DirList *dirs = f->form->Dir1;
        dirs->setCurrentRow(-1); // no highlight, so every row starts with its icon
        dirs->scrollToTop();
        const QImage shot =
            dirs->viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QRgb background = shot.pixel(shot.width() - 1, shot.height() - 1);

        QList<int> starts;
        for (int row = 0; row < dirs->count(); ++row) {
            const QRect rect = dirs->visualItemRect(dirs->item(row));
            starts << firstPaintedColumn(shot, rect, background);
        }
        const int ancestors = rowOf(dirs, "looks-like.jpg"); // the first subfolder's row
        QCOMPARE(starts.size(), dirs->count());
        for (int row = 1; row < ancestors; ++row)
            QVERIFY2(starts[row] > starts[row - 1], qPrintable(QString("ancestor %1").arg(row)));
        QVERIFY(starts[ancestors] > starts[ancestors - 1]);
        for (int row = ancestors + 1; row < starts.size(); ++row)
            QCOMPARE(starts[row], starts[ancestors]);
    }

    // A click selects a folder; a double-click opens it, and so does Enter. Opening changes
    // the path and lists the new folder's files.
    void clickSelectsDoubleClickAndEnterOpen()
    {
        auto f = openChooser();
        Form1 &form = *f->form;

        clickRow(form.Dir1, rowOf(form.Dir1, "sub1"));
        QCOMPARE(form.Dir1->Path(), QDir::toNativeSeparators(m_root));

        doubleClickRow(form.Dir1, rowOf(form.Dir1, "sub1"));
        const QString sub1 = QDir::toNativeSeparators(m_root + "/sub1");
        QCOMPARE(form.Dir1->Path(), sub1);
        QCOMPARE(form.File1->Path(), sub1);
        QCOMPARE(texts(form.File1), QStringList({"inner.bmp"}));
        QCOMPARE(texts(form.Dir1).mid(rowOf(form.Dir1, "sub1")), QStringList({"sub1", "deep"}));

        // Back up to the tree's root with the keyboard: select its entry, then Enter.
        const int rootRow = rowOf(form.Dir1, QFileInfo(m_root).fileName());
        form.Dir1->setFocus();
        form.Dir1->setCurrentRow(rootRow);
        QTest::keyClick(form.Dir1, Qt::Key_Return);
        QCOMPARE(form.Dir1->Path(), QDir::toNativeSeparators(m_root));
        QCOMPARE(rowOf(form.File1, "a.JPG"), 0);
        QVERIFY(f->dialogs->msgCalls.isEmpty());
    }

    // Picking a volume opens its root folder, not the folder last shown on it.
    void pickedVolumeOpensAtItsRoot()
    {
        auto f = openChooser();
        Form1 &form = *f->form;
        QVERIFY(form.Dir1->SetPath(m_root + "/sub1/deep"));

        const int volume = form.Drive1->findData(volumeOf(m_root));
        QVERIFY(volume >= 0);
        QVERIFY(pickFromCombo(form.Drive1, volume));

        QCOMPARE(form.Dir1->Path(), QDir::toNativeSeparators(volumeOf(m_root)));
        QCOMPARE(form.File1->Path(), form.Dir1->Path());
        QCOMPARE(form.Drive1->Drive(), volumeOf(m_root));
    }

    // A folder that can no longer be read (it vanished after the list showed it; the tests run
    // as root, who reads a folder whatever its permissions): a message that names it, and the
    // three lists still show the same folder.
    void unreadableFolderKeepsListsTogether()
    {
        auto f = openChooser();
        Form1 &form = *f->form;
        QVERIFY(QDir(m_root).mkdir("vanishing"));
        QVERIFY(form.Dir1->SetPath(m_root));
        const QStringList filesBefore = texts(form.File1);
        QVERIFY(QDir(m_root + "/vanishing").removeRecursively());

        doubleClickRow(form.Dir1, rowOf(form.Dir1, "vanishing"));

        QCOMPARE(f->dialogs->msgCalls.size(), 1);
        const MsgBoxCall &message = f->dialogs->msgCalls.first();
        QVERIFY2(message.prompt.contains(QDir::toNativeSeparators(m_root + "/vanishing")),
                 qPrintable(message.prompt));
        QCOMPARE(message.style, int(forms::MsgCritical));
        QCOMPARE(form.Dir1->Path(), QDir::toNativeSeparators(m_root));
        QCOMPARE(form.File1->Path(), QDir::toNativeSeparators(m_root));
        QCOMPARE(texts(form.File1), filesBefore);
        QCOMPARE(form.Drive1->Drive(), volumeOf(m_root));
    }

    // A volume that is gone when picked (unmounted, its folder removed): a message, and the
    // drive list goes back to the volume of the folder still shown.
    void unreadableVolumeTurnsDriveListBack()
    {
        auto f = openChooser();
        Form1 &form = *f->form;
        const QString gone = m_root + "/unmounted-stick";
        form.Drive1->addItem(gone, gone);
        form.Drive1->setFocus();
        QTest::keyClick(form.Drive1, Qt::Key_End); // picks the last entry, as a user can

        QCOMPARE(f->dialogs->msgCalls.size(), 1);
        QVERIFY2(f->dialogs->msgCalls.first().prompt.contains(gone),
                 qPrintable(f->dialogs->msgCalls.first().prompt));
        QCOMPARE(form.Dir1->Path(), QDir::toNativeSeparators(m_root));
        QCOMPARE(form.File1->Path(), QDir::toNativeSeparators(m_root));
        QCOMPARE(form.Drive1->Drive(), volumeOf(m_root));
    }
};

QTEST_MAIN(TestBrowser)
#include "test_browser.moc"

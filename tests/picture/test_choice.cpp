// Choosing the head picture on the real window: a file or a built-in picture, OK, the
// thumbnail shortcut, and loading the choice into the work area, with the failures the user
// must hear about.

#include "formfixture.h"
#include "forms/runtime.h"
#include "listclicks.h"
#include "picture/dirlist.h"
#include "picture/filelist.h"
#include "picture/pictureloader.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QtTest>

namespace {

const QString kPictures = QStringLiteral(PELLMARK_TESTDATA);
const QString kGood = QStringLiteral("bmp-24bit.bmp");
const QString kOtherGood = QStringLiteral("jpeg-baseline.jpg");
const QString kBad = QStringLiteral("damaged-jpeg-empty.jpg");

QString pathOf(const QString &name)
{
    return QDir::toNativeSeparators(kPictures + "/" + name);
}

QImage fileImage(const QString &path)
{
    const picture::LoadedPicture loaded = picture::loadPictureFile(path);
    return loaded.image;
}

QImage builtIn(int position)
{
    return forms::LoadResPicture(117 + position);
}

// A picture that no chooser action produces, standing in for a framed head.
QImage framedHead()
{
    QImage image(40, 40, QImage::Format_RGB32);
    image.fill(Qt::magenta);
    return image;
}

// The window on the picture page, browsing the shared picture folder.
struct Chooser : FormFixture {
    Chooser(const QString &folder = kPictures)
    {
        nextTo(3);
        // The folder list opened there, as a user would by double-clicks.
        QVERIFY(form->Dir1->SetPath(folder));
    }

    bool clickFile(const QString &name)
    {
        const int row = rowOf(form->File1, name);
        if (row < 0)
            return false;
        clickRow(form->File1, row);
        return true;
    }
    bool doubleClickFile(const QString &name)
    {
        const int row = rowOf(form->File1, name);
        if (row < 0)
            return false;
        doubleClickRow(form->File1, row);
        return true;
    }
    void typeComboText(const QString &text)
    {
        form->Combo1->lineEdit()->selectAll();
        QTest::keyClicks(form->Combo1->lineEdit(), text);
    }
    void ok() { click(form->Command4); }

    // Runs one step of a table row: file:NAME, dbl:NAME, builtin:I, text:TEXT or ok.
    void run(const QString &step)
    {
        const QString arg = step.section(':', 1);
        if (step.startsWith("file:"))
            QVERIFY2(clickFile(arg), qPrintable(step));
        else if (step.startsWith("dbl:"))
            QVERIFY2(doubleClickFile(arg), qPrintable(step));
        else if (step.startsWith("builtin:"))
            QVERIFY(pickFromCombo(form->Combo1, arg.toInt()));
        else if (step.startsWith("text:"))
            typeComboText(arg);
        else if (step == "ok")
            ok();
        else
            QFAIL(qPrintable("unknown step " + step));
    }

    QStringList messagePrompts() const
    {
        QStringList prompts;
        for (const MsgBoxCall &call : dialogs->msgCalls)
            prompts << call.prompt;
        return prompts;
    }
};

} // namespace

class TestChoice : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        for (const QString &name : {kGood, kOtherGood})
            QVERIFY2(!fileImage(pathOf(name)).isNull(), qPrintable(name));
        QVERIFY(fileImage(pathOf(kBad)).isNull());
        QVERIFY(!builtIn(0).isNull());
    }

    // What the user chose last is what the work area gets; a failed file neither moves on nor
    // goes unmentioned.
    void choiceDecidesWhatLoads_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("workArea");  // file:NAME, builtin:I, or empty for none
        QTest::addColumn<QString>("complaint"); // the file the messages name, or none

        QTest::newRow("file, built-in, OK: the built-in loads")
            << QStringList{"file:" + kGood, "builtin:2", "ok"} << 5 << "builtin:2"
            << "";
        QTest::newRow("built-in, file, OK: the file loads")
            << QStringList{"builtin:5", "file:" + kOtherGood, "ok"} << 5 << "file:" + kOtherGood
            << "";
        QTest::newRow("combo text back at the prompt: OK does nothing")
            << QStringList{"builtin:0", "text:Built-in images", "ok"} << 3 << ""
            << "";
        QTest::newRow("file, then the combo text edited: the file still loads")
            << QStringList{"file:" + kGood, "text:Built-in images", "ok"} << 5 << "file:" + kGood
            << "";
        QTest::newRow("double-click on a good file")
            << QStringList{"dbl:" + kGood} << 5 << "file:" + kGood << "";
        QTest::newRow("double-click on a bad file stays")
            << QStringList{"dbl:" + kBad} << 3 << "" << kBad;
        QTest::newRow("good file, then a bad one: OK is off again")
            << QStringList{"file:" + kGood, "file:" + kBad, "ok"} << 3 << "" << kBad;
    }
    void choiceDecidesWhatLoads()
    {
        QFETCH(QStringList, steps);
        QFETCH(int, page);
        QFETCH(QString, workArea);
        QFETCH(QString, complaint);

        Chooser c;
        for (const QString &step : steps)
            c.run(step);

        QCOMPARE(int(c.form->page), page);
        QCOMPARE(c.form->Frame4->Visible(), page == 3);
        QImage expected;
        if (workArea.startsWith("file:"))
            expected = fileImage(pathOf(workArea.section(':', 1)));
        else if (workArea.startsWith("builtin:"))
            expected = builtIn(workArea.section(':', 1).toInt());
        QVERIFY(c.form->Image3->Picture() == expected);

        const QStringList prompts = c.messagePrompts();
        if (complaint.isEmpty()) {
            QVERIFY2(prompts.isEmpty(), qPrintable(prompts.join('\n')));
        } else {
            QVERIFY(!prompts.isEmpty());
            for (const QString &prompt : prompts)
                QVERIFY2(prompt.contains(pathOf(complaint)), qPrintable(prompt));
            QCOMPARE(c.dialogs->msgCalls.first().style, int(forms::MsgCritical));
            QCOMPARE(c.dialogs->msgCalls.first().title, QStringLiteral("Picture not loaded"));
            QVERIFY(!c.form->Command4->Enabled());
        }
    }

    // A file that does not load leaves the thumbnail on the picture before it; the path is
    // the failed one, and only a good click enables OK again.
    void badFileKeepsThumbnail()
    {
        Chooser c;
        QVERIFY(c.clickFile(kGood));
        QVERIFY(c.form->Command4->Enabled());
        QCOMPARE(c.form->Text3->text(), pathOf(kGood));
        QVERIFY(c.form->Image4->Picture() == fileImage(pathOf(kGood)));

        QVERIFY(c.clickFile(kBad));
        QCOMPARE(c.dialogs->msgCalls.size(), 1);
        QVERIFY(c.form->Image4->Picture() == fileImage(pathOf(kGood)));
        QCOMPARE(c.form->Text3->text(), pathOf(kBad));
        QVERIFY(!c.form->Command4->Enabled());
    }

    // Moving the selection with the keyboard chooses the file it lands on, as a click does.
    void keyboardMovesChoice()
    {
        Chooser c;
        QVERIFY(c.clickFile(kGood));
        const QString next = c.form->File1->List(c.form->File1->ListIndex() + 1);
        QTest::keyClick(c.form->File1, Qt::Key_Down);
        QCOMPARE(c.form->Text3->text(), pathOf(next));
        QVERIFY(c.form->Image4->Picture() == fileImage(pathOf(next)));
        QVERIFY(c.form->Command4->Enabled());
    }

    // Entry i of the built-in list is bitmap 117 + i, shown in the thumbnail; the path is
    // emptied and OK comes on.
    void builtInPositionPicksBitmap_data()
    {
        QTest::addColumn<int>("position");
        for (int i = 0; i < 15; ++i)
            QTest::addRow("position %d", i) << i;
    }
    void builtInPositionPicksBitmap()
    {
        QFETCH(int, position);
        Chooser c;
        QVERIFY(c.clickFile(kGood));
        QVERIFY(pickFromCombo(c.form->Combo1, position));
        QCOMPARE(int(c.form->resid), 117 + position);
        QVERIFY(!builtIn(position).isNull());
        QVERIFY(c.form->Image4->Picture() == builtIn(position));
        QVERIFY(c.form->Text3->text().isEmpty());
        QVERIFY(c.form->Command4->Enabled());
    }

    // Clicks that reach the handlers with nothing selected change nothing.
    void clicksWithoutEntryDoNothing()
    {
        Chooser c;
        c.form->File1->setCurrentRow(-1);
        emit c.form->File1->Click();
        c.form->Combo1->setCurrentIndex(-1);
        emit c.form->Combo1->activated(-1);
        QCOMPARE(c.form->Text3->text(), QStringLiteral("Text3"));
        QCOMPARE(int(c.form->resid), 0);
        QVERIFY(c.form->Image4->Picture().isNull());
        QVERIFY(!c.form->Command4->Enabled());
        QVERIFY(c.dialogs->msgCalls.isEmpty());
    }

    // In a root folder the path has one separator, not two.
    void rootFolderPath()
    {
        QTemporaryFile inRoot(QDir::rootPath() + "pellmark-choice-XXXXXX.bmp");
        if (!inRoot.open())
            QSKIP("the root folder is not writable here");
        // Asking for the name gives the file its place in the folder (until then it has none).
        const QString name = QFileInfo(inRoot.fileName()).fileName();
        QFile source(pathOf(kGood));
        QVERIFY(source.open(QIODevice::ReadOnly));
        inRoot.write(source.readAll());
        inRoot.close();

        Chooser c(QDir::rootPath());
        QVERIFY(c.clickFile(name));
        QCOMPARE(c.form->Text3->text(), QDir::toNativeSeparators(QDir::rootPath() + name));
        QVERIFY(c.form->Command4->Enabled());
    }

    // A file that vanished between its click and OK, or before Back to the loading page: the
    // user is told, the work area keeps what it had, and the wizard goes on as usual.
    void vanishedFileOnLoad()
    {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QString copy = QDir::toNativeSeparators(folder.path() + "/head.bmp");
        QVERIFY(QFile::copy(pathOf(kGood), copy));

        Chooser c(folder.path());
        QVERIFY(c.clickFile("head.bmp"));
        QVERIFY(QFile::remove(copy));
        c.ok();

        QCOMPARE(int(c.form->page), 5);
        QVERIFY(c.form->Image3->Picture().isNull());
        QCOMPARE(c.dialogs->msgCalls.size(), 1);
        QVERIFY2(c.dialogs->msgCalls.first().prompt.contains(copy),
                 qPrintable(c.dialogs->msgCalls.first().prompt));

        c.form->Image3->SetPicture(framedHead());
        c.back();
        QCOMPARE(int(c.form->page), 4);
        QVERIFY(c.form->Image3->Picture() == framedHead());
        QCOMPARE(c.dialogs->msgCalls.size(), 2);
    }

    // Back from the framing page loads the chosen picture again, undoing a crop; for a file
    // and for a built-in picture.
    void backFromFramingReloads_data()
    {
        QTest::addColumn<QString>("choice");
        QTest::newRow("file") << "file:" + kGood;
        QTest::newRow("built-in") << QStringLiteral("builtin:7");
    }
    void backFromFramingReloads()
    {
        QFETCH(QString, choice);
        Chooser c;
        c.run(choice);
        c.ok();
        QCOMPARE(int(c.form->page), 5);
        const QImage chosen = c.form->Image3->Picture();
        QVERIFY(!chosen.isNull());

        c.form->Image3->SetPicture(framedHead()); // what a crop leaves
        c.back();
        QCOMPARE(int(c.form->page), 4);
        QVERIFY(c.form->Image3->Picture() == chosen);
        QVERIFY(c.form->Image3->Visible());
    }

    // The thumbnail leads straight to the framing page only after a framing, and only once.
    void thumbnailShortcut()
    {
        Chooser c;
        QVERIFY(pickFromCombo(c.form->Combo1, 3));
        c.click(c.form->Image4);
        QCOMPARE(int(c.form->page), 3); // nothing framed yet

        c.ok();
        QCOMPARE(int(c.form->page), 5);
        // A completed framing leaves the framed head in the thumbnail and arms the shortcut.
        c.form->Image4->SetPicture(framedHead());
        c.form->cropped = -1;
        c.back();
        c.back();
        QCOMPARE(int(c.form->page), 3);
        c.form->Picture2->surface().PaintPicture(framedHead(), 0, 0, 10, 10); // an old page

        c.click(c.form->Image4);
        QCOMPARE(int(c.form->page), 5);
        QCOMPARE(int(c.form->cropped), 0);
        QVERIFY(c.form->Image3->Picture() == framedHead());
        QVERIFY(c.form->Image3->Visible());
        QVERIFY(!c.form->Frame4->Visible());
        QCOMPARE(QColor(c.form->Picture2->Image().pixel(1, 1)), QColor(Qt::white)); // cleared

        c.back();
        c.back();
        QCOMPARE(int(c.form->page), 3);
        c.click(c.form->Image4);
        QCOMPARE(int(c.form->page), 3); // used up
    }
};

QTEST_MAIN(TestChoice)
#include "test_choice.moc"

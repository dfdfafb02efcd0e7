// The zone value editor: clicking a zone's item opens the dialog, the answer becomes its score.
#include "designui.h"
#include "formfixture.h"

#include <QApplication>
#include <QInputDialog>
#include <QTimer>

#include <algorithm>

class ZoneValueEditorTest : public QObject {
    Q_OBJECT
private slots:
    void answers_data();
    void answers();
    void dialogRequestAndReopening();
    void keyboardSelectionOpensTheDialog();
    void scoresAreKeptPerZoneCount();
    void realDialogOpensOncePerClick();
};

namespace {

void copyScores(const Form1 &w, std::int16_t out[8][8])
{
    std::copy(&w.zval[0][0], &w.zval[0][0] + 64, &out[0][0]);
}

// Only element (row, k) may differ from the saved table.
bool onlyChanged(const Form1 &w, const std::int16_t before[8][8], int row, int k)
{
    for (int n = 0; n < 8; ++n)
        for (int i = 0; i < 8; ++i)
            if ((n != row || i != k) && w.zval[n][i] != before[n][i])
                return false;
    return true;
}

} // namespace

void ZoneValueEditorTest::answers_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<int>("score"); // zone 3 of 4 starts at 50
    QTest::addColumn<bool>("refilled");
    QTest::newRow("Cancel or an empty field") << "" << 50 << false;
    QTest::newRow("the default unchanged") << "50" << 50 << true;
    QTest::newRow("0") << "0" << 0 << true;
    QTest::newRow("9999") << "9999" << 9999 << true;
    QTest::newRow("10000") << "10000" << 50 << true;
    QTest::newRow("-1") << "-1" << 50 << true;
    QTest::newRow("12.7") << "12.7" << 12 << true;
    QTest::newRow("9999 with a fraction") << "9999.5" << 9999 << true;
    QTest::newRow("0.5") << "0.5" << 0 << true;
    QTest::newRow("blanks around a number") << "  75  " << 75 << true;
    QTest::newRow("blanks only") << "   " << 50 << true;
    QTest::newRow("letters") << "abc" << 50 << true;
    QTest::newRow("digits followed by letters") << "12abc" << 50 << true;
}

void ZoneValueEditorTest::answers()
{
    QFETCH(QString, answer);
    QFETCH(int, score);
    QFETCH(bool, refilled);

    FormFixture f;
    f.nextTo(2);
    Form1 &w = *f.form;
    std::int16_t before[8][8];
    copyScores(w, before);
    f.dialogs->inputAnswers = {answer};

    clickItem(w.List1, 2);

    QCOMPARE(f.dialogs->inputCalls.size(), 1);
    QCOMPARE(int(w.zval[3][2]), score);
    QVERIFY(onlyChanged(w, before, 3, 2));
    QVERIFY(f.dialogs->msgCalls.isEmpty());
    if (refilled) {
        QCOMPARE(itemTexts(w.List1), refillItems({100, 75, score, 25}));
        QVERIFY(w.List1->selectedItems().isEmpty());
        // Only the zone-count selector writes Text2.
        QCOMPARE(w.Text2->text(), QStringLiteral("4"));
    } else {
        QCOMPARE(itemTexts(w.List1), kDesignTimeItems);
        QCOMPARE(w.List1->selectedItems(), QList<QListWidgetItem *>{w.List1->item(2)});
    }
}

void ZoneValueEditorTest::dialogRequestAndReopening()
{
    FormFixture f;
    f.nextTo(2);
    Form1 &w = *f.form;
    // The position comes from where the window is now, not where it opened.
    w.move(200, 100);
    QTRY_COMPARE(w.frameGeometry().topLeft(), QPoint(200, 100));
    f.dialogs->inputAnswers = {QStringLiteral("12")};

    clickItem(w.List1, 2);
    QCOMPARE(f.dialogs->inputCalls.size(), 1);
    const InputBoxCall call = f.dialogs->inputCalls.first();
    QCOMPARE(call.prompt, QStringLiteral("Enter value (0-9999)"));
    QCOMPARE(call.title, QStringLiteral("Edit Value for Zone 3"));
    QCOMPARE(call.defaultText, QStringLiteral("50"));
    QCOMPARE(call.xTwips, 200 * w.tppx + 300);
    QCOMPARE(call.yTwips, 100 * w.tppy + 300);

    // After the refill nothing is selected, so the same item opens the dialog again, now
    // with the stored score; Cancel then leaves everything as it was.
    clickItem(w.List1, 2);
    QCOMPARE(f.dialogs->inputCalls.size(), 2);
    QCOMPARE(f.dialogs->inputCalls[1].title, QStringLiteral("Edit Value for Zone 3"));
    QCOMPARE(f.dialogs->inputCalls[1].defaultText, QStringLiteral("12"));
    QCOMPARE(int(w.zval[3][2]), 12);
    QCOMPARE(itemTexts(w.List1), refillItems({100, 75, 12, 25}));

    // The item stays selected after Cancel: clicking it again is no new choice.
    clickItem(w.List1, 2);
    QCOMPARE(f.dialogs->inputCalls.size(), 2);
    clickItem(w.List1, 0);
    QCOMPARE(f.dialogs->inputCalls.size(), 3);
    QCOMPARE(f.dialogs->inputCalls[2].title, QStringLiteral("Edit Value for Zone 1"));
    QCOMPARE(f.dialogs->inputCalls[2].defaultText, QStringLiteral("100"));
}

void ZoneValueEditorTest::keyboardSelectionOpensTheDialog()
{
    FormFixture f;
    f.nextTo(2);
    Form1 &w = *f.form;
    w.List1->setFocus();
    QTRY_VERIFY(w.List1->hasFocus());
    // Focus alone makes an item current but selects none, and opens nothing.
    QVERIFY(f.dialogs->inputCalls.isEmpty());
    w.List1->setCurrentRow(1, QItemSelectionModel::NoUpdate);
    f.dialogs->inputAnswers = {QStringLiteral("7")};

    QTest::keyClick(w.List1, Qt::Key_Down);

    QCOMPARE(f.dialogs->inputCalls.size(), 1);
    QCOMPARE(f.dialogs->inputCalls.first().title, QStringLiteral("Edit Value for Zone 3"));
    QCOMPARE(int(w.zval[3][2]), 7);
}

void ZoneValueEditorTest::scoresAreKeptPerZoneCount()
{
    FormFixture f;
    f.nextTo(2);
    Form1 &w = *f.form;
    f.dialogs->inputAnswers = {QStringLiteral("12")};
    clickItem(w.List1, 2);
    QCOMPARE(itemTexts(w.List1), refillItems({100, 75, 12, 25}));

    f.back(); // page 1, where the zone count can change
    clickArrow(w.VScroll2, QStyle::SC_ScrollBarSubLine);
    QCOMPARE(itemTexts(w.List1), refillItems({100, 80, 60, 40, 20, 10}));
    QCOMPARE(int(w.zval[5][2]), 60);

    clickArrow(w.VScroll2, QStyle::SC_ScrollBarAddLine);
    QCOMPARE(itemTexts(w.List1), refillItems({100, 75, 12, 25}));

    f.next(); // page 2: the edited score is the dialog's default again
    clickItem(w.List1, 2);
    QCOMPARE(f.dialogs->inputCalls.size(), 2);
    QCOMPARE(f.dialogs->inputCalls[1].defaultText, QStringLiteral("12"));
}

namespace {

// The program's real dialog, answered by typing into it once it shows.
class TypingQtDialogs : public forms::QtDialogs {
public:
    QString typed;
    int calls = 0;

    QString InputBox(QWidget *owner, const QString &prompt, const QString &title,
                     const QString &defaultText, float xTwips, float yTwips) override
    {
        ++calls;
        QTimer::singleShot(0, [this] {
            auto *dialog = qobject_cast<QInputDialog *>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            dialog->setTextValue(typed);
            dialog->accept();
        });
        return forms::QtDialogs::InputBox(owner, prompt, title, defaultText, xTwips, yTwips);
    }
};

} // namespace

void ZoneValueEditorTest::realDialogOpensOncePerClick()
{
    // When the real dialog closes, the focus returns to the refilled list; that must not
    // count as a new choice.
    auto dialogs = std::make_shared<TypingQtDialogs>();
    dialogs->typed = QStringLiteral("33");
    Form1::Services services;
    services.dialogs = dialogs;
    FormFixture f(services);
    f.nextTo(2);
    Form1 &w = *f.form;

    clickItem(w.List1, 2);
    QTest::qWait(100);

    QCOMPARE(dialogs->calls, 1);
    QCOMPARE(int(w.zval[3][2]), 33);
    QCOMPARE(itemTexts(w.List1), refillItems({100, 75, 33, 25}));
    QVERIFY(w.List1->selectedItems().isEmpty());
}

QTEST_MAIN(ZoneValueEditorTest)
#include "test_zonevalueeditor.moc"

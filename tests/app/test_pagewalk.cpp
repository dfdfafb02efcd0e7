// The page walk through the real window: start-up, Next/Back transitions, what each page shows.
#include "formfixture.h"

#include "forms/runtime.h"
#include "forms/units.h"

#include <QTimer>
#include <QtTest>

namespace {

// Label2's caption is compared with these texts in full, so a changed word or a lost double space
// fails each row that names the text.
const QString kWelcome = QStringLiteral(
    "Welcome to the Pellmark Wizard.  This wizard will guide you through a process for designing "
    "and printing out a shooting target from your own 'head' images.  Click Next to go on.");
const QString kSize = QStringLiteral(
    "Use the vertical scrollbars under 'Size' to select the size of the bullseye image in "
    "inches.  The white space represents one letter size sheet of paper.  Click Next to "
    "continue.");
const QString kZoneCount = QStringLiteral(
    "Use the vertical scrollbars under 'Zones' to select the number of target zones there are in "
    "your target.  Click Next to continue.");
const QString kZoneValues = QStringLiteral(
    "Edit the zone values by clicking on items in the list box in the Zone frame.  A dialog will "
    "appear to allow you to change the values.  Repeat with all zones you wish to modify.  Click "
    "Next when all the zone values you wish to modify have been edited.");
// Expected on page 3 and again on page 4, which leaves the caption as it finds it.
const QString kPicture = QStringLiteral(
    "Select an image of a head using the dialog above.  Alternately you can select a built-in "
    "image using the combination list box above the directory list.  Click OK once the image is "
    "selected.");
const QString kFraming = QStringLiteral(
    "Click on the target zone (between the eyes) and hold the mouse button down.  Move the mouse "
    "diagonally in any direction.  A circle will follow your mouse movement.  Release the mouse "
    "when the head best fits within the circle.  Use Back once if you need to restart the target "
    "selection process.  Back twice to load a different file.  Click Next to continue.");
const QString kPreview = QStringLiteral(
    "A preview is displayed above. Click Next to draw in the zones.  Click print to print this as "
    "is to the printer.");
// Expected on pages 7, 8 and 9, as the last two bring no caption of their own.
const QString kZonesDrawn = QStringLiteral(
    "Above is a coarse preview of the target.  Click Print to print the target to your default "
    "printer or Back to change your selections.");

// How a control looks to the user: hidden, greyed (shown but disabled here or by its frame),
// or shown.
QString look(const QWidget *w)
{
    // isVisible() is false when a parent is hidden too, so a control inside a hidden frame counts
    // as hidden whatever its own setting.
    if (!w->isVisible())
        return QStringLiteral("hidden");
    // isEnabled() takes the parents into account, which is how a control greyed only by its frame
    // is noticed.
    return w->isEnabled() ? QStringLiteral("shown") : QStringLiteral("greyed");
}

// A button: hidden, on or off.
QString button(const CommandButton *b)
{
    if (!b->isVisible())
        return QStringLiteral("hidden");
    // Unlike look(), this reads the button's own Enabled setting and ignores its parents.
    return b->Enabled() ? QStringLiteral("on") : QStringLiteral("off");
}

// Pick a built-in picture and press OK, as a user does on the picture page.
void chooseBuiltInAndOk(FormFixture &f)
{
    // Setting the index from code does not make Qt emit activated(), which is kept for a user's
    // choice, so the next line emits it by hand.
    f.form->Combo1->setCurrentIndex(1);
    emit f.form->Combo1->activated(1);
    FormFixture::click(f.form->Command4);
}

} // namespace

// Each test builds its own FormFixture and so starts from a fresh window on page -1; no test
// relies on another having run.
class TestPageWalk : public QObject {
    Q_OBJECT
private slots:
    void startUpState();
    void windowShape();
    // Not a test itself: QtTest finds it by the _data suffix and runs transitions() once for each
    // row it adds.
    void transitions_data();
    void transitions();
    void forwardWalkNetView();
    void waysBackLeaveTheirState();
    void previewShowsHourglassWhileComposing();
};

void TestPageWalk::startUpState()
{
    FormFixture f;
    Form1 &w = *f.form;
    QCOMPARE(w.page, std::int16_t(-1));
    QCOMPARE(w.Label2->Caption(), kWelcome);
    QVERIFY(w.Command1->Enabled());
    QVERIFY(!w.Command2->Enabled());
    QVERIFY(!w.Frame1->isVisible());
    QVERIFY(!w.Frame2->isVisible());
    QVERIFY(!w.Command3->isVisible());
    QVERIFY(w.Image3->isVisible());
    QCOMPARE(w.cropped, std::int16_t(0));
    QCOMPARE(w.dragging, std::int16_t(0));
    QCOMPARE(w.tppx, forms::screenTwipsPerPixel().x);
    QCOMPARE(w.tppy, forms::screenTwipsPerPixel().y);
    // The icons are in place before their frames first show.
    QVERIFY(!w.Image1->Picture().isNull());
    // The null check above comes first because two missing pictures would compare equal and pass.
    QCOMPARE(w.Image1->Picture(), forms::LoadResPicture(111));
    QVERIFY(!w.Image2->Picture().isNull());
    QCOMPARE(w.Image2->Picture(), forms::LoadResPicture(104));
    // Picture1 comes first in the tab order but is hidden, so Next has the focus.
    QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget *>(w.Command1));
    QCOMPARE(w.Combo1->currentText(), QStringLiteral("Built-in images"));
    QCOMPARE(w.Combo1->count(), 15);
    QCOMPARE(w.Combo1->itemText(14), QStringLiteral("Just white space"));
    // The four items agree with the zone count of 4 expected in Text2 below; item 3 is zone 4,
    // since rows count from 0.
    QCOMPARE(w.List1->count(), 4);
    QCOMPARE(w.List1->item(0)->text(), QStringLiteral("1           100"));
    QCOMPARE(w.List1->item(3)->text(), QStringLiteral("4           25"));
    QCOMPARE(w.Text1->text(), QStringLiteral("6"));
    QCOMPARE(w.Text2->text(), QStringLiteral("4"));
    QVERIFY(w.Text1->isReadOnly() && w.Text2->isReadOnly());
}

void TestPageWalk::windowShape()
{
    FormFixture f;
    Form1 &w = *f.form;
    QCOMPARE(w.windowTitle(), QStringLiteral("The Pellmark Wizard 1.0"));
    // windowType() leaves out the hint flags, so the missing minimize and maximize buttons are
    // checked on their own.
    QCOMPARE(w.windowType(), Qt::Tool);
    QVERIFY(!(w.windowFlags() & Qt::WindowMinimizeButtonHint));
    QVERIFY(!(w.windowFlags() & Qt::WindowMaximizeButtonHint));
    const forms::TwipsPerPixel tpp = forms::screenTwipsPerPixel();
    // At 15 twips per pixel this is 388 x 387 pixels.
    QCOMPARE(w.size(), QSize(qRound(5820 / tpp.x), qRound(5805 / tpp.y)));
    // The list box lies over its header label, which it covers whenever both show.
    const QObjectList stack = w.Frame2->children();
    // children() runs from bottom to top, so a higher index means the widget is painted over its
    // siblings.
    QVERIFY(stack.indexOf(w.List1) > stack.indexOf(w.Label1));
    QVERIFY(w.List1->geometry().contains(w.Label1->geometry()));
    // The drawn controls on the window, bottom first: the shape, the work area, the mask.
    const QObjectList windowStack = w.children();
    QVERIFY(windowStack.indexOf(w.Shape2) < windowStack.indexOf(w.Image3));
    QVERIFY(windowStack.indexOf(w.Image3) < windowStack.indexOf(w.Image5));
    QVERIFY(windowStack.indexOf(w.Image5) < windowStack.indexOf(w.Picture3));

    // Widening uncovers the page surface on the right; nothing moves.
    const QRect next = w.Command1->geometry();
    // At 15 twips per pixel the window grows from 388 to 433 pixels, while Picture2 starts at 400.
    // It was outside the window before and now shows a strip 33 pixels wide.
    w.resize(qRound(6500 / tpp.x), w.height());
    QTRY_VERIFY(w.Picture2->isVisible());
    QCOMPARE(w.Picture2->x(), qRound(6000 / tpp.x));
    QVERIFY(w.rect().intersects(w.Picture2->geometry()));
    QCOMPARE(w.Command1->geometry(), next);
}

// Each row gives a starting page, the button used, the page it must lead to and the full caption
// there. The caption is part of the rule: pages that set none must keep the one left by the page
// before, so the expected text does not always belong to the page reached.
void TestPageWalk::transitions_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<QString>("action");
    QTest::addColumn<int>("to");
    QTest::addColumn<QString>("text");

    QTest::newRow("-1 Next") << -1 << "Next" << 0 << kSize;
    QTest::newRow("-1 Back stays") << -1 << "Back" << -1 << kWelcome;
    QTest::newRow("0 Next") << 0 << "Next" << 1 << kZoneCount;
    QTest::newRow("0 Back stays") << 0 << "Back" << 0 << kSize;
    QTest::newRow("1 Next") << 1 << "Next" << 2 << kZoneValues;
    QTest::newRow("1 Back") << 1 << "Back" << 0 << kSize;
    QTest::newRow("2 Next") << 2 << "Next" << 3 << kPicture;
    QTest::newRow("2 Back") << 2 << "Back" << 1 << kZoneCount;
    QTest::newRow("3 Next") << 3 << "Next" << 4 << kPicture;
    QTest::newRow("3 Back") << 3 << "Back" << 2 << kZoneValues;
    QTest::newRow("4 Next") << 4 << "Next" << 5 << kFraming;
    QTest::newRow("4 Back") << 4 << "Back" << 3 << kPicture;
    QTest::newRow("5 Next") << 5 << "Next" << 6 << kPreview;
    // Going back to page 4 does not restore the picture text, so the caption still describes
    // framing although the page has changed.
    QTest::newRow("5 Back keeps framing text") << 5 << "Back" << 4 << kFraming;
    QTest::newRow("6 Next") << 6 << "Next" << 7 << kZonesDrawn;
    // From page 6 on, Back does not step to the page before but returns to the picture page, so
    // pages 4 and 5 are passed over.
    QTest::newRow("6 Back") << 6 << "Back" << 3 << kPicture;
    QTest::newRow("7 Next no layout") << 7 << "Next" << 8 << kZonesDrawn;
    QTest::newRow("7 Back") << 7 << "Back" << 3 << kPicture;
    QTest::newRow("8 Next no layout") << 8 << "Next" << 9 << kZonesDrawn;
    QTest::newRow("8 Back") << 8 << "Back" << 3 << kPicture;
    // Page 9 is the upper end, as -1 is the lower: Next leaves the number alone instead of
    // counting on.
    QTest::newRow("9 Next stays") << 9 << "Next" << 9 << kZonesDrawn;
    QTest::newRow("9 Back") << 9 << "Back" << 3 << kPicture;
}

void TestPageWalk::transitions()
{
    QFETCH(int, from);
    QFETCH(QString, action);
    QFETCH(int, to);
    QFETCH(QString, text);

    FormFixture f;
    Form1 &w = *f.form;
    // Pages up to 3 are reached with the buttons; later ones by laying them out in sequence.
    f.nextTo(std::min(from, 3));
    // For a start on page 7 this lays out 4, 5, 6 and 7 in turn. Jumping straight to the last one
    // would miss what earlier pages leave behind, such as the caption that pages 8 and 9 keep from
    // page 7. For starts up to 3 the loop does nothing.
    for (int p = 4; p <= from; ++p) {
        w.page = std::int16_t(p);
        w.order();
    }
    QCOMPARE(int(w.page), from);

    CommandButton *b = action == QLatin1String("Next") ? w.Command1 : w.Command2;
    // A disabled button swallows mouse clicks, so a click would prove nothing about the page rule.
    // Where the button is off, as Back is on page -1, the handler is called directly instead.
    if (b->Enabled()) {
        FormFixture::click(b);
    } else if (action == QLatin1String("Next")) {
        w.Command1_Click(); // the rule itself, for the pages where the button is off
    } else {
        w.Command2_Click();
    }
    QCOMPARE(int(w.page), to);
    QCOMPARE(w.Label2->Caption(), text);
}

// Walks one window forward and compares the combined effect of all layouts so far, not of a single
// page. The rows therefore have to stay in page order, since each one starts from the state the
// row before it left.
void TestPageWalk::forwardWalkNetView()
{
    struct Row {
        int page;
        const char *frame1, *frame2, *vscroll2, *list1, *frame4, *image3, *image5;
        const char *next, *back, *print;
    };
    // There is no row for page 4 because pressing OK runs straight through it. A frame whose page
    // has passed is greyed rather than hidden, and from page 3 on the greyed Frame2 greys VScroll2
    // and List1 with it.
    const Row rows[] = {
        {-1, "hidden", "hidden", "hidden", "hidden", "hidden", "shown", "hidden", "on", "off",
         "hidden"},
        {0, "shown", "hidden", "hidden", "hidden", "hidden", "shown", "hidden", "on", "off",
         "hidden"},
        {1, "greyed", "shown", "shown", "hidden", "hidden", "shown", "hidden", "on", "on",
         "hidden"},
        {2, "greyed", "shown", "greyed", "shown", "hidden", "shown", "hidden", "on", "on",
         "hidden"},
        {3, "greyed", "greyed", "greyed", "greyed", "shown", "hidden", "hidden", "off", "on",
         "hidden"},
        {5, "greyed", "greyed", "greyed", "greyed", "hidden", "shown", "shown", "on", "on",
         "hidden"},
        {6, "greyed", "greyed", "greyed", "greyed", "hidden", "shown", "hidden", "on", "on", "on"},
        {7, "greyed", "greyed", "greyed", "greyed", "hidden", "shown", "hidden", "off", "on", "on"},
    };
    FormFixture f;
    Form1 &w = *f.form;
    for (const Row &row : rows) {
        // Next is off on page 3, so the way forward is to choose a picture and press OK. The first
        // row, page -1, needs no step at all.
        if (row.page == 5)
            chooseBuiltInAndOk(f); // OK passes through page 4 to page 5
        else if (row.page > -1)
            f.next();
        // Every check in the loop sits on the same few lines for all rows, so the page number in
        // the message is what tells which row failed.
        const QByteArray where = "page " + QByteArray::number(row.page);
        QVERIFY2(int(w.page) == row.page, where);
        QVERIFY2(look(w.Frame1) == row.frame1, where);
        QVERIFY2(look(w.Frame2) == row.frame2, where);
        QVERIFY2(look(w.VScroll2) == row.vscroll2, where);
        QVERIFY2(look(w.List1) == row.list1, where);
        QVERIFY2(look(w.Frame4) == row.frame4, where);
        QVERIFY2(look(w.Image3) == row.image3, where);
        QVERIFY2(look(w.Image5) == row.image5, where);
        QVERIFY2(button(w.Command1) == row.next, where);
        QVERIFY2(button(w.Command2) == row.back, where);
        QVERIFY2(button(w.Command3) == row.print, where);
        // The work area has its full width for framing here; the preview pages below expect it
        // narrower and further to the right.
        if (row.page == 5) {
            QCOMPARE(w.Image3->Left(), 120.0f);
            QCOMPARE(w.Image3->Width(), 3975.0f);
        }
        // Composing the page sets only Image3's width and left edge, so top and height are checked
        // to show that they still hold their values.
        if (row.page >= 6) {
            QCOMPARE(w.Image3->Left(), 397.0f);
            QCOMPARE(w.Image3->Width(), 3180.0f);
            QCOMPARE(w.Image3->Top(), 240.0f);
            QCOMPARE(w.Image3->Height(), 3975.0f);
        }
    }
}

// Back does not undo everything a page did. These checks pin down what is left over, using
// Visible() for a control's own setting and look() for what the user sees.
void TestPageWalk::waysBackLeaveTheirState()
{
    FormFixture f;
    Form1 &w = *f.form;
    f.nextTo(3);
    f.back(); // 3 -> 2: the chooser stays visible but greyed, the work area hidden
    QCOMPARE(int(w.page), 2);
    QVERIFY(w.Frame4->Visible());
    QCOMPARE(look(w.Frame4), QStringLiteral("greyed"));
    QVERIFY(!w.Image3->Visible());
    f.back();
    f.back(); // 2 -> 1 -> 0: the zone list and its header stay visible
    QCOMPARE(int(w.page), 0);
    QVERIFY(w.List1->Visible());
    QVERIFY(w.Label1->Visible());
    QCOMPARE(w.Label1->Caption(), QStringLiteral("Zone   Value"));

    // Back from the preview pages lands on the picture page with Print still there.
    for (int from : {6, 7}) {
        // The second pass starts on page 2, where the first one ended, so it also shows that the
        // whole path can be walked again in the same window.
        f.nextTo(3);
        chooseBuiltInAndOk(f);
        f.next();
        if (from == 7)
            f.next();
        QCOMPARE(int(w.page), from);
        f.back();
        QCOMPARE(int(w.page), 3);
        QCOMPARE(button(w.Command3), QStringLiteral("on"));
        // These are the preview's values, not the 120 and 3975 of page 5: returning to the picture
        // page does not put the work area back.
        QCOMPARE(w.Image3->Left(), 397.0f);
        QCOMPARE(w.Image3->Width(), 3180.0f);
        f.back(); // to page 2, which resets the thumbnail shortcut
        QCOMPARE(w.cropped, std::int16_t(0));
    }
}

void TestPageWalk::previewShowsHourglassWhileComposing()
{
    FormFixture f;
    Form1 &w = *f.form;
    f.nextTo(3);
    chooseBuiltInAndOk(f);
    QCOMPARE(int(w.page), 5);
    // The one yield before the composition runs this, so it sees what the user sees then.
    int pointer = -1;
    // All three start with values the checks below reject, so the test fails if the timer never
    // fires during the step.
    bool nextOn = true, backOn = true;
    // A zero timer fires as soon as events are next processed. It must be set before next(),
    // because the composition runs inside that call and there is no other moment to look in.
    QTimer::singleShot(0, &w, [&] {
        pointer = w.MousePointer();
        nextOn = w.Command1->Enabled();
        backOn = w.Command2->Enabled();
    });
    f.next();
    QCOMPARE(pointer, int(forms::PointerHourglass));
    QVERIFY(!nextOn);
    QVERIFY(!backOn);
    // Once next() has returned, the pointer and all three buttons must be usable again, or the
    // user would be stuck on the preview page.
    QCOMPARE(w.MousePointer(), int(forms::PointerDefault));
    QVERIFY(w.Command1->Enabled() && w.Command2->Enabled() && w.Command3->Enabled());
    // Composing loads the head into Picture1, so a null picture here shows that it was emptied
    // again afterwards.
    QVERIFY(w.Picture1->Picture().isNull());
}

// The macro's main creates the QApplication that the widgets need. The .moc include after it is
// required because the Q_OBJECT class is declared in a .cpp file.
QTEST_MAIN(TestPageWalk)
#include "test_pagewalk.moc"

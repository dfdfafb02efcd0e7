// The Print button end to end: the real window prints through Qt on the default printer of a
// private CUPS server, whose cups-pdf queues write the paper as PDF files that we measure.
// pellmark-colour prints colour on a sheet it reaches to the edges; pellmark-mono cannot print
// colour and has the margins of an office printer (1/4 inch at the sides, 1/2 inch at the top
// and bottom), so that a page placed on the sheet rather than the drawing area shows.

#include "formfixture.h"
#include "pdfpage.h"
#include "quadrants.h"
#include "printserver.h"

#include "forms/runtime.h"

#include <QPainter>
#include <QTimer>
#include <QtTest>

namespace {

using namespace quadrants;

const QString question = QStringLiteral(
    "Your default printer driver is set to print\n\rin Black and White only.  Would you "
    "still\n\rlike to print the pattern?");

// Measured prints are read at this resolution, so that hundreds of pixels are inches.
constexpr int kDpi = 100;

struct Buttons {
    bool next = false;
    bool back = false;
    bool print = false;
    int pointer = -1;
    bool operator==(const Buttons &) const = default;
};

Buttons buttonsOf(const Form1 &form)
{
    return {form.Command1->Enabled(), form.Command2->Enabled(), form.Command3->Enabled(),
            form.MousePointer()};
}

QString describe(const Buttons &b)
{
    return QStringLiteral("Next %1, Back %2, Print %3, pointer %4")
        .arg(b.next ? "on" : "off", b.back ? "on" : "off", b.print ? "on" : "off")
        .arg(b.pointer);
}

// Four quadrants over the whole page surface: the print's extent and orientation show.
void fillWithQuadrants(forms::PictureBox &surface)
{
    surface.SetPicture(quadrants::page(QSize(surface.ScaleWidth(), surface.ScaleHeight())));
}

// The window on page 6, 7 or 3 (Back from 7) by Next and Back from the framing page, with
// whatever their layouts compose on the page surface. The framing page is set, not walked to:
// these prints need no head.
void goToPage(Form1 &form, int page)
{
    form.page = 5;
    form.Command1_Click();
    if (page >= 7)
        form.Command1_Click();
    if (page == 3)
        form.Command2_Click();
}

// A user's framing: the left button pressed on the mask overlay, dragged and released.
void frame(Form1 &form, QPoint from, QPoint to)
{
    QWindow *window = form.windowHandle();
    const auto at = [&](QPoint p) { return form.Image5->mapTo(&form, p); };
    QTest::mousePress(window, Qt::LeftButton, {}, at(from));
    QTest::mouseMove(window, at(to));
    QTest::mouseRelease(window, Qt::LeftButton, {}, at(to));
}

// The print's rectangle for the page picture in pixels at kDpi: `left` and `top` are the
// drawing area's corner on the sheet, in points.
QRect expectedPage(double left, double top)
{
    return QRect(qRound(left / 72 * kDpi), qRound((top / 72 + 1) * kDpi), 8 * kDpi, 9 * kDpi);
}

bool closeTo(const QRect &measured, const QRect &expected, int tolerance = 2)
{
    return qAbs(measured.left() - expected.left()) <= tolerance &&
           qAbs(measured.top() - expected.top()) <= tolerance &&
           qAbs(measured.right() - expected.right()) <= tolerance &&
           qAbs(measured.bottom() - expected.bottom()) <= tolerance;
}

QString inches(const QRect &r)
{
    return QStringLiteral("%1 x %2 inches at (%3, %4) inches")
        .arg(r.width() / double(kDpi))
        .arg(r.height() / double(kDpi))
        .arg(r.left() / double(kDpi))
        .arg(r.top() / double(kDpi));
}

// The one PDF a queue printed since `before`, checked to be one letter page; empty if not.
QString printedPdf(const QString &queue, const QStringList &before)
{
    QString why;
    const QString pdf = printserver::newPdf(queue, before, &why);
    if (pdf.isEmpty()) {
        qWarning("%s", qPrintable(why));
        return {};
    }
    const pdfpage::Info info = pdfpage::info(pdf);
    if (info.pages != 1 || info.points != QSizeF(612, 792)) {
        qWarning("%s: %d pages of %g x %g points %s", qPrintable(pdf), info.pages,
                 info.points.width(), info.points.height(), qPrintable(info.error));
        return {};
    }
    return pdf;
}

// The same, rasterised at kDpi; a null image if there is no such page.
QImage printedPage(const QString &queue, const QStringList &before)
{
    const QString pdf = printedPdf(queue, before);
    return pdf.isEmpty() ? QImage() : pdfpage::render(pdf, kDpi);
}

// The first and last pixel along the row (or column) through `through` that is not white:
// on the finished target, where the outermost ring crosses that line.
std::pair<int, int> inkSpan(const QImage &image, QPoint through, Qt::Orientation along)
{
    const int n = along == Qt::Horizontal ? image.width() : image.height();
    int first = -1, last = -1;
    for (int i = 0; i < n; ++i) {
        const QPoint p = along == Qt::Horizontal ? QPoint(i, through.y()) : QPoint(through.x(), i);
        if (pdfpage::isPaper(image.pixel(p)))
            continue;
        if (first < 0)
            first = i;
        last = i;
    }
    return {first, last};
}

} // namespace

class TestPrintServerPrinting : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void colourPrinterPrintsAtOnce();
    void blackAndWhitePrinterAsksFirst_data();
    void blackAndWhitePrinterAsksFirst();
    void buttonsDuringAndAfterPrinting_data();
    void buttonsDuringAndAfterPrinting();
    void refusedJobIsReported();
    void noDefaultPrinterIsReported();
    void fullWalkPrintsWhatThePageShows_data();
    void fullWalkPrintsWhatThePageShows();

private:
    void usePrinter(const QString &queue);
    void print() { FormFixture::click(f->form->Command3); }

    std::unique_ptr<FormFixture> f;
};

void TestPrintServerPrinting::initTestCase()
{
    const QString why = printserver::unavailable();
    if (!why.isEmpty())
        QFAIL(qPrintable(why));
}

void TestPrintServerPrinting::init()
{
    f = std::make_unique<FormFixture>();
}

void TestPrintServerPrinting::cleanup()
{
    f.reset();
    // Leave the server as the fixture made it, whatever a failed test left behind: no job
    // still to come, every queue accepting, the colour queue the default.
    QVERIFY(printserver::waitUntilIdle(printserver::colour));
    QVERIFY(printserver::waitUntilIdle(printserver::mono));
    printserver::accept(printserver::colour, true);
    printserver::accept(printserver::mono, true);
    QString out;
    QVERIFY2(printserver::setDefault(printserver::colour, &out), qPrintable(out));
}

void TestPrintServerPrinting::usePrinter(const QString &queue)
{
    QString out;
    QVERIFY2(printserver::setDefault(queue, &out), qPrintable(out));
}

void TestPrintServerPrinting::colourPrinterPrintsAtOnce()
{
    usePrinter(printserver::colour);
    Form1 &form = *f->form;
    goToPage(form, 7);
    fillWithQuadrants(*form.Picture2);
    const QStringList before = printserver::pdfs(printserver::colour);

    print();

    QVERIFY(f->dialogs->msgCalls.isEmpty());
    const QImage paper = printedPage(printserver::colour, before);
    QVERIFY(!paper.isNull());
    // This queue's drawing area is the whole sheet.
    const QRect page = pdfpage::inkBox(paper);
    QVERIFY2(closeTo(page, expectedPage(0, 0)), qPrintable(inches(page)));
    const QPoint quarter(page.width() / 4, page.height() / 4);
    QVERIFY(pdfpage::near(paper.pixel(page.topLeft() + quarter), red, 30));
    QVERIFY(
        pdfpage::near(paper.pixel(page.topRight() + QPoint(-quarter.x(), quarter.y())), green, 30));
    QVERIFY(pdfpage::near(paper.pixel(page.bottomLeft() + QPoint(quarter.x(), -quarter.y())), blue,
                          30));
    QVERIFY(pdfpage::near(paper.pixel(page.bottomRight() - quarter), dark, 30));
}

void TestPrintServerPrinting::blackAndWhitePrinterAsksFirst_data()
{
    QTest::addColumn<int>("answer");
    QTest::newRow("Yes prints") << int(forms::AnswerYes);
    QTest::newRow("No prints nothing") << int(forms::AnswerNo);
}

void TestPrintServerPrinting::blackAndWhitePrinterAsksFirst()
{
    QFETCH(int, answer);
    usePrinter(printserver::mono);
    Form1 &form = *f->form;
    goToPage(form, 6);
    fillWithQuadrants(*form.Picture2);
    const Buttons buttons = buttonsOf(form);
    const QStringList before = printserver::pdfs(printserver::mono);
    const int jobs = printserver::jobCount(printserver::mono);
    f->dialogs->msgAnswers = {answer};

    print();

    QCOMPARE(f->dialogs->msgCalls.size(), 1);
    QCOMPARE(f->dialogs->msgCalls[0].prompt, question);
    QCOMPARE(f->dialogs->msgCalls[0].title, QStringLiteral("Warning!"));
    QCOMPARE(f->dialogs->msgCalls[0].style, 4);

    if (answer == forms::AnswerNo) {
        QCOMPARE(printserver::jobCount(printserver::mono), jobs);
        QCOMPARE(printserver::pdfs(printserver::mono), before);
        QVERIFY2(buttonsOf(form) == buttons, qPrintable(describe(buttonsOf(form))));
        return;
    }

    const QImage paper = printedPage(printserver::mono, before);
    QVERIFY(!paper.isNull());
    // Placed on the drawing area, which starts 1/4 inch in and 1/2 inch down.
    const QRect page = pdfpage::inkBox(paper);
    QVERIFY2(closeTo(page, expectedPage(18, 36)), qPrintable(inches(page)));
    // In grey: the printer cannot print colour.
    const QRgb c = paper.pixel(page.topLeft() + QPoint(page.width() / 4, page.height() / 4));
    QVERIFY(!pdfpage::isPaper(c));
    QVERIFY(qAbs(qRed(c) - qGreen(c)) <= 4 && qAbs(qGreen(c) - qBlue(c)) <= 4);
}

void TestPrintServerPrinting::buttonsDuringAndAfterPrinting_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<bool>("nextAfter");
    QTest::newRow("preview, page 6: Next still draws the zones") << 6 << true;
    QTest::newRow("zones, page 7") << 7 << false;
    QTest::newRow("picture page 3, after Back") << 3 << false;
}

void TestPrintServerPrinting::buttonsDuringAndAfterPrinting()
{
    QFETCH(int, page);
    QFETCH(bool, nextAfter);
    usePrinter(printserver::colour);
    Form1 &form = *f->form;
    goToPage(form, page);
    QCOMPARE(form.page, page);
    QVERIFY(form.Command3->Visible());
    const QStringList before = printserver::pdfs(printserver::colour);

    // The first yield comes before the page goes to the printer.
    std::optional<Buttons> during;
    QTimer::singleShot(0, &form, [&] {
        if (!during)
            during = buttonsOf(form);
    });
    print();

    QVERIFY(during.has_value());
    QVERIFY2(*during == (Buttons{false, false, false, forms::PointerHourglass}),
             qPrintable(describe(*during)));
    const Buttons after = buttonsOf(form);
    QVERIFY2(after == (Buttons{nextAfter, true, true, forms::PointerDefault}),
             qPrintable(describe(after)));
    QVERIFY(f->dialogs->msgCalls.isEmpty());
    QVERIFY(!printedPage(printserver::colour, before).isNull());
}

void TestPrintServerPrinting::refusedJobIsReported()
{
    usePrinter(printserver::colour);
    QVERIFY(printserver::accept(printserver::colour, false));
    Form1 &form = *f->form;
    goToPage(form, 6);
    const QImage work = form.Picture2->Image();
    const QStringList before = printserver::pdfs(printserver::colour);
    const int jobs = printserver::jobCount(printserver::colour);

    print();

    QCOMPARE(f->dialogs->msgCalls.size(), 1);
    const MsgBoxCall &message = f->dialogs->msgCalls[0];
    QCOMPARE(message.style, int(forms::MsgCritical));
    QCOMPARE(message.title, QStringLiteral("Printing failed"));
    QVERIFY2(message.prompt.contains(QStringLiteral("\"pellmark-colour\"")),
             qPrintable(message.prompt));
    QVERIFY2(message.prompt.contains(QStringLiteral("not accepting jobs")),
             qPrintable(message.prompt));
    // The closing step ran: the window is usable again, Next as it was on the preview.
    const Buttons after = buttonsOf(form);
    QVERIFY2(after == (Buttons{true, true, true, forms::PointerDefault}),
             qPrintable(describe(after)));
    QCOMPARE(form.page, std::int16_t(6));
    QCOMPARE(form.Picture2->Image(), work);
    QCOMPARE(printserver::jobCount(printserver::colour), jobs);
    QCOMPARE(printserver::pdfs(printserver::colour), before);
}

void TestPrintServerPrinting::noDefaultPrinterIsReported()
{
    usePrinter(QStringLiteral("none"));
    Form1 &form = *f->form;
    goToPage(form, 7);
    const Buttons buttons = buttonsOf(form);
    const int colourJobs = printserver::jobCount(printserver::colour);
    const int monoJobs = printserver::jobCount(printserver::mono);

    print();

    QCOMPARE(f->dialogs->msgCalls.size(), 1);
    const MsgBoxCall &message = f->dialogs->msgCalls[0];
    QCOMPARE(message.style, int(forms::MsgCritical));
    QCOMPARE(message.title, QStringLiteral("No default printer"));
    QVERIFY2(message.prompt.startsWith(QStringLiteral("No default printer is set up")),
             qPrintable(message.prompt));
    QVERIFY2(message.prompt.contains(QStringLiteral("make it the default printer")),
             qPrintable(message.prompt));
    QVERIFY2(buttonsOf(form) == buttons, qPrintable(describe(buttonsOf(form))));
    QCOMPARE(printserver::jobCount(printserver::colour), colourJobs);
    QCOMPARE(printserver::jobCount(printserver::mono), monoJobs);
}

void TestPrintServerPrinting::fullWalkPrintsWhatThePageShows_data()
{
    QTest::addColumn<int>("page");
    QTest::newRow("preview, page 6: the head alone") << 6;
    QTest::newRow("zones, page 7: the finished target") << 7;
}

void TestPrintServerPrinting::fullWalkPrintsWhatThePageShows()
{
    QFETCH(int, page);
    usePrinter(printserver::colour);
    Form1 &form = *f->form;

    // A built-in picture, OK, a framing over the head, Next to the preview (and the zones).
    f->nextTo(3);
    QCOMPARE(form.page, 3);
    form.Combo1->setCurrentIndex(0);
    emit form.Combo1->activated(0);
    FormFixture::click(form.Command4);
    QCOMPARE(form.page, 5);
    frame(form, {132, 132}, {200, 200});
    QCOMPARE(form.cropped, std::int16_t(-1));
    f->next();
    if (page == 7)
        f->next();
    QCOMPARE(form.page, page);
    const QImage surface = form.Picture2->Image();
    const QStringList before = printserver::pdfs(printserver::colour);

    print();

    QVERIFY(f->dialogs->msgCalls.isEmpty());
    const QString pdf = printedPdf(printserver::colour, before);
    QVERIFY(!pdf.isEmpty());
    const QImage paper = pdfpage::render(pdf, kDpi);
    QVERIFY(!paper.isNull());

    // The page picture in the print, from the surface's own size: 8 x 9 inches, 1 inch down.
    const QRect picture = expectedPage(0, 0);
    const auto toPaperX = [&](double x) { return picture.left() + x * 8 * kDpi / surface.width(); };
    const auto toPaperY = [&](double y) { return picture.top() + y * 9 * kDpi / surface.height(); };
    const QPoint centre(surface.width() / 2, surface.height() / 2);
    const QPoint paperCentre(qRound(toPaperX(centre.x())), qRound(toPaperY(centre.y())));

    // What lies on the surface outside white lies on the paper at the matching place.
    const auto [left, right] = inkSpan(surface, centre, Qt::Horizontal);
    const auto [top, bottom] = inkSpan(surface, centre, Qt::Vertical);
    const auto [paperLeft, paperRight] = inkSpan(paper, paperCentre, Qt::Horizontal);
    const auto [paperTop, paperBottom] = inkSpan(paper, paperCentre, Qt::Vertical);
    QVERIFY(left >= 0 && top >= 0);
    const auto within = [](double measured, double expected) {
        return qAbs(measured - expected) <= 2.5;
    };
    const QString spans = QStringLiteral("across %1..%2, down %3..%4 inches")
                              .arg(paperLeft / double(kDpi))
                              .arg((paperRight + 1) / double(kDpi))
                              .arg(paperTop / double(kDpi))
                              .arg((paperBottom + 1) / double(kDpi));
    QVERIFY2(within(paperLeft, toPaperX(left)) && within(paperRight + 1, toPaperX(right + 1)) &&
                 within(paperTop, toPaperY(top)) && within(paperBottom + 1, toPaperY(bottom + 1)),
             qPrintable(spans));

    if (page == 6) {
        // The head alone: its disc ends well inside the page's 8 inches.
        QVERIFY2(paperRight + 1 - paperLeft < 7 * kDpi, qPrintable(spans));
        return;
    }
    // The outermost ring spans the page's 8 inches.
    QVERIFY2(within(paperRight + 1 - paperLeft, 8 * kDpi), qPrintable(spans));

    // Each ring's colour is printed in its own band. Finer, so that the hatch lines, one
    // pixel on the surface, keep their colour on the paper.
    const QImage fine = pdfpage::render(pdf, 3 * kDpi);
    QVERIFY(!fine.isNull());
    const int n = form.Text2->text().trimmed().toInt();
    QCOMPARE(n, 4);
    // The outermost ring's radius is half the page's width; each ring is as wide.
    const double radius = surface.width() / 2.0, ring = radius / n;
    for (int k = 0; k < n; ++k) {
        const QRgb colour = forms::toQColor(form.zcolor[k]).rgb();
        if (pdfpage::isPaper(colour))
            continue; // a white ring cannot be told from the paper
        const double outer = radius - (n - 1 - k) * ring - 3, inner = outer - ring + 6;
        int count = 0;
        for (int y = 0; y < fine.height(); y += 2) {
            for (int x = 0; x < fine.width(); x += 2) {
                // Back to surface pixels, about the page's centre.
                const double sx = (x / 3.0 - picture.left()) * surface.width() / (8.0 * kDpi);
                const double sy = (y / 3.0 - picture.top()) * surface.height() / (9.0 * kDpi);
                const double r = std::hypot(sx - centre.x(), sy - centre.y());
                if (r >= inner && r <= outer && pdfpage::near(fine.pixel(x, y), colour, 40))
                    ++count;
            }
        }
        QVERIFY2(count > 200, qPrintable(QStringLiteral("zone %1: %2 pixels of colour %3")
                                             .arg(k + 1)
                                             .arg(count)
                                             .arg(colour & 0xFFFFFF, 6, 16, QLatin1Char('0'))));
    }
}

QTEST_MAIN(TestPrintServerPrinting)
#include "test_printserver_printing.moc"

// The composed page: the head as a disc on white about the page's centre, and the preview.

#include "formfixture.h"
#include "pagesamples.h"

#include "forms/runtime.h"

#include <QSet>
#include <QtTest>

using namespace samples;

namespace {

const QRgb white = qRgb(255, 255, 255);
const QRgb black = qRgb(0, 0, 0);
const QRgb red = qRgb(255, 0, 0);

} // namespace

class TestComposition : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void headBecomesADisc_data();
    void headBecomesADisc();
    void withoutPictureThePageIsWhite();
    void everyRunStartsWhite();
    void pageSixComposesBehindTheWaitPointer();

private:
    std::unique_ptr<FormFixture> f;
};

void TestComposition::init()
{
    f = std::make_unique<FormFixture>();
    if (f->form->tppx != 15.0f || f->form->tppy != 15.0f)
        QSKIP("the offscreen screen is not at 15 twips per pixel");
}

void TestComposition::cleanup()
{
    f.reset();
}

void TestComposition::headBecomesADisc_data()
{
    QTest::addColumn<QString>("size");
    QTest::addColumn<QSize>("picture");
    QTest::addColumn<double>("dx");

    QTest::newRow("size 1") << " 1" << QSize(120, 120) << 298.125;
    QTest::newRow("size 6") << "6" << QSize(120, 120) << 795.0;
    // Unframed pictures are stretched whole into the square, whatever their shape.
    QTest::newRow("size 1, wide picture") << " 1" << QSize(200, 100) << 298.125;
    QTest::newRow("size 6, tall picture") << " 6" << QSize(80, 160) << 795.0;
}

void TestComposition::headBecomesADisc()
{
    QFETCH(QString, size);
    QFETCH(QSize, picture);
    QFETCH(double, dx);
    Form1 &form = *f->form;
    const QImage head = quarteredHead(picture);
    form.Text1->setText(size);
    form.Image3->SetPicture(head);
    form.target();

    QCOMPARE(form.Picture2->Width(), 15900.0f);
    QCOMPARE(form.Picture2->Height(), 17888.0f);
    QCOMPARE(form.Picture2->ScaleWidth(), 1056);
    QCOMPARE(form.Picture2->ScaleHeight(), 1189);
    const QImage page = form.Picture2->Image();

    // Each quarter of the picture in its own quarter of the disc, near the middle and near
    // the disc's edge.
    const double middle = 0.3 * dx;
    const double edge = (dx / 2 - 14) / std::sqrt(2.0);
    for (double d : {middle, edge}) {
        QCOMPARE(describe(at(page, kCentreX - d, kCentreY - d)), describe(topLeft));
        QCOMPARE(describe(at(page, kCentreX + d, kCentreY - d)), describe(topRight));
        QCOMPARE(describe(at(page, kCentreX - d, kCentreY + d)), describe(bottomLeft));
        QCOMPARE(describe(at(page, kCentreX + d, kCentreY + d)), describe(bottomRight));
    }
    // White in the square's corners, and in the band all round.
    const double corner = dx / 2 - 2;
    for (double sx : {-1.0, 1.0}) {
        for (double sy : {-1.0, 1.0})
            QCOMPARE(describe(at(page, kCentreX + sx * corner, kCentreY + sy * corner)),
                     describe(white));
    }
    // The head fills the disc of radius Dx / 2 - 9 and nothing beyond it shows.
    const double disc = dx / 2 - 9;
    const QString fault = headDiscFault(page, disc);
    QVERIFY2(fault.isEmpty(), qPrintable(fault));

    // The crop surface holds the head; the work area previews the page and the mask is gone.
    QCOMPARE(form.Picture1->Picture(), head);
    QCOMPARE(form.Picture1->Width(), 3975.0f);
    QCOMPARE(form.Picture1->Height(), 3975.0f);
    QCOMPARE(form.Image3->Picture(), page);
    QCOMPARE(form.Image3->Left(), 397.0f);
    QCOMPARE(form.Image3->Width(), 3180.0f);
    QCOMPARE(form.Image3->Top(), 240.0f);
    QCOMPARE(form.Image3->Height(), 3975.0f);
    QVERIFY(!form.Image5->Visible());
    QVERIFY(form.Picture2->Visible());
}

void TestComposition::withoutPictureThePageIsWhite()
{
    Form1 &form = *f->form;
    form.Image3->SetPicture(QImage());
    form.target();
    const QImage page = form.Picture2->Image();
    QCOMPARE(page.size(), QSize(1056, 1189));
    QCOMPARE(coloursOf(page), QSet<QRgb>{white});
    QCOMPARE(form.Image3->Picture(), page);
    QCOMPARE(form.Image3->Left(), 397.0f);

    // The zones still follow on the white page.
    form.zones();
    const QImage target = form.Picture2->Image();
    QCOMPARE(describe(at(target, kCentreX, kCentreY + 528 - 0.5)), describe(black));
    QVERIFY(coloursOf(target.copy(400, 470, 256, 250)).contains(red));
    QCOMPARE(form.Image3->Picture(), target);
}

void TestComposition::everyRunStartsWhite()
{
    Form1 &form = *f->form;
    form.Image3->SetPicture(quarteredHead(QSize(120, 120)));
    form.target();
    form.zones();
    // Back to the picture selection and forward again with the smallest size: the framing
    // page gives the work area its square back.
    form.Text1->setText(QStringLiteral(" 1"));
    form.page = 5;
    form.order();
    form.Image3->SetPicture(quarteredHead(QSize(120, 120)));
    form.target();
    const QImage page = form.Picture2->Image();
    QString bad = firstPixelWhere(page, [&](int x, int y, QRgb p) {
        return distanceFromCentre(x, y) > 298.125 / 2 - 8 && p != white;
    });
    QVERIFY2(bad.isEmpty(), qPrintable(bad));
    bad = firstPixelWhere(page, [&](int x, int y, QRgb p) {
        return distanceFromCentre(x, y) < 298.125 / 2 - 10 && p == white;
    });
    QVERIFY2(bad.isEmpty(), qPrintable(bad));
}

void TestComposition::pageSixComposesBehindTheWaitPointer()
{
    Form1 &form = *f->form;
    form.Image3->SetPicture(quarteredHead(QSize(120, 120)));
    form.page = 5;
    form.order();

    // An event waiting when Next is pressed runs in the one yield, before the composition.
    struct Seen {
        int runs = 0;
        int pointer = -1;
        bool next = true;
        bool back = true;
        float pageWidth = 0;
    } seen;
    QMetaObject::invokeMethod(
        &form,
        [&] {
            ++seen.runs;
            seen.pointer = form.MousePointer();
            seen.next = form.Command1->Enabled();
            seen.back = form.Command2->Enabled();
            seen.pageWidth = form.Picture2->Width();
        },
        Qt::QueuedConnection);
    form.Command1_Click();

    QCOMPARE(form.page, 6);
    QCOMPARE(seen.runs, 1);
    QCOMPARE(seen.pointer, int(forms::PointerHourglass));
    QVERIFY(!seen.next);
    QVERIFY(!seen.back);
    QVERIFY(seen.pageWidth != 15900.0f); // not composed yet

    QCOMPARE(form.MousePointer(), int(forms::PointerDefault));
    QVERIFY(form.Command1->Enabled());
    QVERIFY(form.Command2->Enabled());
    QVERIFY(form.Command3->Visible());
    QVERIFY(form.Command3->Enabled());
    QVERIFY(form.Picture1->Picture().isNull());
    QCOMPARE(form.Image3->Left(), 397.0f);
    QCOMPARE(form.Image3->Width(), 3180.0f);
    QCOMPARE(form.Image3->Picture(), form.Picture2->Image());
    QCOMPARE(describe(at(form.Image3->Picture(), kCentreX - 100, kCentreY - 100)),
             describe(topLeft));

    // Next draws the zones into the preview and ends the walk.
    form.Command1_Click();
    QCOMPARE(form.page, 7);
    QCOMPARE(describe(at(form.Image3->Picture(), kCentreX, kCentreY + 528 - 0.5)), describe(black));
    QVERIFY(!form.Command1->Enabled());
}

QTEST_MAIN(TestComposition)
#include "test_composition.moc"

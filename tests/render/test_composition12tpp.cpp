// The composition on a screen of 12 twips per pixel (120 DPI): the head is sized from the
// screen's resolution while the page's centre stays at the same pixel.

#include "formfixture.h"
#include "pagesamples.h"

#include "forms/units.h"

#include <QtTest>

using namespace samples;

class TestComposition12Tpp : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void headIsSizedFromTheScreen();

private:
    std::unique_ptr<FormFixture> f;
};

void TestComposition12Tpp::initTestCase()
{
    forms::overrideScreenTwipsPerPixel({12.0f, 12.0f});
    f = std::make_unique<FormFixture>();
    QCOMPARE(f->form->tppx, 12.0f);
    QCOMPARE(f->form->tppy, 12.0f);
}

void TestComposition12Tpp::headIsSizedFromTheScreen()
{
    Form1 &form = *f->form;
    form.Image3->SetPicture(quarteredHead(QSize(120, 120)));
    form.target();

    // 15900 x 17888 twips at 12 twips per pixel, less the border.
    QCOMPARE(form.Picture2->ScaleWidth(), 1321);
    QCOMPARE(form.Picture2->ScaleHeight(), 1487);
    const QImage page = form.Picture2->Image();

    // Size 6: a square 993.75 pixels wide about (528, 595).
    const double dx = 993.75;
    const double d = 0.3 * dx;
    QCOMPARE(describe(at(page, kCentreX - d, kCentreY - d)), describe(topLeft));
    QCOMPARE(describe(at(page, kCentreX + d, kCentreY - d)), describe(topRight));
    QCOMPARE(describe(at(page, kCentreX - d, kCentreY + d)), describe(bottomLeft));
    QCOMPARE(describe(at(page, kCentreX + d, kCentreY + d)), describe(bottomRight));
    const double disc = dx / 2 - 9;
    const QString fault = headDiscFault(page, disc);
    QVERIFY2(fault.isEmpty(), qPrintable(fault));

    // The labels' 36 points are converted at this screen's resolution.
    QCOMPARE(form.Picture2->surface().drawingFont().pixelSize(), 60);
}

QTEST_MAIN(TestComposition12Tpp)
#include "test_composition12tpp.moc"

// The forms layer the window is built on: twips geometry, own Visible/Enabled settings,
// the layer of drawn controls, picture surfaces and the mask.
#include "app/maskpicture.h"
#include "forms/control.h"
#include "forms/imagebox.h"
#include "forms/label.h"
#include "forms/picturebox.h"
#include "forms/units.h"

#include <QGroupBox>
#include <QPushButton>
#include <QtTest>

class TestForms : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { forms::overrideScreenTwipsPerPixel({15, 15}); }
    void placesKeepTheirTwips();
    void visibleAndEnabledReadTheControlsOwnSetting();
    void drawnControlsLieBeneathTheOthers();
    void pictureBoxDrawsInsideItsBorder();
    void surfaceBackgroundAndDrawing();
    void longCaptionShrinksToFitItsBox();
    void maskShowsACircle_data();
    void maskShowsACircle();
};

void TestForms::placesKeepTheirTwips()
{
    QWidget window;
    forms::Control<QPushButton> b(&window);
    b.Move(397, 240, 3180, 3975);
    // The twips read back exactly, while the widget sits on whole pixels.
    QCOMPARE(b.Left(), 397.0f);
    QCOMPARE(b.Width(), 3180.0f);
    QCOMPARE(b.geometry(), QRect(26, 16, 212, 265));
    b.SetWidth(-30); // a negative size is kept but shows nothing
    QCOMPARE(b.Width(), -30.0f);
    QCOMPARE(b.width(), 0);
}

void TestForms::visibleAndEnabledReadTheControlsOwnSetting()
{
    QWidget window;
    forms::Control<QGroupBox> frame(&window);
    forms::Control<QPushButton> inside(&frame);
    frame.SetEnabled(false);
    frame.SetVisible(false);
    // The frame disables and hides what it holds, but the control's own settings stand.
    QVERIFY(inside.Enabled());
    QVERIFY(!inside.isEnabled());
    QVERIFY(inside.Visible());
    inside.SetEnabled(false);
    frame.SetEnabled(true);
    QVERIFY(!inside.Enabled());
    QVERIFY(!inside.isEnabled());
}

void TestForms::drawnControlsLieBeneathTheOthers()
{
    QWidget window;
    auto *button = new forms::Control<QPushButton>(&window);
    auto *first = new forms::ImageBox(&window);
    auto *second = new forms::ImageBox(&window);
    auto stack = [&] { return window.children(); }; // bottom first
    // Created after the button, the images still lie beneath it, in creation order.
    QVERIFY(stack().indexOf(first) < stack().indexOf(second));
    QVERIFY(stack().indexOf(second) < stack().indexOf(button));
    first->ZOrder(0);
    QVERIFY(stack().indexOf(second) < stack().indexOf(first));
    QVERIFY(stack().indexOf(first) < stack().indexOf(button));
    first->ZOrder(1);
    QVERIFY(stack().indexOf(first) < stack().indexOf(second));
}

void TestForms::pictureBoxDrawsInsideItsBorder()
{
    QWidget window;
    forms::PictureBox box(&window);
    box.Move(6000, 840, 15900, 17888);
    // 1060 x 1193 pixels less a 2-pixel border each side: the middle is (528, 594.5).
    QCOMPARE(box.ScaleWidth(), 1056);
    QCOMPARE(box.ScaleHeight(), 1189);
    QCOMPARE(box.Image().size(), QSize(1056, 1189));
}

void TestForms::surfaceBackgroundAndDrawing()
{
    forms::Surface s(QSize(20, 10), 0xFFFFFF);
    QImage picture(4, 4, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    s.SetPicture(picture);
    QCOMPARE(s.Image().pixelColor(1, 1), QColor(Qt::blue));
    QCOMPARE(s.Image().pixelColor(10, 5), QColor(Qt::white));

    s.FillStyle = forms::FillSolid;
    s.FillColor = 0x0000FF;
    s.Circle(15, 5, 3, 0x0000FF);
    const QImage before = s.Image();
    QCOMPARE(before.pixelColor(15, 5), QColor(Qt::red));
    s.Cls(); // back to the colour and the picture; the copy taken before stays as it was
    QCOMPARE(s.Image().pixelColor(15, 5), QColor(Qt::white));
    QCOMPARE(s.Image().pixelColor(1, 1), QColor(Qt::blue));
    QCOMPARE(before.pixelColor(15, 5), QColor(Qt::red));

    s.Circle(15, 5, 3, 0x0000FF);
    s.resize(QSize(30, 12)); // growing keeps the drawing; the new part is background
    QCOMPARE(s.Image().pixelColor(15, 5), QColor(Qt::red));
    QCOMPARE(s.Image().pixelColor(28, 11), QColor(Qt::white));
    s.SetPicture(QImage()); // a new picture starts the drawing afresh
    QCOMPARE(s.Image().pixelColor(15, 5), QColor(Qt::white));
    QCOMPARE(s.Image().pixelColor(1, 1), QColor(Qt::white));
}

void TestForms::longCaptionShrinksToFitItsBox()
{
    QWidget window;
    forms::Label label(&window);
    QFont base = label.font();
    base.setPointSizeF(8);
    label.setFont(base);
    label.setWordWrap(true);
    label.Move(0, 0, 5295, 975);
    label.SetShrinkToFit(true);
    label.SetCaption(QStringLiteral("Short."));
    QCOMPARE(label.font().pointSizeF(), 8.0);
    const QString longText =
        QString(QStringLiteral("A rather long instruction sentence. ")).repeated(12);
    label.SetCaption(longText);
    QVERIFY(label.font().pointSizeF() < 8.0);
    const QRectF needed =
        QFontMetricsF(label.font())
            .boundingRect(QRectF(0, 0, label.width(), 1e6), Qt::TextWordWrap, longText);
    QVERIFY(needed.height() <= label.height());
    label.SetCaption(QStringLiteral("Short again."));
    QCOMPARE(label.font().pointSizeF(), 8.0);
}

void TestForms::maskShowsACircle_data()
{
    QTest::addColumn<QPoint>("pixel");
    QTest::addColumn<bool>("transparent");
    QTest::newRow("centre") << QPoint(128, 128) << true;
    QTest::newRow("left edge of the middle row") << QPoint(0, 127) << false;
    QTest::newRow("first column of the disc") << QPoint(1, 127) << true;
    QTest::newRow("last column of the disc") << QPoint(254, 128) << true;
    QTest::newRow("right edge of the middle row") << QPoint(255, 128) << false;
    QTest::newRow("top row of the disc") << QPoint(127, 1) << true;
    QTest::newRow("top edge") << QPoint(127, 0) << false;
    QTest::newRow("corner") << QPoint(10, 10) << false;
    QTest::newRow("just outside the circle") << QPoint(37, 37) << false;
    QTest::newRow("just inside the circle") << QPoint(38, 38) << true;
}

void TestForms::maskShowsACircle()
{
    QFETCH(QPoint, pixel);
    QFETCH(bool, transparent);
    const QImage mask = maskPicture();
    QCOMPARE(mask.size(), QSize(256, 256));
    const QColor c = mask.pixelColor(pixel);
    if (transparent)
        QCOMPARE(c.alpha(), 0);
    else
        QCOMPARE(c, QColor(0x66, 0x66, 0x66));
}

QTEST_MAIN(TestForms)
#include "test_forms.moc"

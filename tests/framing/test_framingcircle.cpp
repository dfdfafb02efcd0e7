// The framing circle on the framing page, driven by mouse events on the real window.
//
// The window runs as on a screen of 20 twips per pixel, so the overlay positions below, all
// multiples of 20 twips, fall on whole pixels.

#include "formfixture.h"
#include "forms/graphicallayer.h"
#include "forms/units.h"
#include "overlaymouse.h"

#include <QtTest>
#include <vector>

namespace {

constexpr int kTwipsPerPixel = 20;

// An overlay position given in twips, as a pixel of this screen.
QPoint at(int xTwips, int yTwips)
{
    return {xTwips / kTwipsPerPixel, yTwips / kTwipsPerPixel};
}

// The press of the worked examples: (1000, 1000) on the overlay, (1120, 1240) in the window.
const QPoint kPress = at(1000, 1000);

QRectF box(const Form1 &form)
{
    return {form.Shape2->Left(), form.Shape2->Top(), form.Shape2->Width(), form.Shape2->Height()};
}

// The framing page with a picture in the work area, laid out as after OK.
void showFramingPage(Form1 &form)
{
    QImage head(100, 100, QImage::Format_RGB32);
    head.fill(Qt::green);
    form.Image3->SetPicture(head);
    form.page = 5;
    form.order();
}

std::vector<QWidget *> stacking(Form1 &form)
{
    return forms::GraphicalLayer::of(&form).order();
}

} // namespace

class TestFramingCircle : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { forms::overrideScreenTwipsPerPixel({20, 20}); }

    void followsThePointer_data();
    void followsThePointer();
    void anyButtonFrames_data();
    void anyButtonFrames();
    void hoverKeepsTheCircleAtNoSize();
    void pressStartsAPointAtThePressPoint();
    void secondPressDuringADragChangesNothing();
    void pressAfterBackStartsAFramingAtOnce();
    void pressOffTheFramingPageDoesNothing_data();
    void pressOffTheFramingPageDoesNothing();
    void circleIsDrawnAboveTheOverlay();
};

void TestFramingCircle::followsThePointer_data()
{
    QTest::addColumn<QPoint>("pointer");
    QTest::addColumn<QRectF>("circle"); // Left, Top, Width, Height after the move

    // Before each row the pointer passes (1240, 1160), which draws r = 288; rows that keep the
    // circle keep that one.
    const QRectF kept(832, 952, 576, 576);
    const QRectF r848(272, 392, 1696, 1696);
    QTest::newRow("up-left") << at(700, 600) << QRectF(620, 740, 1000, 1000);
    QTest::newRow("same row, right") << at(1600, 1000) << kept;
    QTest::newRow("straight below") << at(1000, 1600) << kept;
    QTest::newRow("back at the press") << kPress << kept;
    QTest::newRow("120 right and 240 below") << at(1120, 1240) << QRectF(852, 972, 536, 536);
    QTest::newRow("down-right") << at(1600, 1600) << r848;
    QTest::newRow("up-right") << at(1600, 400) << r848;
    QTest::newRow("down-left") << at(400, 1600) << r848;
    QTest::newRow("one pixel off the row") << at(1600, 1020) << QRectF(520, 640, 1200, 1200);
    // Outside the overlay the drag still reaches it, unclamped.
    QTest::newRow("over the Next button") << at(4200, 3600) << QRectF(-3003, -2883, 8246, 8246);
    QTest::newRow("above and left of the window")
        << at(-400, -600) << QRectF(-1006, -886, 4252, 4252);
}

void TestFramingCircle::followsThePointer()
{
    QFETCH(QPoint, pointer);
    QFETCH(QRectF, circle);
    FormFixture f;
    Form1 &form = *f.form;
    showFramingPage(form);
    OverlayMouse mouse(form);

    mouse.press(kPress);
    mouse.move(at(1240, 1160));
    QCOMPARE(box(form), QRectF(832, 952, 576, 576));
    mouse.move(pointer);

    QCOMPARE(box(form), circle);
    QVERIFY(form.Shape2->Visible());
    QCOMPARE(form.dragging, std::int16_t(-1));
    mouse.release(pointer);
}

void TestFramingCircle::anyButtonFrames_data()
{
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::newRow("left") << Qt::LeftButton;
    QTest::newRow("right") << Qt::RightButton;
    QTest::newRow("middle") << Qt::MiddleButton;
}

void TestFramingCircle::anyButtonFrames()
{
    QFETCH(Qt::MouseButton, button);
    FormFixture f;
    Form1 &form = *f.form;
    showFramingPage(form);
    OverlayMouse mouse(form);

    mouse.press(kPress, button);
    QCOMPARE(form.dragging, std::int16_t(-1));
    mouse.move(at(700, 600));
    QCOMPARE(box(form), QRectF(620, 740, 1000, 1000));
    mouse.release(at(700, 600), button);
    QCOMPARE(form.dragging, std::int16_t(0));
    QCOMPARE(form.cropped, std::int16_t(-1));
    QVERIFY(!form.Shape2->Visible());
}

void TestFramingCircle::hoverKeepsTheCircleAtNoSize()
{
    FormFixture f;
    Form1 &form = *f.form;
    showFramingPage(form);
    OverlayMouse mouse(form);
    QCOMPARE(box(form), QRectF(6120, 120, 615, 615)); // as designed

    mouse.move(at(2000, 2000));
    QCOMPARE(box(form), QRectF(6120, 120, 0, 0));
    QVERIFY(!form.Shape2->Visible());
}

void TestFramingCircle::pressStartsAPointAtThePressPoint()
{
    FormFixture f;
    Form1 &form = *f.form;
    showFramingPage(form);
    OverlayMouse mouse(form);
    mouse.move(at(2000, 2000));

    mouse.press(kPress);
    QCOMPARE(form.cx, 1120.f);
    QCOMPARE(form.cy, 1240.f);
    QCOMPARE(form.dragging, std::int16_t(-1));
    QCOMPARE(box(form), QRectF(1120, 1240, 0, 0));
    QVERIFY(form.Shape2->Visible());
    mouse.release(kPress);
}

void TestFramingCircle::secondPressDuringADragChangesNothing()
{
    FormFixture f;
    Form1 &form = *f.form;
    showFramingPage(form);
    OverlayMouse mouse(form);

    mouse.press(kPress);
    mouse.move(at(700, 600));
    // The pointer moves there before the button goes down, which sizes the circle anew, but
    // about the first press.
    mouse.press(at(2000, 2000), Qt::RightButton);
    QCOMPARE(form.cx, 1120.f);
    QCOMPARE(form.cy, 1240.f);
    QCOMPARE(box(form), QRectF(-294, -174, 2828, 2828));
    QCOMPARE(form.dragging, std::int16_t(-1));
    mouse.move(at(1600, 1600));
    QCOMPARE(box(form), QRectF(272, 392, 1696, 1696));
    mouse.release(at(1600, 1600), Qt::RightButton);
    mouse.release(at(1600, 1600));
}

void TestFramingCircle::pressAfterBackStartsAFramingAtOnce()
{
    FormFixture f;
    Form1 &form = *f.form;
    showFramingPage(form);
    OverlayMouse mouse(form);
    mouse.drag(kPress, at(700, 600));

    // Back from the framing page leaves its layout in place, overlay included.
    form.page = 4;
    mouse.move(at(2000, 2000));
    QCOMPARE(box(form), QRectF(620, 740, 1000, 1000));

    mouse.press(at(2000, 2000));
    QCOMPARE(form.page, std::int16_t(5));
    QCOMPARE(form.dragging, std::int16_t(-1));
    QVERIFY(form.Shape2->Visible());
    // The previous drag's size, its corner at the press point, until a diagonal movement.
    QCOMPARE(box(form), QRectF(2120, 2240, 1000, 1000));
    mouse.move(at(3000, 2000));
    QCOMPARE(box(form), QRectF(2120, 2240, 1000, 1000));
    mouse.move(at(2600, 2800));
    QCOMPARE(box(form), QRectF(1120, 1240, 2000, 2000));
    mouse.release(at(2600, 2800));
}

void TestFramingCircle::pressOffTheFramingPageDoesNothing_data()
{
    QTest::addColumn<int>("page");
    QTest::newRow("picture selection") << 3;
    QTest::newRow("preview") << 6;
    QTest::newRow("zones drawn") << 7;
}

void TestFramingCircle::pressOffTheFramingPageDoesNothing()
{
    QFETCH(int, page);
    FormFixture f;
    Form1 &form = *f.form;
    showFramingPage(form);
    OverlayMouse mouse(form);
    // The overlay is still shown here; only the page number has moved on.
    form.page = std::int16_t(page);

    mouse.press(kPress);
    mouse.move(at(700, 600));
    QCOMPARE(form.page, std::int16_t(page));
    QCOMPARE(form.dragging, std::int16_t(0));
    QCOMPARE(box(form), QRectF(6120, 120, 615, 615));
    QVERIFY(!form.Shape2->Visible());
    mouse.release(at(700, 600));
    QCOMPARE(form.cropped, std::int16_t(0));
}

void TestFramingCircle::circleIsDrawnAboveTheOverlay()
{
    FormFixture f;
    Form1 &form = *f.form;
    showFramingPage(form);
    OverlayMouse mouse(form);
    QCOMPARE(stacking(form), (std::vector<QWidget *>{form.Image3, form.Shape2, form.Image5}));

    // A circle about the work area's middle through a point in the mask's grey corner.
    const QPoint corner = at(3600, 3600);
    const QPoint inWindow = form.Image5->mapTo(&form, corner);
    auto redNearCorner = [&] {
        const QImage shot = form.grab().toImage();
        for (int dy = -3; dy <= 3; ++dy) {
            for (int dx = -3; dx <= 3; ++dx) {
                const QColor c = shot.pixelColor(inWindow + QPoint(dx, dy));
                if (c.red() > 120 && c.green() < 60 && c.blue() < 60)
                    return true;
            }
        }
        return false;
    };
    QVERIFY(!redNearCorner()); // the grey of the mask before any drag

    mouse.press(at(2000, 2000));
    mouse.move(corner);
    QCOMPARE(stacking(form), (std::vector<QWidget *>{form.Image3, form.Image5, form.Shape2}));
    QVERIFY(redNearCorner());
    mouse.release(corner);
    QVERIFY(!redNearCorner());
}

QTEST_MAIN(TestFramingCircle)
#include "test_framingcircle.moc"

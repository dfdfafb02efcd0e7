// The crop at the end of a framing drag: which releases crop, and what the crop shows.
// The window runs at the offscreen screen's 15 twips per pixel.

#include "formfixture.h"
#include "overlaymouse.h"

#include <QtTest>

namespace {

// A 4 x 4 grid of 100-pixel cells, each in its own colour.
constexpr int kCell = 100;
constexpr int kCells = 4;

QColor cellColour(int col, int row)
{
    return QColor(30 + 60 * col, 30 + 60 * row, 200 - 40 * col);
}

QImage gridPicture()
{
    QImage grid(kCell * kCells, kCell * kCells, QImage::Format_RGB32);
    for (int y = 0; y < grid.height(); ++y)
        for (int x = 0; x < grid.width(); ++x)
            grid.setPixelColor(x, y, cellColour(x / kCell, y / kCell));
    return grid;
}

const QColor kWhite(255, 255, 255);

// The framing page with the grid in the work area, laid out as after OK.
void showFramingPage(Form1 &form, const QImage &head = gridPicture())
{
    form.Image3->SetPicture(head);
    form.page = 5;
    form.order();
}

QRectF box(const Form1 &form)
{
    return {form.Shape2->Left(), form.Shape2->Top(), form.Shape2->Width(), form.Shape2->Height()};
}

// The colour at a point of a picture given as fractions of its width and height.
QColor colourAt(const QImage &picture, double fx, double fy)
{
    return picture.pixelColor(int(fx * picture.width()), int(fy * picture.height()));
}

bool isAllWhite(const QImage &image)
{
    QImage white(image.size(), QImage::Format_RGB32);
    white.fill(kWhite);
    return image.convertToFormat(QImage::Format_RGB32) == white;
}

// Framings reached with the mouse on whole pixels of the overlay (15 twips each).
// The middle 2 x 2 cells: r = 994 about (2100, 2220), work-area twips 986 to 2974.
void frameMiddleBlock(OverlayMouse &mouse)
{
    mouse.drag({132, 132}, {197, 145});
}
// The work area's top-left quarter: r = 990 about (1110, 1230).
void frameTopLeftQuarter(OverlayMouse &mouse)
{
    mouse.drag({66, 66}, {67, 132});
}

} // namespace

class TestFramingCrop : public QObject {
    Q_OBJECT
private slots:
    void cropShowsTheFramedSquare();
    void squareOfTheWholeWorkAreaKeepsTheContent();
    void squarePastThePictureShowsWhite();
    void secondFramingCropsTheFirst();
    void releaseWithoutMovementDoesNotCrop();
    void smallCircles_data();
    void smallCircles();
    void releaseOffTheFramingPageChangesNothing();
    void releaseWithoutAPictureOnlyEndsTheDrag();
};

void TestFramingCrop::cropShowsTheFramedSquare()
{
    FormFixture f;
    Form1 &form = *f.form;
    const QImage grid = gridPicture();
    showFramingPage(form, grid);
    OverlayMouse mouse(form);

    frameMiddleBlock(mouse);
    QCOMPARE(box(form), QRectF(1106, 1226, 1988, 1988));

    const QImage crop = form.Image3->Picture();
    QCOMPARE(crop.size(), QSize(form.Picture1->ScaleWidth(), form.Picture1->ScaleHeight()));
    // Each quarter of the crop is one cell of the block, up to its edges.
    for (double x : {0.05, 0.45}) {
        for (double y : {0.05, 0.45}) {
            QCOMPARE(colourAt(crop, x, y), cellColour(1, 1));
            QCOMPARE(colourAt(crop, x + 0.5, y), cellColour(2, 1));
            QCOMPARE(colourAt(crop, x, y + 0.5), cellColour(1, 2));
            QCOMPARE(colourAt(crop, x + 0.5, y + 0.5), cellColour(2, 2));
        }
    }
    QCOMPARE(form.Image4->Picture(), crop);
    QCOMPARE(form.cropped, std::int16_t(-1));
    QCOMPARE(form.dragging, std::int16_t(0));
    QVERIFY(!form.Shape2->Visible());
    QVERIFY(form.Image3->Visible());
    // The working surfaces are left clear; the head stays on the page surface.
    QVERIFY(isAllWhite(form.Picture1->Image()));
    QVERIFY(isAllWhite(form.Picture3->Image()));
    QCOMPARE(QSize(form.Picture3->Width(), form.Picture3->Height()), QSize(15900, 15900));
    QCOMPARE(form.Picture2->Picture(), grid);
}

void TestFramingCrop::squareOfTheWholeWorkAreaKeepsTheContent()
{
    FormFixture f;
    Form1 &form = *f.form;
    showFramingPage(form);
    OverlayMouse mouse(form);

    // 3960 twips from the work area's corner: all of the enlargement surface, whose drawing
    // area lies inside a border.
    mouse.drag({132, 132}, {133, 264});
    QCOMPARE(box(form), QRectF(120, 240, 3960, 3960));

    const QImage crop = form.Image3->Picture();
    QVERIFY(!crop.isNull());
    // Every pixel shows its cell's colour, except where smoothing blends two cells.
    for (int v = 0; v < crop.height(); ++v) {
        const double py = (v + 0.5) * kCell * kCells / crop.height();
        for (int u = 0; u < crop.width(); ++u) {
            const double px = (u + 0.5) * kCell * kCells / crop.width();
            auto nearBorder = [](double p) {
                const double inCell = std::fmod(p, kCell);
                return p > 2 && p < kCell * kCells - 2 && (inCell < 2 || inCell > kCell - 2);
            };
            if (nearBorder(px) || nearBorder(py))
                continue;
            const QColor expected = cellColour(int(px) / kCell, int(py) / kCell);
            if (crop.pixelColor(u, v) != expected)
                QFAIL(qPrintable(QStringLiteral("crop pixel (%1, %2) is %3, the picture's %4")
                                     .arg(u)
                                     .arg(v)
                                     .arg(crop.pixelColor(u, v).name(), expected.name())));
        }
    }
}

void TestFramingCrop::squarePastThePictureShowsWhite()
{
    FormFixture f;
    Form1 &form = *f.form;
    showFramingPage(form);
    OverlayMouse mouse(form);

    // r = 593 about a point 150 twips inside the corner: the square's first 443 twips of 1186
    // lie above and left of the work area.
    mouse.drag({10, 10}, {38, 38});
    QCOMPARE(box(form), QRectF(-323, -203, 1186, 1186));

    const QImage crop = form.Image3->Picture();
    QCOMPARE(colourAt(crop, 0.2, 0.2), kWhite);
    QCOMPARE(colourAt(crop, 0.2, 0.6), kWhite);
    QCOMPARE(colourAt(crop, 0.6, 0.2), kWhite);
    QCOMPARE(colourAt(crop, 0.6, 0.6), cellColour(0, 0));
    QCOMPARE(colourAt(crop, 0.95, 0.95), cellColour(0, 0));
}

void TestFramingCrop::secondFramingCropsTheFirst()
{
    FormFixture f;
    Form1 &form = *f.form;
    showFramingPage(form);
    OverlayMouse mouse(form);

    frameMiddleBlock(mouse);
    frameTopLeftQuarter(mouse);
    QCOMPARE(box(form), QRectF(120, 240, 1980, 1980));

    // A quarter of the middle block is a single cell; of the whole grid it would be four.
    const QImage crop = form.Image3->Picture();
    for (double x : {0.1, 0.5, 0.85})
        for (double y : {0.1, 0.5, 0.85})
            QCOMPARE(colourAt(crop, x, y), cellColour(1, 1));
    QCOMPARE(form.Image4->Picture(), crop);
}

void TestFramingCrop::releaseWithoutMovementDoesNotCrop()
{
    FormFixture f;
    Form1 &form = *f.form;
    const QImage grid = gridPicture();
    showFramingPage(form, grid);
    OverlayMouse mouse(form);

    mouse.move({100, 100});
    mouse.press({132, 132});
    mouse.release({132, 132});
    QCOMPARE(box(form), QRectF(2100, 2220, 0, 0));
    QCOMPARE(form.Image3->Picture(), grid);
    QVERIFY(form.Image4->Picture().isNull());
    QCOMPARE(form.cropped, std::int16_t(0));
    QCOMPARE(form.dragging, std::int16_t(0));
    QVERIFY(!form.Shape2->Visible());
}

void TestFramingCrop::smallCircles_data()
{
    QTest::addColumn<float>("width");
    QTest::addColumn<float>("height");
    QTest::addColumn<bool>("crops");
    QTest::newRow("10 across") << 10.f << 10.f << false;
    QTest::newRow("12 wide, 10 high") << 12.f << 10.f << false;
    QTest::newRow("10 wide, 12 high") << 10.f << 12.f << false;
    QTest::newRow("12 across") << 12.f << 12.f << true;
}

void TestFramingCrop::smallCircles()
{
    QFETCH(float, width);
    QFETCH(float, height);
    QFETCH(bool, crops);
    FormFixture f;
    Form1 &form = *f.form;
    const QImage grid = gridPicture();
    showFramingPage(form, grid);
    OverlayMouse mouse(form);

    // Circles this small need a pointer between pixels; size the circle as such a drag would.
    // Its corner stays at the press point, 2250 twips into the work area: inside cell (2, 2).
    mouse.press({150, 150});
    form.Shape2->SetWidth(width);
    form.Shape2->SetHeight(height);
    mouse.release({150, 150});

    QCOMPARE(form.cropped, std::int16_t(crops ? -1 : 0));
    QCOMPARE(form.Image3->Picture() != grid, crops);
    QCOMPARE(form.Image4->Picture().isNull(), !crops);
    QCOMPARE(form.dragging, std::int16_t(0));
    QVERIFY(!form.Shape2->Visible());
    if (crops) {
        for (double at : {0.05, 0.5, 0.95})
            QCOMPARE(colourAt(form.Image3->Picture(), at, at), cellColour(2, 2));
    }
}

void TestFramingCrop::releaseOffTheFramingPageChangesNothing()
{
    FormFixture f;
    Form1 &form = *f.form;
    const QImage grid = gridPicture();
    showFramingPage(form, grid);
    OverlayMouse mouse(form);

    mouse.press({132, 132});
    mouse.move({197, 145});
    form.page = 6; // the page moved on during the drag
    mouse.release({197, 145});

    QCOMPARE(form.dragging, std::int16_t(-1));
    QVERIFY(form.Shape2->Visible());
    QCOMPARE(form.Image3->Picture(), grid);
    QCOMPARE(form.cropped, std::int16_t(0));
}

void TestFramingCrop::releaseWithoutAPictureOnlyEndsTheDrag()
{
    FormFixture f;
    Form1 &form = *f.form;
    showFramingPage(form, QImage());
    OverlayMouse mouse(form);

    frameMiddleBlock(mouse);
    QCOMPARE(box(form), QRectF(1106, 1226, 1988, 1988));
    QVERIFY(form.Image3->Picture().isNull());
    QVERIFY(form.Image4->Picture().isNull());
    QCOMPARE(form.cropped, std::int16_t(0));
    QCOMPARE(form.dragging, std::int16_t(0));
    QVERIFY(!form.Shape2->Visible());
    QVERIFY(isAllWhite(form.Picture1->Image()));
}

QTEST_MAIN(TestFramingCrop)
#include "test_framingcrop.moc"

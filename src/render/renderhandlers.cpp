// Page composition and the zone drawing.
#include "app/form1.h"

#include "design/numbertext.h"
#include "render/composition.h"
#include "render/zonegeometry.h"

#include <QtMath>

using namespace render;

namespace {

constexpr forms::OleColor kBlack = 0x000000;
constexpr forms::OleColor kWhite = 0xFFFFFF;

// The distance from the centre to the surface's farthest corner: no ring beyond it shows.
double farthestCorner(const forms::PictureBox &box)
{
    const double dx = qMax(kCentreX, box.ScaleWidth() - kCentreX);
    const double dy = qMax(kCentreY, box.ScaleHeight() - kCentreY);
    return qSqrt(dx * dx + dy * dy);
}

} // namespace

void Form1::target()
{
    // The crop surface holds the head while the page is composed.
    Picture1->Cls();
    Picture1->SetPicture(QImage());
    Picture1->SetHeight(Image3->Height());
    Picture1->SetWidth(Image3->Width());
    Picture1->SetPicture(Image3->Picture());

    const double span = headSpan(Image3->Width(), design::readNumber(Text1->text()));

    Picture2->SetHeight(kPageHeightTwips);
    Picture2->SetWidth(kPageWidthTwips);
    Picture2->Cls();
    Picture2->SetPicture(QImage());

    forms::Surface &page = Picture2->surface();
    const HeadSquare square = headSquare(span, tppx, tppy);
    // With no picture in the work area the page stays white; rings and labels still follow.
    const QImage head = Picture1->Picture();
    if (!head.isNull())
        page.PaintPicture(head, float(square.left), float(square.top), square.width, square.height);
    Picture2->SetVisible(true);

    // An 18-pixel white pen every 16 pixels paints one band over the square's corners, so
    // the head remains as a disc.
    page.DrawWidth = kBandPenWidth;
    page.FillStyle = forms::FillTransparent;
    for (double i : bandRingRadii(square.width, farthestCorner(*Picture2)))
        page.Circle(kCentreX, kCentreY, float(i), kWhite);
    Picture2->refresh();

    Image3->SetPicture(QImage());
    Image3->SetPicture(Picture2->Image());
    Image5->SetVisible(false);
    Image3->SetWidth(kPreviewWidth);
    Image3->SetLeft(kPreviewLeft);
}

void Form1::zones()
{
    const double count = design::readNumber(Text2->text());
    // The selector only offers 2 to 8 zones; any other count draws nothing rather than
    // reach past the tables.
    const int n = count >= 1 && count <= kMaxZones ? int(count) : 0;
    forms::Surface &page = Picture2->surface();
    page.DrawMode = forms::DrawCopyPen;

    // Outermost first, so every smaller disc covers the middle of the larger ones.
    for (int m = 0; m < n; ++m) {
        const int k = n - 1 - m;
        page.DrawWidth = kZonePenWidth;
        page.FillStyle = zfill[k];
        page.FillColor = zcolor[k];
        page.Circle(kCentreX, kCentreY, float(zoneCircleRadius(n, m)), kBlack);
    }

    // The scores come from the list's text, as the user last saw them.
    for (int j = 0; j < n; ++j) {
        const QListWidgetItem *item = List1->item(j);
        const QString t = labelText(item ? item->text() : QString());
        const LabelOrigins at = labelOrigins(page.TextWidth(t), labelTop(n, j));
        page.ForeColor = kBlack;
        for (const QPointF &corner : at.outline) {
            page.CurrentX = float(corner.x());
            page.CurrentY = float(corner.y());
            page.Print(t);
        }
        page.ForeColor = zcolor[j];
        page.CurrentX = float(at.face.x());
        page.CurrentY = float(at.face.y());
        page.Print(t);
    }
    Picture2->refresh();

    Image3->SetPicture(Picture2->Image());
}

// Handlers of the framing circle and the crop.
#include "app/form1.h"

#include "framing/circlegeometry.h"
#include "framing/cropgeometry.h"
#include "framing/workarea.h"

using framing::kWorkAreaLeft;
using framing::kWorkAreaTop;

void Form1::Image5_MouseDown(int, int, float x, float y)
{
    // Page 4 is current here only after Back from page 5, whose layout is still in place.
    if (page == 4)
        page = 5;
    if (page != 5 || dragging != 0)
        return;
    cx = x + kWorkAreaLeft;
    cy = y + kWorkAreaTop;
    dragging = -1;
    Shape2->SetTop(cy);
    Shape2->SetLeft(cx);
    Shape2->SetVisible(true);
}

void Form1::Image5_MouseMove(int, int, float x, float y)
{
    if (page != 5)
        return;
    if (dragging != -1) {
        // Hovering keeps the circle at no size, so the next press starts it as a point.
        Shape2->SetWidth(0);
        Shape2->SetHeight(0);
        return;
    }
    Shape2->SetVisible(false);
    Shape2->ZOrder(1);
    // Without a diagonal movement the circle keeps its last size and place.
    if (const auto r = framing::framingRadius(cx, cy, x + kWorkAreaLeft, y + kWorkAreaTop)) {
        const framing::CircleBox box = framing::circleBox(cx, cy, *r);
        Shape2->SetHeight(box.height);
        Shape2->SetWidth(box.width);
        Shape2->SetTop(box.top);
        Shape2->SetLeft(box.left);
    }
    Shape2->SetVisible(true);
    Shape2->ZOrder(0); // above the overlay
}

void Form1::Image5_MouseUp(int, int, float, float)
{
    if (page != 5)
        return;
    // With no picture in the work area there is nothing to crop; the drag still ends.
    if (Shape2->Width() > 10 && Shape2->Height() > 10 && dragging == -1 &&
        !Image3->Picture().isNull()) {
        // Enlarge the work area four times, so the square keeps up to four times the detail
        // the work area shows, then stretch the square over the whole crop surface.
        Picture2->SetPicture(Image3->Picture());
        Picture1->Cls();
        Picture3->Cls();
        Picture3->SetHeight(Image3->Height() * framing::kEnlargement);
        Picture3->SetWidth(Image3->Width() * framing::kEnlargement);
        Picture3->surface().PaintPicture(Picture2->Picture(), 0, 0, Picture3->ScaleWidth(),
                                         Picture3->ScaleHeight());
        const int cropWidth = Picture1->ScaleWidth();
        const int cropHeight = Picture1->ScaleHeight();
        const framing::SourceRect source = framing::cropSource(
            Shape2->Left(), Shape2->Top(), Shape2->Width(), Shape2->Height(), tppx, tppy);
        Picture1->surface().PaintPicture(Picture3->Image(), 0, 0, cropWidth, cropHeight, source.x,
                                         source.y, source.width, source.height);
        Image3->SetPicture(Picture1->Image());
        // The crop lives on in the work area; the surfaces are left clear.
        Picture1->Cls();
        Picture3->Cls();
        Image3->SetVisible(true);
        Image4->SetPicture(Image3->Picture());
        cropped = -1;
    }
    dragging = 0;
    Shape2->SetVisible(false);
}

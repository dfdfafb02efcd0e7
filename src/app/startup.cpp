// Start-up of the window.
#include "app/form1.h"

#include "design/zonetables.h"
#include "forms/runtime.h"
#include "forms/units.h"

#include <QTime>

void Form1::Form_Load()
{
    // The ring hatch must differ from run to run: seed from the time of day.
    Randomize(m_services.randomSeed.value_or(
        unsigned(QTime::currentTime().msecsSinceStartOfDay() / 1000)));
    Image2->SetPicture(forms::LoadResPicture(104));
    cropped = 0;
    design::fillDefaultScores(zval);
    page = -1;
    order();
    SetPicture(QImage());
    dragging = 0;
    tppx = forms::screenTwipsPerPixel().x;
    tppy = forms::screenTwipsPerPixel().y;
    design::fillZoneColors(zcolor);
    design::fillZoneFills(zfill, design::ringHatch(Rnd()));
    Image1->SetPicture(forms::LoadResPicture(111));
}

void Form1::Picture2_MouseDown(int, int, float, float) {}

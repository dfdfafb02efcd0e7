#pragma once
// Twips (1440 to the inch) and the screen's twips per pixel.

namespace forms {

struct TwipsPerPixel {
    float x = 15.0f;
    float y = 15.0f;
};

// The screen's twips per pixel, read from the primary screen's logical DPI on first use.
TwipsPerPixel screenTwipsPerPixel();

// Tests may pretend to run on another screen; call before any control is created.
void overrideScreenTwipsPerPixel(TwipsPerPixel tpp);

// A length in twips as device-independent pixels, the way controls are placed.
int twipsToPixelsX(double twips);
int twipsToPixelsY(double twips);

} // namespace forms

#pragma once
// Geometry of the composed page: the head's square about the page's fixed centre and the
// white rings that turn the square into a disc.

#include <limits>
#include <vector>

namespace render {

// The page is drawn in pixels about this fixed point; at 15 twips per pixel it is the middle
// of the page surface.
inline constexpr double kCentreX = 528;
inline constexpr double kCentreY = 595;

// The page surface in twips: 8 by 9 inches on paper.
inline constexpr float kPageWidthTwips = 15900;
inline constexpr float kPageHeightTwips = 17888;

// The white rings: an 18-pixel pen every 16 pixels, so neighbours overlap into one band.
inline constexpr int kBandPenWidth = 18;
inline constexpr double kBandRingStep = 16;

// Where the work area shows the page once it is composed, in twips.
inline constexpr float kPreviewLeft = 397;
inline constexpr float kPreviewWidth = 3180;

// The head span D in twips for the size chosen with the size selector (1..6 inches) and
// the work area's width in twips: ((width * (size + 2)) * 0.75) / 2.
double headSpan(double workAreaWidth, double size);

// The head's square in pixels, centred on (kCentreX, kCentreY).
struct HeadSquare {
    double width = 0;  // Dx: the span across, in pixels
    double height = 0; // Dy: the span down
    double left = 0;
    double top = 0;
};
HeadSquare headSquare(double span, double twipsPerPixelX, double twipsPerPixelY);

// Radii of the white rings for a head square Dx pixels wide: Dx / 2, then every 16 pixels
// while the radius is at most Dx (so Dx itself is included when it falls on the step).
// Rings whose pen would lie wholly beyond reach (the surface's farthest corner from the
// centre) paint nothing and are left out.
std::vector<double> bandRingRadii(double squareWidth,
                                  double reach = std::numeric_limits<double>::infinity());

} // namespace render

/*
 * Works out, without drawing, the head's span in twips, its square in pixels and the radii of the
 * rings around it.
 */
#include "render/composition.h"

namespace render {

double headSpan(double workAreaWidth, double size)
{
    const double s = size + 2;
    return ((workAreaWidth * s) * 0.75) / 2;
}

HeadSquare headSquare(double span, double twipsPerPixelX, double twipsPerPixelY)
{
    HeadSquare square;
    square.width = span / twipsPerPixelX;
    square.height = span / twipsPerPixelY;
    square.left = kCentreX - square.width / 2;
    square.top = kCentreY - square.height / 2;
    return square;
}

std::vector<double> bandRingRadii(double squareWidth, double reach)
{
    std::vector<double> radii;
    const double lastUseful = reach + kBandPenWidth / 2.0;
    // A width of 100 gives 50, 66, 82 and 98; with a reach of 60 the limit is 69, leaving 50 and
    // 66.
    for (double i = squareWidth / 2; i <= squareWidth && i <= lastUseful; i += kBandRingStep) {
        // Far enough out, adding the step no longer moves the counter.
        if (i + kBandRingStep == i)
            break;
        radii.push_back(i);
    }
    return radii;
}

} // namespace render

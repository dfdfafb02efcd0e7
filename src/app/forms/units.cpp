/*
 * Converts twips to pixels with one ratio per axis, read once and then shared by both converters.
 */
#include "forms/units.h"

#include <QGuiApplication>
#include <QScreen>
#include <QtMath>
#include <optional>

namespace forms {
namespace {
// Empty until the first query or an override; an override set first keeps the screen from being
// asked.
std::optional<TwipsPerPixel> g_tpp;
}

TwipsPerPixel screenTwipsPerPixel()
{
    if (!g_tpp) {
        TwipsPerPixel tpp;
        // Without a screen the struct's default of 15 is cached instead.
        if (QScreen *screen = QGuiApplication::primaryScreen()) {
            tpp.x = float(1440.0 / screen->logicalDotsPerInchX());
            tpp.y = float(1440.0 / screen->logicalDotsPerInchY());
        }
        g_tpp = tpp;
    }
    return *g_tpp;
}

void overrideScreenTwipsPerPixel(TwipsPerPixel tpp)
{
    g_tpp = tpp;
}

int twipsToPixelsX(double twips)
{
    // At 15 twips per pixel, 397 twips are 26.47 and give 26 pixels.
    return qRound(twips / screenTwipsPerPixel().x);
}
int twipsToPixelsY(double twips)
{
    return qRound(twips / screenTwipsPerPixel().y);
}

} // namespace forms

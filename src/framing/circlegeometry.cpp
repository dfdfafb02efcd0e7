/*
 * Turns a press point and a pointer position into the framing circle's radius and bounding square.
 */
#include "framing/circlegeometry.h"

#include <cmath>

namespace framing {

std::optional<double> framingRadius(float cx, float cy, float px, float py)
{
    const float ax = std::fabs(cx - px);
    const float ay = std::fabs(cy - py);
    // Phrased as a negated test so that a NaN coordinate also gives no radius.
    if (!(ax > 3 && ay > 3))
        return std::nullopt;
    const double dx = ax;
    const double dy = ay;
    // Offsets of 10 and 10 give 14.14, so the radius is 14.
    return std::floor(std::sqrt(dx * dx + dy * dy));
}

CircleBox circleBox(float cx, float cy, double r)
{
    return {float(cx - r), float(cy - r), float(2 * r), float(2 * r)};
}

} // namespace framing

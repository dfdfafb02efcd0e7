#pragma once
// The framing circle: centred on the press point and running through the pointer.

#include <optional>

namespace framing {

// The circle's bounding square in client-area twips, in single precision as stored.
struct CircleBox {
    float left = 0;
    float top = 0;
    float width = 0;
    float height = 0;
};

// The radius in whole twips (rounded down) of the circle about (cx, cy) through the pointer
// at (px, py), all in client-area twips. Empty while the pointer lies within 3 twips of the
// centre's row or column: only a diagonal movement sizes the circle.
std::optional<double> framingRadius(float cx, float cy, float px, float py);

// The square of side 2r centred on (cx, cy), worked out in double precision.
CircleBox circleBox(float cx, float cy, double r);

} // namespace framing

#pragma once
// The part of the enlarged work area that the crop takes: the framing circle's square.

namespace framing {

// The work area is enlarged four times in each direction before the square is cut out.
inline constexpr float kEnlargement = 4;

// A rectangle in pixels of the enlargement surface, in single precision.
struct SourceRect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;
};

// The square given in client-area twips (left, top, width, height), as pixels of the
// enlargement surface at tppx, tppy screen twips per pixel. Nothing is clamped: a square
// reaching past the work area gives a rectangle reaching past the surface.
SourceRect cropSource(float left, float top, float width, float height, float tppx, float tppy);

} // namespace framing

/*
 * Maps the framing square from client-area twips to enlarged pixels.
 */
#include "framing/cropgeometry.h"

#include "framing/workarea.h"

namespace framing {

SourceRect cropSource(float left, float top, float width, float height, float tppx, float tppy)
{
    // At 15 twips per pixel, a square 1500 wide starting 300 right of the work area's edge gives x
    // 80 and width 400.
    return {(left - kWorkAreaLeft) * kEnlargement / tppx,
            (top - kWorkAreaTop) * kEnlargement / tppy, width * kEnlargement / tppx,
            height * kEnlargement / tppy};
}

} // namespace framing

#pragma once

#include "renderoutcome.h"

#include <QByteArray>

namespace metafile {

/// Plays the WMF in `data` on libwmf's raster (GD) device: the extent of the drawing,
/// `longerSide` pixels on its longer side, aspect kept. That device paints a white page first,
/// so the picture is opaque.
RenderOutcome renderWmf(QByteArray data, int longerSide);

} // namespace metafile

#pragma once

#include "renderoutcome.h"

#include <QByteArray>

namespace metafile {

/// Converts the EMF in `data` to SVG with libemf2svg and draws that with Qt Svg, `longerSide`
/// pixels on its longer side, aspect kept, on a transparent background. Needs a
/// QGuiApplication (text is drawn with the system's fonts).
RenderOutcome renderEmf(QByteArray data, int longerSide);

} // namespace metafile

#pragma once

#include <QSize>
#include <QSizeF>
#include <QtGlobal>

namespace picture {

// The largest surface that ever shows a loaded picture is the 4x enlargement surface, about
// 1060 pixels on a side; no drawing of the program needs more detail than that.
inline constexpr int kLargestSurfaceSide = 1060;

// Metafiles have no pixels of their own; they are drawn this large on their longer side.
inline constexpr int kMetafileLongerSide = kLargestSurfaceSide;

// Bitmaps longer than this on their longer side are decoded reduced to it. Twice the largest
// surface keeps detail to spare for the crop, and a 16 MP photo shrinks to a quarter.
inline constexpr int kReducedLongerSide = 2 * kLargestSurfaceSide;

// A picture whose full-size image at 4 bytes a pixel would need more than this is refused
// before decoding (512 MiB, 134 megapixels: more than any camera gives, far less than a
// forged header asks for).
inline constexpr qint64 kMaxDecodeBytes = qint64(512) * 1024 * 1024;

/// `natural` scaled up or down so that its longer side is `longerSide` pixels, keeping its
/// aspect; the shorter side is rounded to the nearest pixel and is at least 1. A size that is
/// empty, negative or not finite, or a `longerSide` below 1, gives an invalid QSize.
QSize fitToLongerSide(QSizeF natural, int longerSide);

/// The size at which a bitmap stored at `stored` pixels is decoded: `stored` itself while its
/// longer side is at most kReducedLongerSide, otherwise `fitToLongerSide(stored,
/// kReducedLongerSide)`. An invalid or empty size is returned unchanged.
QSize reducedDecodeSize(QSize stored);

/// Whether a full-size image of `size` at 4 bytes a pixel needs more than kMaxDecodeBytes.
/// False for an invalid or empty size (there is nothing to judge).
bool exceedsDecodeMemoryLimit(QSize size);

} // namespace picture

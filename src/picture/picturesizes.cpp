#include "picture/picturesizes.h"

#include <cmath>

namespace picture {

QSize fitToLongerSide(QSizeF natural, int longerSide)
{
    const double w = natural.width();
    const double h = natural.height();
    if (longerSide < 1 || !std::isfinite(w) || !std::isfinite(h) || w <= 0 || h <= 0)
        return {};
    // Multiply before dividing so that exact ratios (5312 x 2988) round the same everywhere.
    const auto shorter = [&](double s, double l) { return qMax(1, qRound(s * longerSide / l)); };
    return w >= h ? QSize(longerSide, shorter(h, w)) : QSize(shorter(w, h), longerSide);
}

QSize reducedDecodeSize(QSize stored)
{
    if (stored.isEmpty() || qMax(stored.width(), stored.height()) <= kReducedLongerSide)
        return stored;
    return fitToLongerSide(QSizeF(stored), kReducedLongerSide);
}

bool exceedsDecodeMemoryLimit(QSize size)
{
    if (size.isEmpty())
        return false;
    // Both sides are ints, so their product fits in 64 bits; the 4 bytes are divided out.
    return qint64(size.width()) * size.height() > kMaxDecodeBytes / 4;
}

} // namespace picture

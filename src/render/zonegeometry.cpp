/*
 * Divides one fixed radius into equal bands, which the circle radii and the label tops share, so
 * that each label lands on the band it names.
 */
#include "render/zonegeometry.h"

#include "render/composition.h"

namespace render {

double ringWidth(int zoneCount)
{
    return kTargetRadius / zoneCount;
}

double zoneCircleRadius(int zoneCount, int m)
{
    return kTargetRadius - m * ringWidth(zoneCount);
}

double labelTop(int zoneCount, int j)
{
    const double r = ringWidth(zoneCount);
    const double i = kTargetRadius - j * r;
    const double offset = j == 0 ? 75 : 34;
    // For 4 zones a ring is 132 wide: label 0 gets 528 - 66 + 75 = 537 and label 1 gets 396 - 66 +
    // 34 = 364.
    return i - r / 2 + offset;
}

LabelOrigins labelOrigins(double textWidth, double top)
{
    const double x = kCentreX - textWidth / 2;
    LabelOrigins o;
    o.outline = {QPointF(x - kLabelOutline, top), QPointF(x + kLabelOutline, top),
                 QPointF(x, top - kLabelOutline), QPointF(x, top + kLabelOutline)};
    o.face = QPointF(x, top);
    return o;
}

QString labelText(const QString &listItem)
{
    QString t = listItem.right(5);
    qsizetype first = 0;
    while (first < t.size() && t[first] == u' ')
        ++first;
    qsizetype last = t.size();
    while (last > first && t[last - 1] == u' ')
        --last;
    return t.mid(first, last - first);
}

} // namespace render

#pragma once
// Geometry of the scoring zones: the circles, outermost first, and the score labels,
// bullseye first, all in pixels about the page's centre.

#include <QPointF>
#include <QString>

#include <array>

namespace render {

// The outermost circle's radius, in pixels.
inline constexpr double kTargetRadius = 528;
// The most zones the tables hold a row for.
inline constexpr int kMaxZones = 8;
// The zone circles' outline, in pixels.
inline constexpr int kZonePenWidth = 3;
// How far the black copies of a label stand off its coloured face, in pixels.
inline constexpr double kLabelOutline = 6;

// The width of one ring for n zones: 528 / n.
double ringWidth(int zoneCount);

// The radius of the m-th circle drawn (m = 0 is the outermost), which belongs to zone index
// n - 1 - m: 528 - m * ringWidth.
double zoneCircleRadius(int zoneCount, int m);

// The top of label j (j = 0 is the bullseye): it hangs across the middle of its own band,
// the bullseye's label lower so it stays inside the disc.
double labelTop(int zoneCount, int j);

// Where a label's copies go for a text w pixels wide with its top at y: the four black
// copies (left, right, up, down) and the coloured face on top, each a top-left corner.
struct LabelOrigins {
    std::array<QPointF, 4> outline;
    QPointF face;
};
LabelOrigins labelOrigins(double textWidth, double top);

// The score shown for a zone list item: its last five characters without surrounding blanks.
// Both item layouts ("1           100" and " 1          100") end in the score.
QString labelText(const QString &listItem);

} // namespace render

#include "pageicon.h"

#include "palette16.h"

namespace icons {

namespace {

struct DiscExtent {
    int firstColumn, lastColumn, firstRow, lastRow;
};

// The discs are drawn to scale on a 49-pixel-wide sheet and rounded to whole pixels, which is
// why some are a pixel wider than high; they sit a little above the middle of the sheet.
constexpr DiscExtent discExtents[] = {
    {0, 48, 7, 55},   // 109: 8 inches
    {3, 45, 12, 50},  // 110: 7 inches
    {6, 42, 14, 49},  // 111: 6 inches
    {9, 39, 17, 46},  // 112: 5 inches
    {12, 35, 20, 43}, // 113: 4 inches
    {15, 32, 23, 39}, // 114: 3 inches
    {18, 30, 25, 36}, // 115: 2 inches
    {20, 28, 27, 35}, // 116: 1 inch
};

constexpr int firstId = 109;
constexpr int lastId = 116;

bool insideEllipse(const QRect &extent, int x, int y)
{
    // The ellipse runs along the outer sides of the extent's border pixels, so the pixel
    // centres of the first and last column and row are inside and their neighbours outside.
    const double cx = (extent.left() + extent.right()) / 2.0;
    const double cy = (extent.top() + extent.bottom()) / 2.0;
    const double rx = extent.width() / 2.0;
    const double ry = extent.height() / 2.0;
    const double dx = (x - cx) / rx;
    const double dy = (y - cy) / ry;
    return dx * dx + dy * dy <= 1.0;
}

} // namespace

QRect pageDiscExtent(int id)
{
    if (id < firstId || id > lastId)
        return {};
    const DiscExtent &e = discExtents[id - firstId];
    return QRect(QPoint(e.firstColumn, e.firstRow), QPoint(e.lastColumn, e.lastRow));
}

QImage pageIcon(int id)
{
    const QRect extent = pageDiscExtent(id);
    if (extent.isNull())
        return {};
    QImage image(pageIconWidth, pageIconHeight, QImage::Format_Indexed8);
    image.setColorTable(palette16());
    for (int y = 0; y < pageIconHeight; ++y) {
        for (int x = 0; x < pageIconWidth; ++x)
            image.setPixel(x, y, insideEllipse(extent, x, y) ? Red : White);
    }
    return image;
}

} // namespace icons

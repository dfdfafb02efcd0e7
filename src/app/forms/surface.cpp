/*
 * Keeps background and drawing flattened in one backing image, so rebuilding the background
 * discards the drawing. The drawing methods open a painter on that image and scale it by m_scale,
 * which lets callers stay in logical pixels. They leave a null image, the result of an empty size,
 * untouched. Printing and measuring text share drawingFont(), so the measured size matches what is
 * drawn.
 */
#include "forms/surface.h"

#include "forms/units.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

namespace forms {
namespace {

// Negative sides count as 0, and a zero side yields a null image that callers test for before
// painting. At scale 1.5 a 101 x 50 surface gets 152 x 75 backing pixels.
QImage blankImage(QSize logical, qreal scale, OleColor back)
{
    const QSize backing(qMax(0, qRound(logical.width() * scale)),
                        qMax(0, qRound(logical.height() * scale)));
    QImage image(backing, QImage::Format_RGB32);
    image.fill(toQColor(back));
    return image;
}

} // namespace

Qt::BrushStyle brushStyleFor(int fillStyle)
{
    switch (fillStyle) {
    case FillSolid:
        return Qt::SolidPattern;
    case FillHorizontal:
        return Qt::HorPattern;
    case FillVertical:
        return Qt::VerPattern;
    // Qt's backward diagonal is the one that rises to the right.
    case FillUpwardDiagonal:
        return Qt::BDiagPattern;
    case FillDownwardDiagonal:
        return Qt::FDiagPattern;
    case FillCross:
        return Qt::CrossPattern;
    case FillDiagonalCross:
        return Qt::DiagCrossPattern;
    default:
        return Qt::NoBrush;
    }
}

Surface::Surface(QSize logicalSize, OleColor back, qreal scale)
    : m_size(logicalSize), m_back(back), m_scale(scale)
{
    Font.setFamily(QStringLiteral("Comic Sans MS"));
    repaintBackground();
}

void Surface::resize(QSize logicalSize)
{
    // Clamped before the comparison, so a negative size counts as empty.
    logicalSize = logicalSize.expandedTo(QSize(0, 0));
    if (logicalSize == m_size)
        return;
    // Holds the old pixels while m_image is replaced. They are copied back without painter
    // scaling, since both images are in backing pixels.
    QImage old = m_image;
    m_size = logicalSize;
    m_image = blankImage(m_size, m_scale, m_back);
    QPainter painter(&m_image);
    painter.drawImage(QPoint(0, 0), old);
}

void Surface::SetBackColor(OleColor color)
{
    m_back = color;
    repaintBackground();
}

void Surface::SetPicture(const QImage &picture)
{
    m_picture = picture;
    repaintBackground();
}

// Unlike SetBackColor and SetPicture, which leave the text position alone, this also moves it to
// the origin.
void Surface::Cls()
{
    repaintBackground();
    CurrentX = 0;
    CurrentY = 0;
}

void Surface::repaintBackground()
{
    m_image = blankImage(m_size, m_scale, m_back);
    if (m_picture.isNull() || m_image.isNull())
        return;
    QPainter painter(&m_image);
    // Makes the picture's own size count in logical pixels: at scale 2 a 50-pixel picture covers
    // 100 backing pixels.
    painter.scale(m_scale, m_scale);
    painter.drawImage(QPointF(0, 0), m_picture);
}

void Surface::PaintPicture(const QImage &picture, double x1, double y1, double w1, double h1)
{
    PaintPicture(picture, x1, y1, w1, h1, 0, 0, picture.width(), picture.height());
}

void Surface::PaintPicture(const QImage &picture, double x1, double y1, double w1, double h1,
                           double x2, double y2, double w2, double h2)
{
    // A zero source side would divide by zero in the factors below.
    if (m_image.isNull() || w2 == 0 || h2 == 0)
        return;
    QPainter painter(&m_image);
    painter.scale(m_scale, m_scale);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);

    const QRectF source(x2, y2, w2, h2);
    const QRectF target(x1, y1, w1, h1);
    // Only this part of the source rectangle has pixels to draw.
    const QRectF inside = source.normalized() & QRectF(0, 0, picture.width(), picture.height());
    // Stretch factors. Source (-10, 0, 20, 20) of a 100 x 100 picture onto (0, 0, 40, 40) has
    // factor 2 and inside (0, 0, 10, 20); it lands at (20, 0, 20, 40), leaving the left 20 columns
    // to the background colour.
    const double sx = w1 / w2;
    const double sy = h1 / h2;
    // Where the part of the source inside the picture lands; its sides may be flipped.
    const QRectF landing(x1 + (inside.x() - x2) * sx, y1 + (inside.y() - y2) * sy,
                         inside.width() * sx, inside.height() * sy);
    // Where the source lies beyond the picture, the destination shows the background colour.
    QPainterPath outside;
    outside.addRect(target.normalized());
    if (!inside.isEmpty()) {
        QPainterPath picturePart;
        picturePart.addRect(landing.normalized());
        outside = outside.subtracted(picturePart);
    }
    painter.fillPath(outside, toQColor(m_back));
    // The fill comes before this exit, so a null picture still paints the whole destination in the
    // background colour.
    if (picture.isNull() || inside.isEmpty())
        return;
    painter.drawImage(landing, picture, inside);
}

void Surface::Circle(double x, double y, double r, OleColor color)
{
    if (m_image.isNull())
        return;
    QPainter painter(&m_image);
    painter.scale(m_scale, m_scale);
    painter.setBrushOrigin(0, 0); // equal patterns fall on the same pixels
    // Hatches paint only their lines: the background mode stays transparent. No antialiasing,
    // so every pixel is the pen's colour, the fill's or what lay beneath.
    const Qt::BrushStyle style = brushStyleFor(FillStyle);
    painter.setBrush(style == Qt::NoBrush ? QBrush() : QBrush(toQColor(FillColor), style));
    // The visible pen is at least 1 wide, because Qt treats width 0 as cosmetic and would ignore
    // the painter's scale.
    if (DrawStyle == DrawInvisible)
        painter.setPen(Qt::NoPen);
    else
        painter.setPen(QPen(toQColor(color), qMax(1, DrawWidth)));
    painter.drawEllipse(QPointF(x, y), r, r);
}

QFont Surface::drawingFont() const
{
    QFont f = Font;
    // A font already sized in pixels reports -1 here and is used as it is. Otherwise the result is
    // rounded: 10 points at 96 DPI are 13.33, so 13 pixels.
    if (f.pointSizeF() > 0) {
        const double dpi = 1440.0 / screenTwipsPerPixel().y;
        f.setPixelSize(qMax(1, qRound(f.pointSizeF() * dpi / 72.0)));
    }
    return f;
}

void Surface::Print(const QString &text)
{
    const QFont f = drawingFont();
    const QFontMetricsF metrics(f);
    if (!m_image.isNull()) {
        QPainter painter(&m_image);
        painter.scale(m_scale, m_scale);
        painter.setFont(f);
        painter.setPen(toQColor(ForeColor));
        // drawText places the baseline, so the ascent is added to bring the top of the text to
        // CurrentY.
        painter.drawText(QPointF(CurrentX, CurrentY + metrics.ascent()), text);
    }
    // The position advances even when there is no image to draw on.
    CurrentX = 0;
    CurrentY = float(CurrentY + metrics.height());
}

double Surface::TextWidth(const QString &text) const
{
    return QFontMetricsF(drawingFont()).horizontalAdvance(text);
}

double Surface::TextHeight(const QString &) const
{
    return QFontMetricsF(drawingFont()).height();
}

} // namespace forms

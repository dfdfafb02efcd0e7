/*
 * Paints a circle outline in the largest square centred in the widget. The setters store a value
 * and schedule a repaint, and paintEvent reads it back later.
 */
#include "forms/shapecircle.h"

#include <QPainter>

namespace forms {

ShapeCircle::ShapeCircle(QWidget *parent) : QWidget(parent), GraphicalControl(this)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
}

void ShapeCircle::SetBorderColor(OleColor color)
{
    m_borderColor = color;
    update();
}

void ShapeCircle::SetBorderWidth(int pixels)
{
    m_borderWidth = pixels;
    update();
}

void ShapeCircle::paintEvent(QPaintEvent *)
{
    const int side = qMin(width(), height());
    if (side <= 0)
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The outline lies inside the control's square.
    const qreal half = m_borderWidth / 2.0;
    // The pen straddles its path, so half its width comes off each side: a 100 x 60 control with
    // border 4 gets the square (22, 2, 56, 56).
    const QRectF square((width() - side) / 2.0 + half, (height() - side) / 2.0 + half,
                        side - m_borderWidth, side - m_borderWidth);
    painter.setPen(QPen(toQColor(m_borderColor), m_borderWidth));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(square);
}

} // namespace forms

/*
 * Paints an optional picture and turns Qt mouse events into signals carrying twips. Each handler
 * converts its event through mouseArgs; press and release also share m_pressedInside, which
 * decides whether a Click follows MouseUp.
 */
#include "forms/imagebox.h"

#include "forms/mouse.h"

#include <QMouseEvent>
#include <QPainter>

namespace forms {

ImageBox::ImageBox(QWidget *parent) : QWidget(parent), GraphicalControl(this)
{
    // Only the picture is painted; whatever lies beneath shows through its transparent parts.
    setAttribute(Qt::WA_NoSystemBackground);
    // Makes moves arrive with no button held, so MouseMove can carry button 0.
    setMouseTracking(true);
}

void ImageBox::SetPicture(const QImage &picture)
{
    m_picture = picture;
    update();
}

void ImageBox::SetStretch(bool on)
{
    m_stretch = on;
    update();
}

void ImageBox::paintEvent(QPaintEvent *)
{
    if (m_picture.isNull())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    if (m_stretch)
        painter.drawImage(QRectF(rect()), m_picture);
    else
        painter.drawImage(QPointF(0, 0), m_picture);
}

void ImageBox::mousePressEvent(QMouseEvent *event)
{
    m_pressedInside = true;
    const MouseArgs a = mouseArgs(event);
    emit MouseDown(a.button, a.shift, a.x, a.y);
}

void ImageBox::mouseMoveEvent(QMouseEvent *event)
{
    const MouseArgs a = mouseArgs(event);
    emit MouseMove(a.button, a.shift, a.x, a.y);
}

void ImageBox::mouseReleaseEvent(QMouseEvent *event)
{
    const MouseArgs a = mouseArgs(event);
    emit MouseUp(a.button, a.shift, a.x, a.y);
    // The release can arrive from outside the box, because Qt keeps sending events to the pressed
    // widget. With two buttons down, the first release clears the flag, so the second gives no
    // Click.
    const bool click = m_pressedInside && rect().contains(event->position().toPoint());
    m_pressedInside = false;
    if (click)
        emit Click();
}

} // namespace forms

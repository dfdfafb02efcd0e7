/*
 * Shows a persistent surface inside a sunken frame. Drawing changes the surface alone; update then
 * schedules a repaint that copies its image to the widget.
 */
#include "forms/picturebox.h"

#include "forms/mouse.h"

#include <QMouseEvent>
#include <QPainter>

namespace forms {

PictureBox::PictureBox(QWidget *parent) : QFrame(parent), ControlBase(this)
{
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setLineWidth(kBorder);
    setFocusPolicy(Qt::StrongFocus);
}

void PictureBox::SetPicture(const QImage &picture)
{
    m_surface.SetPicture(picture);
    update();
}

void PictureBox::Cls()
{
    m_surface.Cls();
    update();
}

// A control 100 pixels wide gets a 96-pixel surface.
void PictureBox::placeChanged()
{
    // The drawing area is the control's box in pixels less the border on each side.
    m_surface.resize(QSize(width() - 2 * kBorder, height() - 2 * kBorder));
    update();
}

void PictureBox::paintEvent(QPaintEvent *event)
{
    {
        // This painter must end before QFrame::paintEvent opens its own, since a widget takes one
        // active painter at a time; hence the inner block.
        QPainter painter(this);
        const QImage image = m_surface.Image();
        painter.drawImage(QRectF(kBorder, kBorder, ScaleWidth(), ScaleHeight()), image);
    }
    QFrame::paintEvent(event);
}

void PictureBox::mousePressEvent(QMouseEvent *event)
{
    const MouseArgs a = mouseArgs(event);
    emit MouseDown(a.button, a.shift, a.x, a.y);
}

} // namespace forms

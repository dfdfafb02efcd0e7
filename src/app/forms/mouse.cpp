/*
 * Translates a Qt mouse event into button and shift bit masks and a widget-relative position in
 * twips.
 */
#include "forms/mouse.h"

#include "forms/units.h"

#include <QMouseEvent>

namespace forms {

MouseArgs mouseArgs(const QMouseEvent *event)
{
    MouseArgs a;
    // A press or release names its own button; a move names the buttons held.
    const Qt::MouseButtons buttons =
        event->type() == QEvent::MouseMove ? event->buttons() : Qt::MouseButtons(event->button());
    // The bits add up: a move with left and right held gives 3, while a press gives just the
    // button that changed.
    if (buttons & Qt::LeftButton)
        a.button |= 1;
    if (buttons & Qt::RightButton)
        a.button |= 2;
    if (buttons & Qt::MiddleButton)
        a.button |= 4;
    const Qt::KeyboardModifiers mods = event->modifiers();
    if (mods & Qt::ShiftModifier)
        a.shift |= 1;
    if (mods & Qt::ControlModifier)
        a.shift |= 2;
    if (mods & Qt::AltModifier)
        a.shift |= 4;
    // Fractional pixels are kept; at 15 twips per pixel, 10.5 pixels becomes 157.5.
    const TwipsPerPixel tpp = screenTwipsPerPixel();
    a.x = float(event->position().x() * tpp.x);
    a.y = float(event->position().y() * tpp.y);
    return a;
}

} // namespace forms

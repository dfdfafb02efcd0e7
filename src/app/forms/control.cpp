/*
 * Keeps a control's place as floats in twips and derives whole-pixel widget geometry from it on
 * every change. The setters and Move all end in applyPlace, so reading a property back gives the
 * stored twips, free of pixel rounding.
 */
#include "forms/control.h"

#include "forms/units.h"

namespace forms {

void ControlBase::SetLeft(float twips)
{
    m_left = twips;
    applyPlace();
}

void ControlBase::SetTop(float twips)
{
    m_top = twips;
    applyPlace();
}

void ControlBase::SetWidth(float twips)
{
    m_width = twips;
    applyPlace();
}

void ControlBase::SetHeight(float twips)
{
    m_height = twips;
    applyPlace();
}

// Stores all four values first, so the widget's geometry and placeChanged are handled once, not
// four times.
void ControlBase::Move(float left, float top, float width, float height)
{
    m_left = left;
    m_top = top;
    m_width = width;
    m_height = height;
    applyPlace();
}

void ControlBase::applyPlace()
{
    // Negative sizes cannot be shown; keep the stored value but give the widget none.
    const int x = twipsToPixelsX(m_left);
    const int y = twipsToPixelsY(m_top);
    const int w = qMax(0, twipsToPixelsX(m_width));
    const int h = qMax(0, twipsToPixelsY(m_height));
    m_self->setGeometry(x, y, w, h);
    placeChanged();
}

} // namespace forms

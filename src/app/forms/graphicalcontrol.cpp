/*
 * Registers each control with its parent's layer on construction, so creation order sets the first
 * stacking; ZOrder moves it later. Without a parent, both do nothing.
 */
#include "forms/graphicalcontrol.h"

#include "forms/graphicallayer.h"

namespace forms {

GraphicalControl::GraphicalControl(QWidget *self) : ControlBase(self)
{
    if (QWidget *container = self->parentWidget())
        GraphicalLayer::of(container).add(self);
}

void GraphicalControl::ZOrder(int position)
{
    QWidget *container = widget()->parentWidget();
    if (!container)
        return;
    if (position == 0)
        GraphicalLayer::of(container).toFront(widget());
    else
        GraphicalLayer::of(container).toBack(widget());
}

} // namespace forms

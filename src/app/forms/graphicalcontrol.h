#pragma once
// Base of the controls drawn on their container's surface: images, labels and the shape.

#include "forms/control.h"

namespace forms {

class GraphicalControl : public ControlBase {
public:
    explicit GraphicalControl(QWidget *self);
    // 0 brings the control to the front of its container's layer, 1 sends it to the back.
    void ZOrder(int position);
};

} // namespace forms

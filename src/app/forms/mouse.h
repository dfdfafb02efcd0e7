#pragma once
class QMouseEvent;

namespace forms {

// A mouse event as the handlers take it: buttons, shift state and position in twips.
struct MouseArgs {
    int button = 0;
    int shift = 0;
    float x = 0;
    float y = 0;
};

MouseArgs mouseArgs(const QMouseEvent *event);

} // namespace forms

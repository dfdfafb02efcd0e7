#pragma once
// Small services of the runtime the window relies on.

#include <QImage>

namespace forms {

// Handles pending events and returns.
void DoEvents();

// One of the program's bitmap resources by number; a null image if there is none.
QImage LoadResPicture(int id);

// Mouse pointers of a window.
enum MousePointer { PointerDefault = 0, PointerHourglass = 11 };

} // namespace forms

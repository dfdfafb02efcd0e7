#pragma once
class QWidget;

namespace forms {

// Asks the desktop to leave the window out of its taskbar. Qt marks tool windows as utility
// windows but does not set the skip-taskbar state, so it is set here, before the window maps.
void skipTaskbar(QWidget *window);

} // namespace forms

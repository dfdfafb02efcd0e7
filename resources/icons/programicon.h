#pragma once
// The program's icon, for the window and anything else that shows the program.

#include <QIcon>

// The bullseye icon at every size it is drawn at, from the program's resources.
QIcon programIcon();

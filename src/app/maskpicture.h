#pragma once
#include <QImage>

// The framing mask: 256 x 256, grey 0x666666 with a transparent disc 254 pixels across
// (rows and columns 1 to 254), which shows the work area through a circle.
QImage maskPicture();

#pragma once
// The sixteen colours every small bitmap of the program is painted with (the classic 4-bit set).

#include <QList>
#include <QRgb>

namespace icons {

enum PaletteIndex : uchar {
    Black,
    Maroon,
    Green,
    Olive,
    Navy,
    Purple,
    Teal,
    LightGrey,
    Grey,
    Red,
    Lime,
    Yellow,
    Blue,
    Fuchsia,
    Cyan,
    White,
};

// Colour table for a QImage::Format_Indexed8 image; index i is PaletteIndex i.
QList<QRgb> palette16();

} // namespace icons

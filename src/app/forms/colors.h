#pragma once
#include <QColor>
#include <cstdint>

namespace forms {

// Colours are stored as 0x00BBGGRR, red in the low byte.
using OleColor = std::uint32_t;

inline QColor toQColor(OleColor c)
{
    return QColor(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF));
}

inline OleColor fromQColor(const QColor &c)
{
    return OleColor(c.red()) | (OleColor(c.green()) << 8) | (OleColor(c.blue()) << 16);
}

} // namespace forms

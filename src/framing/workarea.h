#pragma once
// Where the work area lies in the window's client area, in twips. The overlay's mouse
// positions are measured from this corner; the framing circle lives in client-area twips.

namespace framing {

inline constexpr float kWorkAreaLeft = 120;
inline constexpr float kWorkAreaTop = 240;

} // namespace framing

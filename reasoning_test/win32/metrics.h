#pragma once

// The fixed non-client metrics of the layer, in pixels. Outer and client rectangles are
// computed from them alone, so that GetWindowRect and GetClientRect agree whatever the
// window manager draws: a window with WS_CAPTION and no WS_THICKFRAME (the main window)
// of 300 x 460 has a client area of 300 - 2 * 3 = 294 by 460 - 2 * 3 - 19 - 19 = 416
// pixels when it has a menu bar, and 294 x 435 without one.

namespace win32::metrics {

inline constexpr int CaptionHeight = 19;  // WS_CAPTION, SM_CYCAPTION
inline constexpr int MenuBarHeight = 19;  // a window with a menu, SM_CYMENU
inline constexpr int FixedFrame = 3;      // WS_CAPTION or WS_DLGFRAME or DS_MODALFRAME without a sizing border
inline constexpr int SizingFrame = 4;     // WS_THICKFRAME
inline constexpr int Border = 1;          // WS_BORDER alone
inline constexpr int ClientEdge = 2;      // WS_EX_CLIENTEDGE

// Where a top-level window created with CW_USEDEFAULT is put (its outer top-left).
inline constexpr int DefaultLeft = 100;
inline constexpr int DefaultTop = 60;

// Dialog base units of "MS Sans Serif" 8 pt at 96 dpi: 4 horizontal dialog units make
// DialogBaseX pixels and 8 vertical ones DialogBaseY pixels, fractions dropped.
inline constexpr int DialogBaseX = 6;
inline constexpr int DialogBaseY = 13;

} // namespace win32::metrics

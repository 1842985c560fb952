#pragma once

// Outer and client rectangles from the fixed non-client metrics, and how the Qt widgets
// of a window are placed from them.

#include "win32/windows_types.h"

namespace win32 {

struct Window;

struct Insets {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};

Insets nonClientInsets(DWORD style, DWORD exStyle, bool hasMenu);
Insets nonClientInsets(const Window& window);
// The part of the non-client area that the window manager draws outside the Qt widget:
// the frame and caption of a window with a title bar. The rest the layer draws itself.
Insets windowManagerInsets(const Window& window);

int clientWidth(const Window& window);
int clientHeight(const Window& window);
POINT clientOriginOnScreen(const Window& window);
RECT windowRectOnScreen(const Window& window);

// The lParam of WM_MOVE: the client area's corner, on the screen for a top-level window
// and in the parent's client area for a child.
LPARAM moveParam(const Window& window);

// Places the window's Qt widgets after its rectangle, style or menu changed.
void applyGeometry(Window& window);

// The outer rectangle given to CreateWindowExA, with CW_USEDEFAULT resolved.
RECT initialRect(DWORD style, int x, int y, int width, int height);

} // namespace win32

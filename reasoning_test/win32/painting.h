#pragma once

// The update region of each window and the paints it asks for.

#include "win32/windows_types.h"

#include <QColor>

#include <functional>

namespace win32 {

struct Window;

// The first visible window waiting for WM_PAINT that the filter accepts.
HWND windowNeedingPaint(const std::function<bool(HWND)>& accepts);

QColor classBackgroundColor(const Window& window);

} // namespace win32

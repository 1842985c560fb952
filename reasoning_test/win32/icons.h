#pragma once

// Icons and cursors behind HICON and HCURSOR.

#include "win32/windows_types.h"

#include <QCursor>
#include <QIcon>
#include <QPixmap>

namespace win32 {

QIcon iconOf(HICON icon);
// The icon of a title bar whose window class has none: clear, so that nothing shows.
QIcon titleIconOf(HICON classIcon);
QPixmap iconPixmap(HICON icon);
// The text alternative of an icon loaded from a resource; empty for any other.
QString iconDescription(HICON icon);
QCursor cursorOf(HCURSOR cursor);

void resetIcons();

} // namespace win32

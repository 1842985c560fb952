#pragma once

// Menus: the platform's menu objects, and the Qt menu bar that shows a window's menu.

#include "win32/windows_types.h"

class QWidget;

namespace win32 {

struct Window;

void attachMenuBar(Window& window);
void detachMenuBar(Window& window);

// Opens the pop-up of the window's menu bar whose mnemonic is the character (Alt with a
// letter), or for 0 (F10, Alt alone) selects the first without opening it; false when
// none matches.
bool openMenuFromKeyboard(HWND window, char mnemonic);

// The open drop-down, or the menu bar while it is selected from the keyboard: they take the
// keys in their own loop, before any window.
QWidget* menuTakingKeys();

void resetMenus();

} // namespace win32

#pragma once

// The keyboard focus as the program sees it. The layer's record is the truth; Qt's focus
// follows it, and a focus change that Qt makes (a click, a window activated) is taken in.

#include "win32/windows_types.h"

class QWidget;

namespace win32 {

// Qt gave the focus to a widget of this window.
void focusFromQt(HWND window);

// The window is going away: the focus leaves it (and its children) for its parent.
void moveFocusOutOf(HWND window);
void forgetFocus(HWND window);

QWidget* focusWidgetOf(HWND window);

// The keyboard moved the focus in the window of this control: from now on the window
// shows which control has it.
void showFocusCues(HWND control);

// After a modal box or dialog: the owner is active again and the focus back where it was.
void returnFromModal(HWND owner, HWND previousFocus);

void resetFocus();

} // namespace win32

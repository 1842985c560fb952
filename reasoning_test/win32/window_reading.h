#pragma once

// What a window shows, read as one text: its caption, the texts its paint draws, the text
// alternatives of its pictures and of the pictures beside it, and the choices it offers.
// While the window holds the keyboard focus, this reading is the object assistive
// technology is told has the focus, and a new reading takes it whenever what the window
// shows changes, so that a screen reader speaks each new screen without a key press. The
// keyboard focus itself stays where the program put it.

#include "win32/windows_types.h"

class QAccessibleInterface;
class QWidget;

namespace win32 {

// The reading of a client area while its window holds the focus; nullptr otherwise.
QAccessibleInterface* focusedReading(const QWidget* client);

// A paint of a window ended: what it shows may have changed.
void readingMayHaveChanged(HWND window);

// The client area took the keyboard focus.
void clientFocused(QWidget* client);

} // namespace win32

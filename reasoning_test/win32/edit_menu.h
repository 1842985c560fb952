#pragma once

// The classic edit control's context menu: its items in their order, each enabled as the
// control's state allows and sending the control the message that does what it says.

#include "win32/windows_types.h"

class QPoint;
class QWidget;

namespace win32 {

struct EditMenuState {
    bool canUndo = false;
    bool hasSelection = false;
    bool allSelected = false;
    bool empty = true;
    bool readOnly = false;
    bool password = false;
};

// Opens the menu at a point of the screen, as a pop-up of the control's widget.
void openEditMenu(QWidget* field, HWND control, const QPoint& globalPosition, const EditMenuState& state);

} // namespace win32

#pragma once

// The accessibility interfaces the layer gives its widgets in place of Qt's defaults.

#include "win32/windows_types.h"

class QAbstractButton;
class QAccessibleInterface;
class QAction;
class QProgressBar;
class QWidget;

namespace win32 {

// A top-level window: a frame, a dialog, or a picture beside its owner.
QAccessibleInterface* frameInterface(QWidget* surface, HWND window);
// A window's client area, with the text its paint draws before its child controls.
QAccessibleInterface* clientInterface(QWidget* client);
// A push button, radio button or check box of the "button" class.
QAccessibleInterface* buttonInterface(QAbstractButton* button);
// A progress bar of the "msctls_progress32" class.
QAccessibleInterface* progressInterface(QProgressBar* bar);
// An item of a window's menu bar or of one of its pop-ups; nullptr for other actions.
QAccessibleInterface* menuItemInterface(QAction* action);

} // namespace win32

#pragma once

class QWidget;

namespace win32 {

// The innermost message box that is open, or nullptr.
QWidget* openMessageBox();

} // namespace win32

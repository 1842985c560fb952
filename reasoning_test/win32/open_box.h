#pragma once

// A message box or dialog while its modal loop runs, as the loop's waiting sees it.

#include "win32/windows_types.h"

#include <string>
#include <vector>

class QWidget;

namespace win32 {

enum class BoxKind { MessageBox, Dialog };

struct Box {
    BoxKind kind;
    HWND window;                          // the dialog; for a message box, nullptr
    HWND owner;
    std::string caption;                  // Windows-1251
    std::string text;                     // the message; empty for a dialog
    UINT icon;                            // MB_ICONERROR, MB_ICONWARNING, ... or 0
    UINT buttons;                         // MB_OK, MB_OKCANCEL, ...
    int defaultButton;                    // the result of the default button, IDOK or IDCANCEL
    std::vector<std::string> buttonTexts; // as shown, in order, Windows-1251 ("OK", "Отмена")
    std::string templateName;             // the dialog's template name
};

class OpenBox {
public:
    virtual ~OpenBox() = default;
    virtual Box view() const = 0;
    // The close box of the box's frame.
    virtual void closeBox() = 0;
    // The button with this result (IDOK, IDCANCEL) of a message box, or the control with
    // this id in a dialog; nullptr when there is none.
    virtual QWidget* button(int id) const = 0;
    // Ends the box as cancelled when no one ever closes it.
    virtual void forceClose() = 0;
};

} // namespace win32

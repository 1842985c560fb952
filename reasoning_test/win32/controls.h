#pragma once

// The built-in control classes: "button", "edit", "static" and, once InitCommonControls
// ran, "msctls_progress32". Each control keeps its state in a Control and shows it with a
// Qt widget; its class's window procedure hands messages to it and the rest to
// DefWindowProcA.

#include "win32/windows_types.h"

#include <QPointer>
#include <QWidget>

#include <optional>
#include <vector>

namespace win32 {

struct Window;

class Control {
public:
    virtual ~Control();
    QWidget* widget() const { return m_widget; }

    // The message's result, or nothing for the default handling.
    virtual std::optional<LRESULT> handle(Window& window, UINT message, WPARAM wParam, LPARAM lParam) = 0;
    // The window text was set; the widget shows it.
    virtual void textChanged(const Window& window) = 0;

    // The widget a control's widget is placed in: the parent window's client area.
    static QWidget* hostFor(const Window& window);

protected:
    explicit Control(QWidget* widget);

private:
    QPointer<QWidget> m_widget;
};

LRESULT CALLBACK controlWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

void registerStandardControlClasses();
void registerButtonClass();
void registerEditClass();
void registerStaticClass();
void registerProgressBarClass();

// The control's group among its siblings: from the control that starts it (WS_GROUP, or
// the first child) to the next one that starts a group.
std::vector<HWND> controlGroup(HWND control);

// Sends WM_COMMAND with the control's id and a notification code to its parent.
void notifyParent(const Window& window, WORD code);

// Re-delivers a key that the program's loop passed to the control to its Qt widget.
void forwardKeyToWidget(QWidget* widget, WPARAM virtualKey, bool release);

} // namespace win32

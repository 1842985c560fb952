#include "win32/focus.h"

#include "win32/controls.h"
#include "win32/dialog.h"
#include "win32/message_queue.h"
#include "win32/surfaces.h"
#include "win32/user32.h"
#include "win32/window.h"

#include <QApplication>

namespace win32 {

namespace {

HWND g_focus = nullptr;

void giveQtFocus(HWND window)
{
    if (QWidget* widget = focusWidgetOf(window))
        widget->setFocus(Qt::OtherFocusReason);
}

// Where the activation goes when a modal box or dialog ends: back to its owner, or, while
// another modal dialog or box still holds the owner disabled, to that one. Qt's
// activateWindow() activates a window even while a modal window blocks it, and window
// managers give the activation back to the window a closed box was transient for; the
// platform never activates a disabled window, so the keyboard works in what is still open.
QWidget* activatedAfterModal(HWND owner)
{
    const Window* window = findWindow(owner);
    if (!window || !window->surface)
        return nullptr;
    if (IsWindowEnabled(owner))
        return window->surface;
    return QApplication::activeModalWidget();
}

} // namespace

QWidget* focusWidgetOf(HWND handle)
{
    const Window* window = findWindow(handle);
    if (!window)
        return nullptr;
    if (window->client)
        return window->client;
    return window->surface;
}

void showFocusCues(HWND control)
{
    // The platform hides focus frames until the keyboard is used in a window, and so
    // does Qt's style; Qt only notices its own Tab handling, which the layer replaces.
    if (const Window* topLevel = findWindow(topLevelOf(control)); topLevel && topLevel->surface)
        topLevel->surface->setAttribute(Qt::WA_KeyboardFocusChange);
    if (QWidget* widget = focusWidgetOf(control))
        widget->update();
}

void focusFromQt(HWND window)
{
    if (window == g_focus || !findWindow(window))
        return;
    const HWND previous = g_focus;
    g_focus = window;
    if (previous)
        sendLater(previous, WM_KILLFOCUS, reinterpret_cast<WPARAM>(window), 0);
    sendLater(window, WM_SETFOCUS, reinterpret_cast<WPARAM>(previous), 0);
}

void moveFocusOutOf(HWND handle)
{
    if (!g_focus || !isSelfOrDescendant(handle, g_focus))
        return;
    const Window* window = findWindow(handle);
    const Window* parent = window && window->isChild() ? findWindow(window->parent) : nullptr;
    SetFocus(parent && !parent->destroying ? parent->handle : nullptr);
}

void forgetFocus(HWND window)
{
    if (g_focus == window)
        g_focus = nullptr;
}

void returnFromModal(HWND owner, HWND previousFocus)
{
    if (QWidget* next = activatedAfterModal(owner); next && next->isVisible())
        next->activateWindow();
    // The owner's activation decides where the focus goes: DefWindowProc's handling of
    // WM_ACTIVATE focuses the window itself, a dialog's the control that last had the focus.
    // While the owner is still disabled the focus goes back to where it was.
    const Window* ownerWindow = findWindow(owner);
    if (ownerWindow && IsWindowEnabled(owner) && !isDialogClass(*ownerWindow->windowClass))
        SetFocus(owner);
    else if (IsWindow(previousFocus))
        SetFocus(previousFocus);
    else if (owner)
        SetFocus(owner);
}

void resetFocus() { g_focus = nullptr; }

} // namespace win32

HWND WINAPI SetFocus(HWND window)
{
    using win32::g_focus;
    if (window == g_focus)
        return g_focus;
    if (window && (!IsWindow(window) || (GetWindowLongA(window, GWL_STYLE) & WS_DISABLED)))
        return nullptr;
    const HWND previous = g_focus;
    g_focus = window;
    if (previous)
        SendMessageA(previous, WM_KILLFOCUS, reinterpret_cast<WPARAM>(window), 0);
    if (window && g_focus == window) {
        win32::giveQtFocus(window);
        SendMessageA(window, WM_SETFOCUS, reinterpret_cast<WPARAM>(previous), 0);
    }
    return previous;
}

HWND WINAPI GetFocus() { return win32::findWindow(win32::g_focus) ? win32::g_focus : nullptr; }

HWND WINAPI GetActiveWindow()
{
    return win32::topLevelOf(win32::windowForWidget(QApplication::activeWindow()));
}

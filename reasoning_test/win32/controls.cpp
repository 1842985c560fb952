#include "win32/controls.h"

#include "win32/appearance.h"
#include "win32/dialog.h"
#include "win32/gdi_objects.h"
#include "win32/keyboard_input.h"
#include "win32/user32.h"
#include "win32/window.h"

#include <QCoreApplication>
#include <QKeyEvent>

namespace win32 {

// Qt gives a field the desktop's palette again whenever the application's changes, so every
// control wears the layer's own.
Control::Control(QWidget* widget) : m_widget(widget) { wearSystemLook(*widget, defaultFont()); }

// The widget goes with its window's surface (DestroyWindow), after the pump's next round.
Control::~Control() = default;

QWidget* Control::hostFor(const Window& window)
{
    const Window* parent = findWindow(window.parent);
    return parent ? childHost(*parent) : nullptr;
}

LRESULT CALLBACK controlWindowProc(HWND handle, UINT message, WPARAM wParam, LPARAM lParam)
{
    Window* window = findWindow(handle);
    if (window && window->control)
        if (const std::optional<LRESULT> result = window->control->handle(*window, message, wParam, lParam))
            return *result;
    return DefWindowProcA(handle, message, wParam, lParam);
}

void registerStandardControlClasses()
{
    registerButtonClass();
    registerEditClass();
    registerStaticClass();
    registerDialogClass();
}

std::vector<HWND> controlGroup(HWND control)
{
    const Window* window = findWindow(control);
    const Window* parent = window ? findWindow(window->parent) : nullptr;
    if (!parent)
        return {};
    std::vector<HWND> group;
    bool found = false;
    for (std::size_t i = 0; i < parent->children.size(); ++i) {
        const HWND child = parent->children[i];
        const Window* sibling = findWindow(child);
        if (i > 0 && sibling && (sibling->style & WS_GROUP)) {
            if (found)
                break;
            group.clear();
        }
        group.push_back(child);
        found = found || child == control;
    }
    return group;
}

void notifyParent(const Window& window, WORD code)
{
    if (window.parent)
        SendMessageA(window.parent, WM_COMMAND, MAKEWPARAM(static_cast<WORD>(window.id), code),
                     reinterpret_cast<LPARAM>(window.handle));
}

void forwardKeyToWidget(QWidget* widget, WPARAM virtualKey, bool release)
{
    if (!widget)
        return;
    const auto key = qtKeyForVirtualKey(static_cast<int>(virtualKey));
    if (!key)
        return;
    QKeyEvent event(release ? QEvent::KeyRelease : QEvent::KeyPress, *key, currentKeyModifiers());
    const ForwardedKeyScope forwarded;
    QCoreApplication::sendEvent(widget, &event);
}

} // namespace win32

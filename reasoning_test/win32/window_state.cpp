// Showing, enabling, placing and naming windows, and their relations.

#include "win32/controls.h"
#include "win32/focus.h"
#include "win32/geometry.h"
#include "win32/painting.h"
#include "win32/surfaces.h"
#include "win32/text_codec.h"
#include "win32/user32.h"
#include "win32/window.h"
#include "win32/window_class.h"
#include "win32/window_manager_hints.h"

#include <QWidget>

namespace {

using win32::Window;

bool activates(int showCommand)
{
    return showCommand != SW_SHOWNA && showCommand != SW_SHOWNOACTIVATE && showCommand != SW_SHOWMINNOACTIVE;
}

void showTopLevel(Window& window, int showCommand)
{
    QWidget* surface = window.surface;
    const bool minimized = showCommand == SW_MINIMIZE || showCommand == SW_SHOWMINIMIZED || showCommand == SW_SHOWMINNOACTIVE;
    const bool activate = activates(showCommand) && !(window.style & WS_DISABLED);
    surface->setAttribute(Qt::WA_ShowWithoutActivating, !activate);
    win32::tellWindowManager(window);
    if (minimized)
        surface->showMinimized();
    else
        surface->showNormal();
    if (activate)
        surface->activateWindow();
}

const std::vector<HWND>* siblingsOf(const Window& window, std::vector<HWND>& topLevels)
{
    if (window.isChild()) {
        const Window* parent = win32::findWindow(window.parent);
        return parent ? &parent->children : nullptr;
    }
    topLevels = win32::topLevelWindowHandles();
    return &topLevels;
}

} // namespace

void win32::showOwnedWindows(HWND owner, bool show)
{
    for (HWND handle : topLevelWindowHandles()) {
        Window* window = findWindow(handle);
        if (!window || window->owner != owner || !window->surface)
            continue;
        if (!show && (window->style & WS_VISIBLE)) {
            window->hiddenWithOwner = true;
            SendMessageA(handle, WM_SHOWWINDOW, FALSE, SW_PARENTCLOSING);
            if ((window = findWindow(handle)) && window->surface) {
                window->style &= ~WS_VISIBLE;
                window->surface->hide();
                moveFocusOutOf(handle);
            }
        } else if (show && window->hiddenWithOwner) {
            window->hiddenWithOwner = false;
            SendMessageA(handle, WM_SHOWWINDOW, TRUE, SW_PARENTOPENING);
            if ((window = findWindow(handle)) && window->surface) {
                window->style |= WS_VISIBLE;
                showTopLevel(*window, SW_SHOWNA);
            }
        }
    }
}

BOOL WINAPI ShowWindow(HWND handle, int showCommand)
{
    Window* window = win32::findWindow(handle);
    if (!window)
        return FALSE;
    const BOOL wasVisible = (window->style & WS_VISIBLE) ? TRUE : FALSE;
    const bool show = showCommand != SW_HIDE;
    // What the program asks for itself wins over what the owner's restoring would bring back.
    window->hiddenWithOwner = false;
    if (show != (wasVisible != FALSE))
        SendMessageA(handle, WM_SHOWWINDOW, show ? TRUE : FALSE, 0);
    if (!(window = win32::findWindow(handle)) || !window->surface)
        return wasVisible;
    if (!show) {
        window->style &= ~WS_VISIBLE;
        window->surface->hide();
        win32::moveFocusOutOf(handle);
        return wasVisible;
    }
    window->style |= WS_VISIBLE;
    if (!wasVisible)
        InvalidateRect(handle, nullptr, TRUE);
    if (window->isChild())
        window->surface->show();
    else
        showTopLevel(*window, showCommand);
    return wasVisible;
}

BOOL WINAPI UpdateWindow(HWND handle)
{
    const Window* window = win32::findWindow(handle);
    if (!window)
        return FALSE;
    if (window->updateRect && IsWindowVisible(handle))
        SendMessageA(handle, WM_PAINT, 0, 0);
    return TRUE;
}

BOOL WINAPI IsWindowVisible(HWND handle)
{
    for (const Window* window = win32::findWindow(handle); window; window = win32::findWindow(window->parent)) {
        if (!(window->style & WS_VISIBLE))
            return FALSE;
        if (!window->isChild())
            return TRUE;
    }
    return FALSE;
}

BOOL WINAPI EnableWindow(HWND handle, BOOL enable)
{
    Window* window = win32::findWindow(handle);
    if (!window)
        return FALSE;
    const BOOL wasDisabled = (window->style & WS_DISABLED) ? TRUE : FALSE;
    if ((enable != FALSE) == !wasDisabled)
        return wasDisabled;
    if (enable) {
        window->style &= ~WS_DISABLED;
    } else {
        window->style |= WS_DISABLED;
        win32::moveFocusOutOf(handle);
    }
    // A disabled control looks disabled. A disabled top-level window keeps its look and
    // only stops taking input (the keyboard filter drops it), as the owner of a box does.
    if (window->surface && window->isChild())
        window->surface->setEnabled(enable != FALSE);
    SendMessageA(handle, WM_ENABLE, enable ? TRUE : FALSE, 0);
    return wasDisabled;
}

BOOL WINAPI IsWindowEnabled(HWND handle)
{
    const Window* window = win32::findWindow(handle);
    return window && !(window->style & WS_DISABLED) ? TRUE : FALSE;
}

BOOL WINAPI SetWindowPos(HWND handle, HWND insertAfter, int x, int y, int cx, int cy, UINT flags)
{
    Window* window = win32::findWindow(handle);
    if (!window)
        return FALSE;
    const RECT old = window->rect;
    RECT rect = old;
    if (!(flags & SWP_NOMOVE))
        rect = RECT{x, y, x + (old.right - old.left), y + (old.bottom - old.top)};
    if (!(flags & SWP_NOSIZE)) {
        rect.right = rect.left + std::max(0, cx);
        rect.bottom = rect.top + std::max(0, cy);
    }
    window->rect = rect;
    win32::applyGeometry(*window);
    const bool moved = rect.left != old.left || rect.top != old.top;
    const bool resized = rect.right - rect.left != old.right - old.left || rect.bottom - rect.top != old.bottom - old.top;
    if (resized && window->client)
        window->client->resizeImage(QSize(win32::clientWidth(*window), win32::clientHeight(*window)),
                                    win32::classBackgroundColor(*window));
    if (!(flags & SWP_NOZORDER) && insertAfter == HWND_TOP && window->surface)
        window->surface->raise();
    if (resized)
        SendMessageA(handle, WM_SIZE, SIZE_RESTORED,
                     MAKELPARAM(static_cast<WORD>(win32::clientWidth(*window)), static_cast<WORD>(win32::clientHeight(*window))));
    if (moved && (window = win32::findWindow(handle)))
        SendMessageA(handle, WM_MOVE, 0, win32::moveParam(*window));
    if (!(flags & SWP_NOREDRAW) && (moved || resized))
        InvalidateRect(handle, nullptr, TRUE);
    if (flags & SWP_SHOWWINDOW)
        ShowWindow(handle, (flags & SWP_NOACTIVATE) ? SW_SHOWNA : SW_SHOW);
    if (flags & SWP_HIDEWINDOW)
        ShowWindow(handle, SW_HIDE);
    return TRUE;
}

BOOL WINAPI MoveWindow(HWND handle, int x, int y, int width, int height, BOOL repaint)
{
    return SetWindowPos(handle, nullptr, x, y, width, height, SWP_NOZORDER | SWP_NOACTIVATE | (repaint ? 0 : SWP_NOREDRAW));
}

BOOL WINAPI SetWindowTextA(HWND handle, LPCSTR text)
{
    if (!IsWindow(handle))
        return FALSE;
    return SendMessageA(handle, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text)) ? TRUE : FALSE;
}

int WINAPI GetWindowTextA(HWND handle, LPSTR buffer, int bufferSize)
{
    if (!buffer || bufferSize <= 0)
        return 0;
    buffer[0] = '\0';
    if (!IsWindow(handle))
        return 0;
    return static_cast<int>(SendMessageA(handle, WM_GETTEXT, static_cast<WPARAM>(bufferSize), reinterpret_cast<LPARAM>(buffer)));
}

int WINAPI GetWindowTextLengthA(HWND handle)
{
    return IsWindow(handle) ? static_cast<int>(SendMessageA(handle, WM_GETTEXTLENGTH, 0, 0)) : 0;
}

LONG WINAPI GetWindowLongA(HWND handle, int index)
{
    const Window* window = win32::findWindow(handle);
    if (!window)
        return 0;
    switch (index) {
    case GWL_STYLE:
        return static_cast<LONG>(window->style);
    case GWL_EXSTYLE:
        return static_cast<LONG>(window->exStyle);
    case GWL_ID:
        return window->id;
    default:
        return 0;
    }
}

HWND WINAPI GetParent(HWND handle)
{
    const Window* window = win32::findWindow(handle);
    if (!window)
        return nullptr;
    if (window->isChild())
        return window->parent;
    return (window->style & WS_POPUP) ? window->owner : nullptr;
}

HWND WINAPI GetWindow(HWND handle, UINT relation)
{
    const Window* window = win32::findWindow(handle);
    if (!window)
        return nullptr;
    if (relation == GW_CHILD)
        return window->children.empty() ? nullptr : window->children.front();
    if (relation == GW_OWNER)
        return window->isChild() ? nullptr : window->owner;
    std::vector<HWND> topLevels;
    const std::vector<HWND>* siblings = siblingsOf(*window, topLevels);
    if (!siblings || siblings->empty())
        return nullptr;
    const auto position = std::find(siblings->begin(), siblings->end(), handle);
    switch (relation) {
    case GW_HWNDFIRST:
        return siblings->front();
    case GW_HWNDLAST:
        return siblings->back();
    case GW_HWNDNEXT:
        return position + 1 < siblings->end() ? *(position + 1) : nullptr;
    case GW_HWNDPREV:
        return position != siblings->begin() && position != siblings->end() ? *(position - 1) : nullptr;
    default:
        return nullptr;
    }
}

HWND WINAPI FindWindowA(LPCSTR className, LPCSTR windowName)
{
    for (HWND handle : win32::topLevelWindowHandles()) {
        const Window* window = win32::findWindow(handle);
        const bool classMatches =
            !className || win32::fromAnsi(window->windowClass->name).compare(win32::fromAnsi(className), Qt::CaseInsensitive) == 0;
        const bool nameMatches = !windowName || window->text == windowName;
        if (classMatches && nameMatches && !window->destroying)
            return handle;
    }
    return nullptr;
}

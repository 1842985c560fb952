// The default handling of messages that a window procedure passes on.

#include "win32/accessibility.h"
#include "win32/controls.h"
#include "win32/geometry.h"
#include "win32/keyboard_input.h"
#include "win32/menu.h"
#include "win32/text_codec.h"
#include "win32/user32.h"
#include "win32/window.h"
#include "win32/window_class.h"

#include <QWidget>

namespace {

using win32::Window;

void setText(Window& window, LPCSTR text)
{
    window.text = win32::ansiView(text);
    if (window.control)
        window.control->textChanged(window);
    else if (!window.isChild() && window.surface) {
        win32::setTitle(window.surface, window.text);
        win32::captionChanged(window);
    }
}

LRESULT systemCommand(HWND handle, WPARAM command, LPARAM lParam)
{
    switch (command & 0xFFF0) {
    case SC_CLOSE:
        SendMessageA(handle, WM_CLOSE, 0, 0);
        break;
    case SC_KEYMENU:
        win32::openMenuFromKeyboard(handle, static_cast<char>(lParam));
        break;
    case SC_MINIMIZE:
        ShowWindow(handle, SW_MINIMIZE);
        break;
    default:
        break;
    }
    return 0;
}

LRESULT eraseBackground(HWND handle, const Window& window, HDC dc)
{
    if (!window.windowClass->background)
        return 0;
    RECT client;
    GetClientRect(handle, &client);
    FillRect(dc, &client, window.windowClass->background);
    return 1;
}

} // namespace

LRESULT WINAPI DefWindowProcA(HWND handle, UINT message, WPARAM wParam, LPARAM lParam)
{
    Window* window = win32::findWindow(handle);
    if (!window)
        return 0;
    const HWND topLevel = win32::topLevelOf(handle);
    switch (message) {
    case WM_NCCREATE:
        return TRUE;
    case WM_CLOSE:
        DestroyWindow(handle);
        return 0;
    case WM_SETTEXT:
        setText(*window, reinterpret_cast<LPCSTR>(lParam));
        return TRUE;
    case WM_GETTEXT:
        return win32::copyToBuffer(window->text, reinterpret_cast<LPSTR>(lParam), static_cast<int>(wParam));
    case WM_GETTEXTLENGTH:
        return static_cast<LRESULT>(window->text.size());
    case WM_PAINT: {
        PAINTSTRUCT paint;
        BeginPaint(handle, &paint);
        EndPaint(handle, &paint);
        return 0;
    }
    case WM_ERASEBKGND:
        return eraseBackground(handle, *window, reinterpret_cast<HDC>(wParam));
    case WM_SETFONT:
        window->font = reinterpret_cast<HFONT>(wParam);
        return 0;
    case WM_GETFONT:
        return reinterpret_cast<LRESULT>(window->font);
    case WM_SYSCOMMAND:
        return systemCommand(topLevel, wParam, lParam);
    case WM_SYSKEYDOWN:
        // Alt+F4 closes the top-level window, as its system menu would.
        if (wParam == VK_F4 && (lParam & (LPARAM{1} << 29)))
            PostMessageA(topLevel, WM_SYSCOMMAND, SC_CLOSE, 0);
        return 0;
    case WM_SYSKEYUP:
        // F10, or Alt pressed and let go alone, selects the menu bar.
        if (wParam == VK_F10 || (wParam == VK_MENU && win32::currentKeyIsAltAlone()))
            SendMessageA(topLevel, WM_SYSCOMMAND, SC_KEYMENU, 0);
        return 0;
    case WM_SYSCHAR:
        // Alt with a letter opens the menu that has the letter as its mnemonic.
        if (wParam != VK_SPACE)
            SendMessageA(topLevel, WM_SYSCOMMAND, SC_KEYMENU, static_cast<LPARAM>(wParam));
        return 0;
    default:
        return 0;
    }
}

#include "win32/window_manager_hints.h"

#include "win32/user32.h"
#include "win32/window.h"

#include <QGuiApplication>

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>

namespace win32 {

namespace {

// The Motif hints' fields and bits, as window managers read them.
constexpr std::uint32_t HintsFunctions = 1U << 0;
constexpr std::uint32_t HintsDecorations = 1U << 1;
constexpr std::uint32_t FunctionResize = 1U << 1;
constexpr std::uint32_t FunctionMove = 1U << 2;
constexpr std::uint32_t FunctionMinimize = 1U << 3;
constexpr std::uint32_t FunctionMaximize = 1U << 4;
constexpr std::uint32_t FunctionClose = 1U << 5;
constexpr std::uint32_t DecorationBorder = 1U << 1;
constexpr std::uint32_t DecorationResizeHandle = 1U << 2;
constexpr std::uint32_t DecorationTitle = 1U << 3;
constexpr std::uint32_t DecorationMenu = 1U << 4;
constexpr std::uint32_t DecorationMinimize = 1U << 5;
constexpr std::uint32_t DecorationMaximize = 1U << 6;

xcb_atom_t atom(xcb_connection_t* connection, const char* name)
{
    const xcb_intern_atom_cookie_t cookie =
        xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(std::strlen(name)), name);
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection, cookie, nullptr);
    xcb_atom_t found = XCB_ATOM_NONE;
    if (reply)
        found = reply->atom;
    std::free(reply);
    return found;
}

void replaceProperty(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t property, xcb_atom_t type,
                     const void* values, std::uint32_t count)
{
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, window, property, type, 32, count, values);
}

} // namespace

// Qt's hints always allow resizing and give every title bar a resize handle; the platform
// gives a frame only the boxes and functions its style names.
MotifHints motifHintsOf(DWORD style)
{
    std::uint32_t functions = FunctionMove;
    std::uint32_t decorations = DecorationBorder | DecorationTitle;
    const auto add = [&](DWORD bit, std::uint32_t function, std::uint32_t decoration) {
        if (style & bit) {
            functions |= function;
            decorations |= decoration;
        }
    };
    add(WS_SYSMENU, FunctionClose, DecorationMenu);
    add(WS_MINIMIZEBOX, FunctionMinimize, DecorationMinimize);
    add(WS_MAXIMIZEBOX, FunctionMaximize, DecorationMaximize);
    add(WS_THICKFRAME, FunctionResize, DecorationResizeHandle);
    return {HintsFunctions | HintsDecorations, functions, decorations, 0, 0};
}

void tellWindowManager(const Window& window)
{
    // Other platforms than X, the offscreen one too, may answer for X without a connection.
    const auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
    if (!connection || !window.surface || window.isChild())
        return;
    const auto id = static_cast<xcb_window_t>(window.surface->winId());
    if ((window.style & WS_CAPTION) == WS_CAPTION) {
        const xcb_atom_t motif = atom(connection, "_MOTIF_WM_HINTS");
        const MotifHints hints = motifHintsOf(window.style);
        replaceProperty(connection, id, motif, motif, hints.data(), hints.size());
    }
    // An owned window has no task-bar entry on the platform. Qt merges the states it sets
    // itself when the window is shown into those already there.
    if (window.owner) {
        const xcb_atom_t skipTaskbar = atom(connection, "_NET_WM_STATE_SKIP_TASKBAR");
        replaceProperty(connection, id, atom(connection, "_NET_WM_STATE"), XCB_ATOM_ATOM, &skipTaskbar, 1);
    }
}

} // namespace win32

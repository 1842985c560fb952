#pragma once

// A window: the platform's view of it (class, procedure, styles, rectangle, text,
// parent, owner, children) and the Qt widgets that show it.

#include "win32/user32.h"

#include <QPointer>
#include <QWidget>

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class QMenuBar;

namespace win32 {

struct WindowClass;
class Control;
class ClientSurface;
struct DialogState;

struct Window {
    Window();
    ~Window();

    HWND handle = nullptr;
    WindowClass* windowClass = nullptr;
    WNDPROC proc = nullptr;
    HINSTANCE instance = nullptr;
    DWORD style = 0;
    DWORD exStyle = 0;
    HWND parent = nullptr; // for WS_CHILD
    HWND owner = nullptr;  // for a top-level window
    int id = 0;            // for WS_CHILD
    HMENU menu = nullptr;  // for a top-level window
    std::string text;      // Windows-1251
    RECT rect{};           // outer rectangle: screen for a top-level window, parent's client area for a child
    std::vector<HWND> children; // in creation order, which is the tab order
    HFONT font = nullptr;
    bool destroying = false;
    bool hiddenWithOwner = false; // withdrawn while its owner is minimised

    // Painting: the part of the client area waiting for WM_PAINT.
    std::optional<RECT> updateRect;
    bool eraseNeeded = false;

    // Qt: the widget whose geometry follows the window, the client area of a window of a
    // program class or a dialog (with its backing image), the menu bar of a top-level window.
    QPointer<QWidget> surface;
    QPointer<ClientSurface> client;
    QPointer<QMenuBar> menuBar;
    std::unique_ptr<Control> control;
    std::unique_ptr<DialogState> dialog;

    bool isChild() const { return (style & WS_CHILD) != 0; }
};

Window* findWindow(HWND window);
HWND windowForWidget(const QObject* object);
// The top-level window that a widget shows part of, its menu bar and menus included.
HWND topLevelForWidget(const QObject* object);
void mapWidget(QWidget* widget, HWND window);

// Withdraws the visible windows that a top-level window owns as it is minimised, and shows
// them again as it is restored, as the platform does.
void showOwnedWindows(HWND owner, bool show);

// Shows the title in the window's title bar, an empty one too.
void setTitle(QWidget* topLevel, std::string_view ansiText);

// The widget that children of the window are placed in.
QWidget* childHost(const Window& window);

HWND topLevelOf(HWND window);
bool isSelfOrDescendant(HWND ancestor, HWND window);
std::vector<HWND> topLevelWindowHandles();
std::size_t windowCount();

LRESULT sendToProc(Window& window, UINT message, WPARAM wParam, LPARAM lParam);

void destroyAllWindows();

} // namespace win32

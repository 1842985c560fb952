#include "win32/window.h"

#include "win32/appearance.h"
#include "win32/controls.h"
#include "win32/dialog.h"
#include "win32/focus.h"
#include "win32/gdi_objects.h"
#include "win32/geometry.h"
#include "win32/handle_table.h"
#include "win32/icons.h"
#include "win32/menu.h"
#include "win32/message_queue.h"
#include "win32/surfaces.h"
#include "win32/text_codec.h"
#include "win32/timers.h"
#include "win32/user32.h"
#include "win32/window_class.h"

#include <QCoreApplication>
#include <QMenu>
#include <QMenuBar>
#include <QVariant>
#include <QWindow>

#include <algorithm>

namespace win32 {

namespace {

constexpr const char* HandleProperty = "win32.hwnd";

HandleTable<HWND, Window>& windows()
{
    static HandleTable<HWND, Window> table;
    return table;
}

Qt::WindowFlags topLevelFlags(const Window& window, bool dialog)
{
    Qt::WindowFlags flags = dialog ? Qt::Dialog : Qt::Window;
    // A window created disabled only shows something beside the window the user works in:
    // Qt would let the window manager activate it on a click, and its keys would be lost.
    if (window.style & WS_DISABLED)
        flags |= Qt::WindowDoesNotAcceptFocus;
    if ((window.style & WS_CAPTION) != WS_CAPTION)
        return flags | Qt::FramelessWindowHint | (window.owner ? Qt::Tool : Qt::Widget);
    flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (window.style & WS_SYSMENU)
        flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if (window.style & WS_MINIMIZEBOX)
        flags |= Qt::WindowMinimizeButtonHint;
    if (window.style & WS_MAXIMIZEBOX)
        flags |= Qt::WindowMaximizeButtonHint;
    return flags;
}

void createSurfaces(Window& window, bool dialog)
{
    const Window* parent = findWindow(window.parent);
    QWidget* host = parent ? childHost(*parent) : nullptr;
    auto* surface = new FramedSurface(window.handle, host, window.isChild() ? Qt::Widget : topLevelFlags(window, dialog));
    window.surface = surface;
    window.client = new ClientSurface(window.handle, surface);
    if (window.windowClass->cursor)
        window.client->setCursor(cursorOf(window.windowClass->cursor));
    if (!window.isChild()) {
        wearSystemLook(*surface, messageFont());
        surface->setWindowIcon(titleIconOf(window.windowClass->icon));
        setTitle(surface, window.text);
        if (window.style & WS_DISABLED)
            surface->setAttribute(Qt::WA_ShowWithoutActivating);
    }
}

void attachToOwner(Window& window)
{
    const Window* owner = findWindow(window.owner);
    if (!owner || !owner->surface || !window.surface)
        return;
    window.surface->winId();
    owner->surface->winId();
    if (window.surface->windowHandle() && owner->surface->windowHandle())
        window.surface->windowHandle()->setTransientParent(owner->surface->windowHandle());
}

void sendDestroy(HWND handle)
{
    if (!findWindow(handle))
        return;
    SendMessageA(handle, WM_DESTROY, 0, 0);
    if (const Window* window = findWindow(handle)) {
        const std::vector<HWND> children = window->children;
        for (HWND child : children)
            sendDestroy(child);
    }
}

void releaseTree(HWND handle)
{
    Window* window = findWindow(handle);
    if (!window)
        return;
    const std::vector<HWND> children = window->children;
    for (HWND child : children)
        releaseTree(child);
    SendMessageA(handle, WM_NCDESTROY, 0, 0);
    removeTimersOf(handle);
    removeMessagesFor(handle);
    forgetFocus(handle);
    if (Window* parent = findWindow(window->parent))
        std::erase(parent->children, handle);
    windows().remove(handle);
}

void markDestroying(Window& window)
{
    window.destroying = true;
    for (HWND child : window.children)
        if (Window* found = findWindow(child))
            markDestroying(*found);
}

} // namespace

Window::Window() = default;
Window::~Window() = default;

Window* findWindow(HWND window) { return window ? windows().find(window) : nullptr; }

void mapWidget(QWidget* widget, HWND window)
{
    widget->setProperty(HandleProperty, QVariant::fromValue(reinterpret_cast<quintptr>(window)));
}

HWND windowForWidget(const QObject* object)
{
    for (; object; object = object->parent()) {
        // The menu bar and its menus belong to Qt: their keys are not the program's.
        if (qobject_cast<const QMenuBar*>(object) || qobject_cast<const QMenu*>(object))
            return nullptr;
        const QVariant value = object->property(HandleProperty);
        if (value.isValid()) {
            const auto handle = reinterpret_cast<HWND>(value.value<quintptr>());
            return findWindow(handle) ? handle : nullptr;
        }
    }
    return nullptr;
}

HWND topLevelForWidget(const QObject* object)
{
    for (; object; object = object->parent()) {
        const QVariant value = object->property(HandleProperty);
        if (value.isValid())
            return topLevelOf(reinterpret_cast<HWND>(value.value<quintptr>()));
    }
    return nullptr;
}

void setTitle(QWidget* topLevel, std::string_view ansiText)
{
    // Qt hands the window system its application's name for an empty title; a space is
    // what shows an empty title bar.
    const QString title = fromAnsi(ansiText);
    topLevel->setWindowTitle(title.isEmpty() ? QStringLiteral(" ") : title);
}

QWidget* childHost(const Window& window)
{
    if (window.client)
        return window.client;
    return window.surface;
}

HWND topLevelOf(HWND handle)
{
    const Window* window = findWindow(handle);
    while (window && window->isChild() && findWindow(window->parent)) {
        handle = window->parent;
        window = findWindow(handle);
    }
    return window ? handle : nullptr;
}

bool isSelfOrDescendant(HWND ancestor, HWND handle)
{
    for (const Window* window = findWindow(handle); window; window = findWindow(window->parent)) {
        if (handle == ancestor)
            return true;
        if (!window->isChild())
            return false;
        handle = window->parent;
    }
    return false;
}

std::vector<HWND> topLevelWindowHandles()
{
    std::vector<HWND> handles;
    windows().forEach([&](HWND handle, const Window& window) {
        if (!window.isChild())
            handles.push_back(handle);
    });
    return handles;
}

std::size_t windowCount()
{
    std::size_t count = 0;
    windows().forEach([&](HWND, const Window&) { ++count; });
    return count;
}

LRESULT sendToProc(Window& window, UINT message, WPARAM wParam, LPARAM lParam)
{
    return window.proc ? window.proc(window.handle, message, wParam, lParam) : 0;
}

void destroyAllWindows()
{
    for (HWND handle : topLevelWindowHandles())
        DestroyWindow(handle);
}

namespace {

std::unique_ptr<Window> describeWindow(DWORD exStyle, WindowClass& windowClass, LPCSTR windowName, DWORD style,
                                       RECT rect, HWND parent, HMENU menu, HINSTANCE instance)
{
    auto window = std::make_unique<Window>();
    window->windowClass = &windowClass;
    window->proc = windowClass.proc;
    window->instance = instance;
    window->style = style;
    window->exStyle = exStyle;
    window->text = ansiView(windowName);
    window->rect = rect;
    if (window->isChild()) {
        window->parent = parent;
        window->id = static_cast<int>(reinterpret_cast<INT_PTR>(menu));
    } else {
        window->owner = topLevelOf(parent);
        // Without a menu of its own a top-level window gets its class's menu.
        if (menu)
            window->menu = menu;
        else if (!windowClass.menuName.empty())
            window->menu = LoadMenuA(instance, windowClass.menuName.get());
    }
    return window;
}

void attachWidgets(Window& window)
{
    if (window.windowClass->createControl) {
        window.control = window.windowClass->createControl(window);
        window.surface = window.control->widget();
        mapWidget(window.surface, window.handle);
    } else {
        createSurfaces(window, isDialogClass(*window.windowClass));
    }
    if (window.menu)
        attachMenuBar(window);
    applyGeometry(window);
    if (window.client)
        window.client->resizeImage(QSize(clientWidth(window), clientHeight(window)), brushColor(window.windowClass->background));
    if (!window.isChild())
        attachToOwner(window);
    if (window.surface && window.isChild() && (window.style & WS_DISABLED))
        window.surface->setEnabled(false);
}

// WM_NCCREATE and WM_CREATE, then the size and place; false when the procedure refused.
bool sendCreation(HWND handle, const CREATESTRUCTA& create)
{
    const auto createParam = reinterpret_cast<LPARAM>(&create);
    if (!SendMessageA(handle, WM_NCCREATE, 0, createParam) || SendMessageA(handle, WM_CREATE, 0, createParam) == -1)
        return false;
    if (const Window* window = findWindow(handle))
        SendMessageA(handle, WM_SIZE, SIZE_RESTORED,
                     MAKELPARAM(static_cast<WORD>(clientWidth(*window)), static_cast<WORD>(clientHeight(*window))));
    if (const Window* window = findWindow(handle))
        SendMessageA(handle, WM_MOVE, 0, moveParam(*window));
    return true;
}

void showCreated(HWND handle)
{
    Window* window = findWindow(handle);
    if (!window)
        return;
    if (window->isChild()) {
        if (window->surface)
            window->surface->setVisible((window->style & WS_VISIBLE) != 0);
    } else if (window->style & WS_VISIBLE) {
        // A top-level window made visible is shown the way ShowWindow shows it.
        window->style &= ~WS_VISIBLE;
        ShowWindow(handle, SW_SHOW);
    }
}

HWND createWindow(DWORD exStyle, WindowClass& windowClass, LPCSTR windowName, DWORD style, RECT rect, HWND parent,
                  HMENU menu, HINSTANCE instance, LPVOID param)
{
    std::unique_ptr<Window> described =
        describeWindow(exStyle, windowClass, windowName, style, rect, parent, menu, instance);
    Window& window = *described;
    const HWND handle = windows().add(std::move(described));
    window.handle = handle;
    if (Window* parentWindow = findWindow(window.parent))
        parentWindow->children.push_back(handle);
    attachWidgets(window);

    const CREATESTRUCTA create{param,
                               instance,
                               window.menu,
                               parent,
                               rect.bottom - rect.top,
                               rect.right - rect.left,
                               rect.top,
                               rect.left,
                               static_cast<LONG>(style),
                               windowName,
                               windowClass.name.c_str(),
                               exStyle};
    if (!sendCreation(handle, create)) {
        DestroyWindow(handle);
        return nullptr;
    }
    showCreated(handle);
    return findWindow(handle) ? handle : nullptr;
}

} // namespace

} // namespace win32

HWND WINAPI CreateWindowExA(DWORD exStyle, LPCSTR className, LPCSTR windowName, DWORD style, int x, int y, int width,
                            int height, HWND parent, HMENU menu, HINSTANCE instance, LPVOID param)
{
    using namespace win32;
    WindowClass* windowClass = findWindowClass(className, instance);
    if (!windowClass)
        return nullptr;
    if ((style & WS_CHILD) && !findWindow(parent))
        return nullptr;
    return createWindow(exStyle, *windowClass, windowName, style, initialRect(style, x, y, width, height), parent, menu,
                        instance, param);
}

BOOL WINAPI DestroyWindow(HWND handle)
{
    using namespace win32;
    Window* window = findWindow(handle);
    if (!window)
        return FALSE;
    if (window->destroying)
        return TRUE;
    // Owned windows go first, each destroyed whole, as the platform does.
    for (HWND owned : topLevelWindowHandles())
        if (const Window* candidate = findWindow(owned); candidate && candidate->owner == handle)
            DestroyWindow(owned);
    window = findWindow(handle);
    if (!window || window->destroying)
        return TRUE;
    markDestroying(*window);
    moveFocusOutOf(handle);
    QPointer<QWidget> surface = window->surface;
    if (surface)
        surface->hide();
    sendDestroy(handle);
    if (Window* menuOwner = findWindow(handle); menuOwner && menuOwner->menu && !menuOwner->isChild()) {
        detachMenuBar(*menuOwner);
        DestroyMenu(menuOwner->menu);
    }
    releaseTree(handle);
    // The widget goes when the pump runs next, never under a Qt handler that may still use it.
    if (surface)
        surface->deleteLater();
    return TRUE;
}

BOOL WINAPI IsWindow(HWND window) { return win32::findWindow(window) ? TRUE : FALSE; }

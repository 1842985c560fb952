#include "win32/window_class.h"

#include "win32/controls.h"
#include "win32/text_codec.h"
#include "win32/user32.h"
#include "win32/window.h"

#include <QString>

#include <vector>

namespace win32 {

namespace {

struct ClassState {
    std::vector<std::unique_ptr<WindowClass>> classes;
    ATOM nextAtom = 0xC000;
    bool builtInsRegistered = false;
};

ClassState g_classes;

bool sameName(const std::string& a, LPCSTR b)
{
    return fromAnsi(a).compare(fromAnsi(b), Qt::CaseInsensitive) == 0;
}

WindowClass* findExact(LPCSTR name, HINSTANCE instance)
{
    for (auto& windowClass : g_classes.classes)
        if (windowClass->instance == instance && sameName(windowClass->name, name))
            return windowClass.get();
    return nullptr;
}

void ensureBuiltIns()
{
    if (g_classes.builtInsRegistered)
        return;
    g_classes.builtInsRegistered = true;
    registerStandardControlClasses();
}

} // namespace

WindowClass* findWindowClass(LPCSTR name, HINSTANCE instance)
{
    if (!name || IS_INTRESOURCE(name))
        return nullptr;
    ensureBuiltIns();
    if (instance)
        if (WindowClass* own = findExact(name, instance))
            return own;
    return findExact(name, nullptr);
}

void registerBuiltInClass(const char* name, WNDPROC proc, ControlFactory createControl, HBRUSH background)
{
    if (findExact(name, nullptr))
        return;
    auto windowClass = std::make_unique<WindowClass>();
    windowClass->atom = g_classes.nextAtom++;
    windowClass->name = name;
    windowClass->proc = proc;
    windowClass->createControl = createControl;
    windowClass->background = background;
    windowClass->cursor = LoadCursorA(nullptr, IDC_ARROW);
    g_classes.classes.push_back(std::move(windowClass));
}

void resetWindowClasses() { g_classes = ClassState{}; }

bool isOfClass(const Window& window, const char* name)
{
    return window.windowClass && fromAnsi(window.windowClass->name).compare(QLatin1String(name), Qt::CaseInsensitive) == 0;
}

} // namespace win32

ATOM WINAPI RegisterClassA(const WNDCLASSA* wndClass)
{
    using namespace win32;
    if (!wndClass || !wndClass->lpfnWndProc || !wndClass->lpszClassName || IS_INTRESOURCE(wndClass->lpszClassName))
        return 0;
    if (findExact(wndClass->lpszClassName, wndClass->hInstance))
        return 0;
    auto windowClass = std::make_unique<WindowClass>();
    windowClass->atom = g_classes.nextAtom++;
    windowClass->name = wndClass->lpszClassName;
    windowClass->instance = wndClass->hInstance;
    windowClass->style = wndClass->style;
    windowClass->proc = wndClass->lpfnWndProc;
    windowClass->icon = wndClass->hIcon;
    windowClass->cursor = wndClass->hCursor;
    windowClass->background = wndClass->hbrBackground;
    windowClass->menuName = ResourceName(wndClass->lpszMenuName);
    const ATOM atom = windowClass->atom;
    g_classes.classes.push_back(std::move(windowClass));
    return atom;
}

int WINAPI GetClassNameA(HWND window, LPSTR buffer, int bufferSize)
{
    const win32::Window* found = win32::findWindow(window);
    if (!found)
        return 0;
    return win32::copyToBuffer(found->windowClass->name, buffer, bufferSize);
}

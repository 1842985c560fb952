#pragma once

// Window classes: the program's own (RegisterClassA) and the layer's built-in ones.

#include "win32/resources.h"
#include "win32/windows_types.h"

#include <memory>
#include <string>

namespace win32 {

struct Window;
class Control;

using ControlFactory = std::unique_ptr<Control> (*)(Window& window);

struct WindowClass {
    ATOM atom = 0;
    std::string name;
    HINSTANCE instance = nullptr; // nullptr for the layer's classes, found from any instance
    UINT style = 0;
    WNDPROC proc = nullptr;
    HICON icon = nullptr;
    HCURSOR cursor = nullptr;
    HBRUSH background = nullptr;
    ResourceName menuName;
    ControlFactory createControl = nullptr; // the built-in controls make their own widget
};

// The class CreateWindowExA uses for a name and instance: the program's class of that
// instance first, then a built-in class.
WindowClass* findWindowClass(LPCSTR name, HINSTANCE instance);

// Whether the window is of the class of that name; class names ignore case.
bool isOfClass(const Window& window, const char* name);

void registerBuiltInClass(const char* name, WNDPROC proc, ControlFactory createControl, HBRUSH background);
void resetWindowClasses();

} // namespace win32

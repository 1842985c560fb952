#pragma once

// Modal dialogs built from templates, and their window class "#32770".

#include "win32/windows_types.h"

namespace win32 {

struct WindowClass;

struct DialogState {
    DLGPROC proc = nullptr;
    bool ended = false;
    INT_PTR result = 0;
    int defaultId = 1; // IDOK
    HFONT font = nullptr;
};

void registerDialogClass();
bool isDialogClass(const WindowClass& windowClass);

} // namespace win32

// Controls of a dialog, or of any window, found by their ids.

#include "win32/text_codec.h"
#include "win32/user32.h"
#include "win32/window.h"

HWND WINAPI GetDlgItem(HWND dialog, int id)
{
    const win32::Window* window = win32::findWindow(dialog);
    if (!window)
        return nullptr;
    for (HWND child : window->children)
        if (const win32::Window* control = win32::findWindow(child); control && control->id == id && !control->destroying)
            return child;
    return nullptr;
}

int WINAPI GetDlgCtrlID(HWND window)
{
    const win32::Window* found = win32::findWindow(window);
    return found && found->isChild() ? found->id : 0;
}

LRESULT WINAPI SendDlgItemMessageA(HWND dialog, int id, UINT message, WPARAM wParam, LPARAM lParam)
{
    const HWND control = GetDlgItem(dialog, id);
    return control ? SendMessageA(control, message, wParam, lParam) : 0;
}

UINT WINAPI IsDlgButtonChecked(HWND dialog, int id)
{
    return static_cast<UINT>(SendDlgItemMessageA(dialog, id, BM_GETCHECK, 0, 0));
}

BOOL WINAPI CheckDlgButton(HWND dialog, int id, UINT check)
{
    const HWND control = GetDlgItem(dialog, id);
    if (!control)
        return FALSE;
    SendMessageA(control, BM_SETCHECK, check, 0);
    return TRUE;
}

UINT WINAPI GetDlgItemTextA(HWND dialog, int id, LPSTR buffer, int bufferSize)
{
    const HWND control = GetDlgItem(dialog, id);
    if (!control) {
        win32::copyToBuffer({}, buffer, bufferSize);
        return 0;
    }
    return static_cast<UINT>(GetWindowTextA(control, buffer, bufferSize));
}

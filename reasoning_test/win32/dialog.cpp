#include "win32/dialog.h"

#include "win32/focus.h"
#include "win32/gdi32.h"
#include "win32/geometry.h"
#include "win32/message_loop.h"
#include "win32/metrics.h"
#include "win32/resources.h"
#include "win32/user32.h"
#include "win32/waiting.h"
#include "win32/window.h"
#include "win32/window_class.h"

#include <QWidget>

namespace win32 {

namespace {

constexpr const char* DialogClassName = "#32770";

// Dialog units to pixels with the layer's base units, fractions dropped.
int dialogUnitsToPixelsX(int units) { return units * metrics::DialogBaseX / 4; }
int dialogUnitsToPixelsY(int units) { return units * metrics::DialogBaseY / 8; }

DialogState* dialogOf(HWND handle)
{
    Window* window = findWindow(handle);
    return window ? window->dialog.get() : nullptr;
}

// What a dialog does with what its procedure leaves: the close box and Esc cancel,
// DM_GETDEFID names the default button.
LRESULT dialogDefault(HWND handle, DialogState* state, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_CLOSE:
        PostMessageA(handle, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), reinterpret_cast<LPARAM>(GetDlgItem(handle, IDCANCEL)));
        return 0;
    case DM_GETDEFID:
        return state ? MAKELRESULT(static_cast<WORD>(state->defaultId), DC_HASDEFID) : 0;
    case DM_SETDEFID:
        if (state)
            state->defaultId = static_cast<int>(wParam);
        return TRUE;
    default:
        return DefWindowProcA(handle, message, wParam, lParam);
    }
}

LRESULT CALLBACK dialogWindowProc(HWND handle, UINT message, WPARAM wParam, LPARAM lParam)
{
    DialogState* state = dialogOf(handle);
    if (state && state->proc)
        if (const INT_PTR handled = state->proc(handle, message, wParam, lParam))
            return handled;
    return dialogDefault(handle, dialogOf(handle), message, wParam, lParam);
}

class DialogWait : public OpenBox {
public:
    DialogWait(HWND dialog, HWND owner, std::string templateName)
        : m_dialog(dialog), m_owner(owner), m_templateName(std::move(templateName))
    {
    }

    Box view() const override
    {
        char caption[256] = {};
        GetWindowTextA(m_dialog, caption, sizeof caption);
        return Box{BoxKind::Dialog, m_dialog, m_owner, caption, {}, 0, 0, IDOK, {}, m_templateName};
    }

    void forceClose() override { EndDialog(m_dialog, IDCANCEL); }

    void closeBox() override
    {
        if (const Window* window = findWindow(m_dialog); window && window->surface)
            window->surface->close();
    }

    QWidget* button(int id) const override
    {
        const Window* control = findWindow(GetDlgItem(m_dialog, id));
        return control ? control->surface.data() : nullptr;
    }

private:
    HWND m_dialog;
    HWND m_owner;
    std::string m_templateName;
};

RECT dialogRect(const DialogResource& resource, DWORD style, DWORD exStyle, HWND owner)
{
    const int width = dialogUnitsToPixelsX(resource.cx);
    const int height = dialogUnitsToPixelsY(resource.cy);
    RECT outer{0, 0, width, height};
    const Insets insets = nonClientInsets(style, exStyle, false);
    outer.right += insets.left + insets.right;
    outer.bottom += insets.top + insets.bottom;
    POINT origin{0, 0};
    if (!(resource.style & DS_ABSALIGN) && owner)
        ClientToScreen(owner, &origin);
    const int x = origin.x + dialogUnitsToPixelsX(resource.x);
    const int y = origin.y + dialogUnitsToPixelsY(resource.y);
    return RECT{x, y, x + outer.right, y + outer.bottom};
}

HFONT dialogFont(const DialogResource& resource)
{
    if (!(resource.style & DS_SETFONT) || !resource.fontFace)
        return nullptr;
    constexpr int PointsPerInch = 72;
    constexpr int PixelsPerInch = 96;
    const int pixels = (resource.pointSize * PixelsPerInch + PointsPerInch / 2) / PointsPerInch;
    return CreateFontA(-pixels, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                       CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE, resource.fontFace);
}

bool createControls(HWND dialog, const DialogResource& resource, HINSTANCE instance, HFONT font)
{
    for (const DialogControl& control : resource.controls) {
        const HWND created = CreateWindowExA(
            control.exStyle, control.className, control.text, control.style | WS_CHILD | WS_VISIBLE,
            dialogUnitsToPixelsX(control.x), dialogUnitsToPixelsY(control.y), dialogUnitsToPixelsX(control.cx),
            dialogUnitsToPixelsY(control.cy), dialog, reinterpret_cast<HMENU>(static_cast<INT_PTR>(control.id)), instance,
            nullptr);
        if (!created)
            return false;
        if (font)
            SendMessageA(created, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    }
    return true;
}

HWND createDialog(const DialogResource& resource, HINSTANCE instance, HWND owner, DLGPROC proc, LPARAM param)
{
    const DWORD style = (resource.style & ~(WS_VISIBLE | WS_CHILD)) | WS_POPUP;
    const DWORD exStyle = resource.exStyle | ((resource.style & DS_MODALFRAME) ? WS_EX_DLGMODALFRAME : 0);
    const RECT rect = dialogRect(resource, style, exStyle, owner);
    const HWND dialog = CreateWindowExA(exStyle, DialogClassName, resource.caption, style, rect.left, rect.top,
                                        rect.right - rect.left, rect.bottom - rect.top, owner, nullptr, instance, nullptr);
    Window* window = findWindow(dialog);
    if (!window)
        return nullptr;
    auto state = std::make_unique<DialogState>();
    state->proc = proc;
    state->font = dialogFont(resource);
    window->dialog = std::move(state);
    const HFONT font = window->dialog->font;
    if (font)
        SendMessageA(dialog, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    if (!createControls(dialog, resource, instance, font)) {
        DestroyWindow(dialog);
        return nullptr;
    }
    const HWND first = GetNextDlgTabItem(dialog, nullptr, FALSE);
    // TRUE from WM_INITDIALOG asks for the focus on the first control that takes Tab.
    if (SendMessageA(dialog, WM_INITDIALOG, reinterpret_cast<WPARAM>(first), param) && first && IsWindow(first))
        SetFocus(first);
    return dialog;
}

// Disabling the owner stops only what reaches the layer's windows. Qt's window modality
// also keeps the owner's menu bar and menus, its window manager activation and its keys
// from the user while the dialog is open, and the ticks of its timers still arrive.
void blockOwner(HWND dialog)
{
    if (const Window* window = findWindow(dialog); window && window->surface)
        window->surface->setWindowModality(Qt::WindowModal);
}

} // namespace

void registerDialogClass()
{
    registerBuiltInClass(DialogClassName, dialogWindowProc, nullptr,
                         reinterpret_cast<HBRUSH>(static_cast<std::uintptr_t>(COLOR_BTNFACE + 1)));
}

bool isDialogClass(const WindowClass& windowClass) { return windowClass.proc == dialogWindowProc; }

} // namespace win32

INT_PTR WINAPI DialogBoxParamA(HINSTANCE instance, LPCSTR templateName, HWND owner, DLGPROC dialogProc, LPARAM initParam)
{
    using namespace win32;
    const DialogResource* resource = findDialogResource(instance, templateName);
    if (!resource)
        return -1;
    const HWND topOwner = topLevelOf(owner);
    const HWND focus = GetFocus();
    const HWND dialog = createDialog(*resource, instance, topOwner, dialogProc, initParam);
    if (!dialog)
        return -1;
    const bool ownerWasDisabled = topOwner && EnableWindow(topOwner, FALSE);
    const auto ended = [dialog] {
        const DialogState* state = dialogOf(dialog);
        return !state || state->ended;
    };
    bool quit = false;
    if (!ended()) {
        blockOwner(dialog);
        ShowWindow(dialog, SW_SHOWNORMAL);
        DialogWait dialogWait(dialog, topOwner, resource->name);
        BoxWait wait;
        quit = !runModalLoop(ended, [dialog](MSG& msg) {
            if (!IsDialogMessageA(dialog, &msg)) {
                TranslateMessage(&msg);
                DispatchMessageA(&msg);
            }
        }, [&] { return modalLoopIdle(dialogWait, wait); });
    }
    const DialogState* state = dialogOf(dialog);
    const INT_PTR result = state && state->ended && !quit ? state->result : -1;
    if (topOwner && !ownerWasDisabled)
        EnableWindow(topOwner, TRUE);
    if (state && state->font)
        DeleteObject(state->font);
    DestroyWindow(dialog);
    returnFromModal(topOwner, focus);
    return result;
}

BOOL WINAPI EndDialog(HWND dialog, INT_PTR result)
{
    win32::DialogState* state = win32::dialogOf(dialog);
    if (!state)
        return FALSE;
    state->ended = true;
    state->result = result;
    ShowWindow(dialog, SW_HIDE);
    return TRUE;
}

BOOL WINAPI MapDialogRect(HWND dialog, LPRECT rect)
{
    if (!rect || !win32::dialogOf(dialog))
        return FALSE;
    *rect = RECT{win32::dialogUnitsToPixelsX(rect->left), win32::dialogUnitsToPixelsY(rect->top),
                 win32::dialogUnitsToPixelsX(rect->right), win32::dialogUnitsToPixelsY(rect->bottom)};
    return TRUE;
}

// Dialog keys for a dialog or any window whose children should behave like one: Tab and
// Shift+Tab over WS_TABSTOP controls, arrows within a group, Enter and Esc as commands,
// Alt with a control's mnemonic.

#include "win32/controls.h"
#include "win32/focus.h"
#include "win32/kernel32.h"
#include "win32/text_codec.h"
#include "win32/user32.h"
#include "win32/window.h"

#include <map>
#include <vector>

namespace {

using win32::Window;

// A control's own style decides, so that a dialog finds its first control before it is shown.
bool canTakeFocus(HWND handle)
{
    const auto style = static_cast<DWORD>(GetWindowLongA(handle, GWL_STYLE));
    return (style & WS_VISIBLE) && !(style & WS_DISABLED);
}

LRESULT dialogCode(HWND control, const MSG* msg)
{
    return SendMessageA(control, WM_GETDLGCODE, msg ? msg->wParam : 0, reinterpret_cast<LPARAM>(msg));
}

// The direct child of the dialog that holds the control (the control itself, mostly).
HWND dialogChildOf(HWND dialog, HWND control)
{
    for (const Window* window = win32::findWindow(control); window && window->isChild();
         window = win32::findWindow(window->parent)) {
        if (window->parent == dialog)
            return window->handle;
    }
    return nullptr;
}

// Steps through the dialog's children from a position, wrapping around, and returns the
// first that the test accepts.
template <typename Accept>
HWND stepFrom(const std::vector<HWND>& children, HWND start, bool previous, Accept accept)
{
    const auto count = static_cast<long>(children.size());
    if (count == 0)
        return nullptr;
    long index = -1;
    for (long i = 0; i < count; ++i)
        if (children[static_cast<std::size_t>(i)] == start)
            index = i;
    if (index < 0)
        index = previous ? 0 : count - 1;
    for (long step = 1; step <= count; ++step) {
        const long next = ((index + (previous ? -step : step)) % count + count) % count;
        const HWND candidate = children[static_cast<std::size_t>(next)];
        if (accept(candidate))
            return candidate;
    }
    return nullptr;
}


bool isAutoRadio(HWND handle)
{
    char className[16] = {};
    GetClassNameA(handle, className, sizeof className);
    return lstrcmpiA(className, "button") == 0 && (GetWindowLongA(handle, GWL_STYLE) & BS_TYPEMASK) == BS_AUTORADIOBUTTON;
}

// Tabbing into a group of radio buttons lands on the one that is checked.
HWND checkedRadioOfGroup(HWND target)
{
    if (!isAutoRadio(target))
        return target;
    for (HWND member : win32::controlGroup(target))
        if (isAutoRadio(member) && canTakeFocus(member) && SendMessageA(member, BM_GETCHECK, 0, 0) == BST_CHECKED)
            return member;
    return target;
}

bool isPushButton(HWND control)
{
    return (dialogCode(control, nullptr) & (DLGC_DEFPUSHBUTTON | DLGC_UNDEFPUSHBUTTON)) != 0;
}

// The button each window without a default id of its own (DM_GETDEFID) had as its default
// before the focus moved the default border away from it.
std::map<HWND, HWND>& formerDefaults()
{
    static std::map<HWND, HWND> buttons;
    return buttons;
}

bool isChildOf(HWND dialog, HWND control) { return IsWindow(control) && GetParent(control) == dialog; }

HWND defaultButtonOf(HWND dialog)
{
    const LRESULT defaultId = SendMessageA(dialog, DM_GETDEFID, 0, 0);
    if (HIWORD(static_cast<UINT_PTR>(defaultId)) == DC_HASDEFID)
        return GetDlgItem(dialog, LOWORD(static_cast<UINT_PTR>(defaultId)));
    const auto former = formerDefaults().find(dialog);
    return former != formerDefaults().end() && isChildOf(dialog, former->second) ? former->second : nullptr;
}

void takeDefaultBorderFrom(HWND dialog, HWND button)
{
    if (HWND& former = formerDefaults()[dialog]; !isChildOf(dialog, former))
        former = button;
    SendMessageA(button, BM_SETSTYLE, BS_PUSHBUTTON, TRUE);
}

// The dialog manager lets the default border follow the focus: a push button that takes
// the focus shows as the default one, and once the focus is on another kind of control,
// the default button is the window's own again.
void moveDefaultBorder(HWND dialog, HWND focus)
{
    const Window* window = win32::findWindow(dialog);
    if (!window)
        return;
    const HWND shown = isPushButton(focus) ? focus : defaultButtonOf(dialog);
    const std::vector<HWND> children = window->children;
    for (HWND child : children)
        if (child != shown && (dialogCode(child, nullptr) & DLGC_DEFPUSHBUTTON))
            takeDefaultBorderFrom(dialog, child);
    if (shown && (dialogCode(shown, nullptr) & DLGC_UNDEFPUSHBUTTON))
        SendMessageA(shown, BM_SETSTYLE, BS_DEFPUSHBUTTON, TRUE);
}

void focusControl(HWND dialog, HWND control)
{
    moveDefaultBorder(dialog, control);
    win32::showFocusCues(control);
    SetFocus(control);
    if (dialogCode(control, nullptr) & DLGC_HASSETSEL)
        SendMessageA(control, EM_SETSEL, 0, -1);
}

void sendCommand(HWND dialog, int id)
{
    SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(static_cast<WORD>(id), BN_CLICKED),
                 reinterpret_cast<LPARAM>(GetDlgItem(dialog, id)));
}

// Enter: a push button with the focus gives its own id, anything else the default id.
void pressEnter(HWND dialog, HWND focus)
{
    if (focus && isPushButton(focus)) {
        if (IsWindowEnabled(focus))
            sendCommand(dialog, GetDlgCtrlID(focus));
        return;
    }
    const LRESULT defaultId = SendMessageA(dialog, DM_GETDEFID, 0, 0);
    const int id = HIWORD(static_cast<UINT_PTR>(defaultId)) == DC_HASDEFID ? LOWORD(static_cast<UINT_PTR>(defaultId)) : IDOK;
    const HWND button = GetDlgItem(dialog, id);
    if (!button || IsWindowEnabled(button))
        sendCommand(dialog, id);
}

bool moveInGroup(HWND dialog, HWND focus, bool previous)
{
    const HWND next = GetNextDlgGroupItem(dialog, focus, previous ? TRUE : FALSE);
    if (!next || next == focus)
        return true;
    focusControl(dialog, next);
    if (isAutoRadio(next))
        SendMessageA(next, BM_CLICK, 0, 0);
    return true;
}


// Alt with a letter that a control's text marks: buttons are clicked, other controls
// pass the focus to the control after them. False when no control has the letter.
bool pressMnemonic(HWND dialog, char character)
{
    const Window* window = win32::findWindow(dialog);
    if (!window)
        return false;
    const QChar wanted = win32::fromAnsi(std::string_view(&character, 1)).at(0).toUpper();
    const std::vector<HWND> children = window->children;
    for (HWND child : children) {
        const Window* control = win32::findWindow(child);
        if (!control || !canTakeFocus(child) || win32::mnemonicOf(control->text) != wanted)
            continue;
        if (dialogCode(child, nullptr) & DLGC_BUTTON) {
            SetFocus(child);
            SendMessageA(child, BM_CLICK, 0, 0);
        } else if (const HWND next = GetNextDlgTabItem(dialog, child, FALSE)) {
            focusControl(dialog, next);
        }
        return true;
    }
    return false;
}

bool handleKeyDown(HWND dialog, const MSG& msg)
{
    const HWND focus = GetFocus();
    const LRESULT code = focus ? dialogCode(focus, &msg) : 0;
    if (code & (DLGC_WANTALLKEYS | DLGC_WANTMESSAGE))
        return false;
    switch (msg.wParam) {
    case VK_TAB:
        if (code & DLGC_WANTTAB)
            return false;
        if (const HWND next = GetNextDlgTabItem(dialog, focus, GetKeyState(VK_SHIFT) < 0 ? TRUE : FALSE))
            focusControl(dialog, checkedRadioOfGroup(next));
        return true;
    case VK_LEFT:
    case VK_UP:
    case VK_RIGHT:
    case VK_DOWN:
        if (code & DLGC_WANTARROWS)
            return false;
        return moveInGroup(dialog, focus, msg.wParam == VK_LEFT || msg.wParam == VK_UP);
    case VK_RETURN:
        pressEnter(dialog, focus);
        return true;
    case VK_ESCAPE:
        sendCommand(dialog, IDCANCEL);
        return true;
    default:
        return false;
    }
}

bool isDialogCharacter(WPARAM character)
{
    return character == '\t' || character == '\r' || character == 0x1B;
}

} // namespace

HWND WINAPI GetNextDlgTabItem(HWND dialog, HWND control, BOOL previous)
{
    const Window* window = win32::findWindow(dialog);
    if (!window)
        return nullptr;
    const HWND start = control ? dialogChildOf(dialog, control) : nullptr;
    return stepFrom(window->children, start, previous != FALSE, [](HWND candidate) {
        return canTakeFocus(candidate) && (GetWindowLongA(candidate, GWL_STYLE) & WS_TABSTOP);
    });
}

HWND WINAPI GetNextDlgGroupItem(HWND dialog, HWND control, BOOL previous)
{
    const Window* window = win32::findWindow(dialog);
    const HWND start = window && control ? dialogChildOf(dialog, control) : nullptr;
    if (!start)
        return nullptr;
    const std::vector<HWND> group = win32::controlGroup(start);
    const HWND next = stepFrom(group, start, previous != FALSE, [](HWND candidate) {
        return canTakeFocus(candidate) && !(dialogCode(candidate, nullptr) & DLGC_STATIC);
    });
    return next ? next : start;
}

BOOL WINAPI IsDialogMessageA(HWND dialog, LPMSG msg)
{
    if (!msg || !IsWindow(dialog) || !win32::isSelfOrDescendant(dialog, msg->hwnd))
        return FALSE;
    switch (msg->message) {
    case WM_KEYDOWN:
        if (handleKeyDown(dialog, *msg))
            return TRUE;
        break;
    case WM_CHAR:
        // The characters of Tab, Enter and Esc belong to the keys already handled.
        if (isDialogCharacter(msg->wParam) && !(dialogCode(msg->hwnd, msg) & (DLGC_WANTALLKEYS | DLGC_WANTMESSAGE)))
            return TRUE;
        break;
    case WM_SYSCHAR:
        if (pressMnemonic(dialog, static_cast<char>(msg->wParam)))
            return TRUE;
        break;
    default:
        break;
    }
    TranslateMessage(msg);
    DispatchMessageA(msg);
    return TRUE;
}

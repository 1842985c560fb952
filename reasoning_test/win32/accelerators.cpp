#include "win32/handle_table.h"
#include "win32/keyboard_input.h"
#include "win32/modifiers.h"
#include "win32/resources.h"
#include "win32/user32.h"

#include <vector>

namespace {

struct AcceleratorTable {
    std::vector<ACCEL> entries;
};

win32::HandleTable<HACCEL, AcceleratorTable>& tables()
{
    static win32::HandleTable<HACCEL, AcceleratorTable> table;
    return table;
}

bool altHeld(const MSG& msg) { return (msg.lParam & (LPARAM{1} << 29)) != 0; }

// A virtual-key entry wants exactly its modifiers: Alt+X is not Ctrl+Alt+X.
bool matchesVirtualKey(const ACCEL& entry, const MSG& msg)
{
    if (msg.message != WM_KEYDOWN && msg.message != WM_SYSKEYDOWN)
        return false;
    if (msg.wParam != entry.key)
        return false;
    const unsigned held = win32::currentModifiers();
    return ((entry.fVirt & FSHIFT) != 0) == ((held & win32::keys::Shift) != 0) &&
           ((entry.fVirt & FCONTROL) != 0) == ((held & win32::keys::Control) != 0) &&
           ((entry.fVirt & FALT) != 0) == altHeld(msg);
}

bool matchesCharacter(const ACCEL& entry, const MSG& msg)
{
    if (msg.message != WM_CHAR && msg.message != WM_SYSCHAR)
        return false;
    return msg.wParam == entry.key && ((entry.fVirt & FALT) != 0) == (msg.message == WM_SYSCHAR);
}

} // namespace

HACCEL WINAPI LoadAcceleratorsA(HINSTANCE instance, LPCSTR tableName)
{
    const win32::AcceleratorResource* resource = win32::findAcceleratorResource(instance, tableName);
    if (!resource)
        return nullptr;
    return tables().add(std::make_unique<AcceleratorTable>(
        AcceleratorTable{std::vector<ACCEL>(resource->entries.begin(), resource->entries.end())}));
}

int WINAPI TranslateAcceleratorA(HWND window, HACCEL table, LPMSG msg)
{
    const AcceleratorTable* found = tables().find(table);
    if (!found || !msg || !IsWindow(window))
        return 0;
    for (const ACCEL& entry : found->entries) {
        const bool matches = (entry.fVirt & FVIRTKEY) ? matchesVirtualKey(entry, *msg) : matchesCharacter(entry, *msg);
        if (matches) {
            SendMessageA(window, WM_COMMAND, MAKEWPARAM(entry.cmd, 1), 0);
            return 1;
        }
    }
    return 0;
}

#include "win32/resources.h"

#include "win32/text_codec.h"
#include "win32/user32.h"

#include <QString>

#include <cstdlib>
#include <string>
#include <vector>

namespace win32 {

namespace {

// Module handles are numbered apart from all other handles so that a module is never
// mistaken for a window or a GDI object.
constexpr std::uintptr_t ModuleHandleBase = 0x00400000;
constexpr std::uintptr_t ModuleHandleStep = 0x00010000;

std::vector<const ResourceModule*>& modules()
{
    static std::vector<const ResourceModule*> list;
    return list;
}

} // namespace

HINSTANCE instanceOf(const ResourceModule& module)
{
    std::vector<const ResourceModule*>& list = modules();
    std::size_t index = 0;
    while (index < list.size() && list[index] != &module)
        ++index;
    if (index == list.size())
        list.push_back(&module);
    return reinterpret_cast<HINSTANCE>(ModuleHandleBase + index * ModuleHandleStep);
}

const ResourceModule* moduleOf(HINSTANCE instance)
{
    const auto value = reinterpret_cast<std::uintptr_t>(instance);
    if (value < ModuleHandleBase || (value - ModuleHandleBase) % ModuleHandleStep != 0)
        return nullptr;
    const std::size_t index = (value - ModuleHandleBase) / ModuleHandleStep;
    return index < modules().size() ? modules()[index] : nullptr;
}

bool resourceNameMatches(LPCSTR requested, const char* entryName)
{
    if (!requested || !entryName)
        return false;
    if (IS_INTRESOURCE(requested)) {
        const auto id = static_cast<unsigned long>(reinterpret_cast<ULONG_PTR>(requested));
        return entryName[0] == '#' && std::strtoul(entryName + 1, nullptr, 10) == id;
    }
    return fromAnsi(requested).compare(fromAnsi(entryName), Qt::CaseInsensitive) == 0;
}

namespace {

template <typename Entry>
const Entry* findInModule(HINSTANCE instance, std::span<const Entry> ResourceModule::*table, LPCSTR name)
{
    const ResourceModule* module = moduleOf(instance);
    return module ? findNamed(module->*table, name) : nullptr;
}

} // namespace

const BitmapResource* findBitmapResource(HINSTANCE instance, LPCSTR name)
{
    return findInModule(instance, &ResourceModule::bitmaps, name);
}

const IconResource* findIconResource(HINSTANCE instance, LPCSTR name)
{
    return findInModule(instance, &ResourceModule::icons, name);
}

const CursorResource* findCursorResource(HINSTANCE instance, LPCSTR name)
{
    return findInModule(instance, &ResourceModule::cursors, name);
}

const MenuResource* findMenuResource(HINSTANCE instance, LPCSTR name)
{
    return findInModule(instance, &ResourceModule::menus, name);
}

const AcceleratorResource* findAcceleratorResource(HINSTANCE instance, LPCSTR name)
{
    return findInModule(instance, &ResourceModule::accelerators, name);
}

const DialogResource* findDialogResource(HINSTANCE instance, LPCSTR name)
{
    return findInModule(instance, &ResourceModule::dialogs, name);
}

} // namespace win32

int WINAPI LoadStringA(HINSTANCE instance, UINT id, LPSTR buffer, int bufferSize)
{
    if (!buffer || bufferSize <= 0)
        return 0;
    buffer[0] = '\0';
    const win32::ResourceModule* module = win32::moduleOf(instance);
    if (!module)
        return 0;
    for (const win32::StringResource& entry : module->strings)
        if (entry.id == id)
            return win32::copyToBuffer(win32::ansiView(entry.text), buffer, bufferSize);
    return 0;
}

namespace win32 {

ResourceName::ResourceName(LPCSTR name)
{
    if (name && IS_INTRESOURCE(name)) {
        m_number = static_cast<WORD>(reinterpret_cast<ULONG_PTR>(name));
        m_isNumber = true;
    } else if (name) {
        m_text = name;
    }
}

LPCSTR ResourceName::get() const
{
    if (m_isNumber)
        return MAKEINTRESOURCEA(m_number);
    return m_text.empty() ? nullptr : m_text.c_str();
}

} // namespace win32

#pragma once

// Finding a program's resources by instance handle and name.

#include "win32/resource_module.h"

#include <span>
#include <string>

namespace win32 {

// True when a resource name given to a Load call (a string or MAKEINTRESOURCEA(id))
// names the table entry `entryName`, regardless of case.
bool resourceNameMatches(LPCSTR requested, const char* entryName);

template <typename Resource>
const Resource* findNamed(std::span<const Resource> table, LPCSTR requested)
{
    for (const Resource& resource : table)
        if (resourceNameMatches(requested, resource.name))
            return &resource;
    return nullptr;
}

const BitmapResource* findBitmapResource(HINSTANCE instance, LPCSTR name);
const IconResource* findIconResource(HINSTANCE instance, LPCSTR name);
const CursorResource* findCursorResource(HINSTANCE instance, LPCSTR name);
const MenuResource* findMenuResource(HINSTANCE instance, LPCSTR name);
const AcceleratorResource* findAcceleratorResource(HINSTANCE instance, LPCSTR name);
const DialogResource* findDialogResource(HINSTANCE instance, LPCSTR name);

} // namespace win32

namespace win32 {

// A copy of a resource name as the platform passes it: a string, or a number in a
// pointer (MAKEINTRESOURCEA), kept so that it can be passed on as the platform would.
class ResourceName {
public:
    ResourceName() = default;
    explicit ResourceName(LPCSTR name);
    LPCSTR get() const;
    bool empty() const { return !m_isNumber && m_text.empty(); }

private:
    std::string m_text;
    WORD m_number = 0;
    bool m_isNumber = false;
};

} // namespace win32

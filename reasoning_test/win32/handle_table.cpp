#include "win32/handle_table.h"

namespace win32 {

std::uintptr_t nextHandleValue()
{
    // Handles start well above the small numbers the platform gives meaning to, such as
    // class brushes (colour index + 1) and resource ids.
    static std::uintptr_t next = 0x10000;
    next += 4;
    return next;
}

} // namespace win32

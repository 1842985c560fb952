#pragma once

// What the X window manager is told about a top-level window beyond what Qt's window
// flags tell it: the boxes and functions of its frame as its style has them, and that an
// owned window has no task-bar entry.

#include "win32/windows_types.h"

#include <array>
#include <cstdint>

namespace win32 {

struct Window;

// The Motif hints of a titled window of a style: flags, functions, decorations, input, status.
using MotifHints = std::array<std::uint32_t, 5>;
MotifHints motifHintsOf(DWORD style);

// Before each showing: the window manager drops a window's states when it is withdrawn.
void tellWindowManager(const Window& window);

} // namespace win32

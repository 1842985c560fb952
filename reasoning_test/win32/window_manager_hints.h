#pragma once

// What the X window manager is told about a top-level window beyond what Qt's window
// flags tell it: the boxes and functions of its frame as its style has them, and that an
// owned window has no task-bar entry.

namespace win32 {

struct Window;

// Before each showing: the window manager drops a window's states when it is withdrawn.
void tellWindowManager(const Window& window);

} // namespace win32

#pragma once

// What the process entry hands to the program: its instance and its command line.

#include "win32/windows_types.h"

#include <string>

namespace win32 {

void setProcessInstance(HINSTANCE instance);
HINSTANCE processInstance();

void setProcessCommandLine(std::string commandLine);
LPSTR processCommandLine();

} // namespace win32

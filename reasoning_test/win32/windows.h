#pragma once

// Everything the program may call, as one include. Built for Windows, the program calls
// the platform's own API; everywhere else it calls our layer, which offers the same
// names, types and signatures. The choice is made here because the program includes this
// header by a path relative to its own folder, which no include directory can override.

#ifdef _WIN32

// The platform's min and max macros would break std::min in the program.
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
#include <commctrl.h>

#else

#include "win32/comctl32.h"
#include "win32/gdi32.h"
#include "win32/kernel32.h"
#include "win32/resource_module.h"
#include "win32/user32.h"

#endif

#pragma once

// Everything the program may call, as one include.

#include "win32/comctl32.h"
#include "win32/gdi32.h"
#include "win32/kernel32.h"
#include "win32/resource_module.h"
#include "win32/user32.h"

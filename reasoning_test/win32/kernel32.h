#pragma once

// Our KERNEL32: Windows-1251 string helpers, the module handle and the tick count.

#include "win32/windows_types.h"

int WINAPI lstrcmpiA(LPCSTR first, LPCSTR second);
LPSTR WINAPI lstrcpynA(LPSTR destination, LPCSTR source, int maxLength);

// Writes at most 1024 characters and a terminating zero, as the platform's version does.
int wsprintfA(LPSTR buffer, LPCSTR format, ...) __attribute__((format(printf, 2, 3)));

#pragma once

// Our KERNEL32: Windows-1251 string helpers, the module handle and the tick count.

#include "win32/windows_types.h"

int WINAPI lstrcmpiA(LPCSTR first, LPCSTR second);
int WINAPI lstrcmpA(LPCSTR first, LPCSTR second);
LPSTR WINAPI lstrcpyA(LPSTR destination, LPCSTR source);
LPSTR WINAPI lstrcpynA(LPSTR destination, LPCSTR source, int maxLength);
LPSTR WINAPI lstrcatA(LPSTR destination, LPCSTR source);
int WINAPI lstrlenA(LPCSTR text);

// Writes at most 1024 characters and a terminating zero, as the platform's version does.
int wsprintfA(LPSTR buffer, LPCSTR format, ...) __attribute__((format(printf, 2, 3)));

HMODULE WINAPI GetModuleHandleA(LPCSTR moduleName);
DWORD WINAPI GetTickCount();
LPSTR WINAPI GetCommandLineA();

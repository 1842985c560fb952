#pragma once

// Our COMCTL32: the progress bar.

#include "win32/windows_types.h"

#define PROGRESS_CLASSA "msctls_progress32"
#define PROGRESS_CLASS PROGRESS_CLASSA

inline constexpr UINT PBM_SETRANGE = 0x0400 + 1;
inline constexpr UINT PBM_SETPOS = 0x0400 + 2;
inline constexpr UINT PBM_DELTAPOS = 0x0400 + 3;
inline constexpr UINT PBM_SETSTEP = 0x0400 + 4;
inline constexpr UINT PBM_STEPIT = 0x0400 + 5;
inline constexpr UINT PBM_SETRANGE32 = 0x0400 + 6;
inline constexpr UINT PBM_GETRANGE = 0x0400 + 7;
inline constexpr UINT PBM_GETPOS = 0x0400 + 8;

inline constexpr DWORD PBS_SMOOTH = 0x01;
inline constexpr DWORD PBS_VERTICAL = 0x04;

struct PBRANGE {
    int iLow;
    int iHigh;
};

void WINAPI InitCommonControls();

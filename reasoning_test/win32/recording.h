#pragma once

// What device contexts were asked to do, recorded for tests while a session runs.

#include "win32/windows_types.h"

#include <string>

namespace win32 {

void setRecording(bool on);

void recordBeginPaint(HWND window);
void recordDrawText(HWND window, std::string text, const RECT& rect, UINT format, HGDIOBJ font, int bkMode);
void recordFontSelected(HWND window, HGDIOBJ font);
void recordBitBlt(HWND window, int x, int y, int width, int height, HGDIOBJ source, int sourceX, int sourceY,
                  DWORD rasterOperation);

} // namespace win32

#pragma once

// What device contexts are asked to do, told to an observer when a test has put one in
// place; the program has none.

#include "win32/windows_types.h"

#include <string>

namespace win32 {

class PaintObserver {
public:
    virtual ~PaintObserver() = default;
    virtual void beginPaint(HWND window) = 0;
    virtual void drawText(HWND window, const std::string& text, const RECT& rect, UINT format, HGDIOBJ font,
                          int bkMode) = 0;
    virtual void fontSelected(HWND window, HGDIOBJ font) = 0;
    virtual void bitBlt(HWND window, int x, int y, int width, int height, HGDIOBJ source, int sourceX, int sourceY,
                        DWORD rasterOperation) = 0;
};

// nullptr: no one observes.
void setPaintObserver(PaintObserver* observer);

void recordBeginPaint(HWND window);
void recordDrawText(HWND window, const std::string& text, const RECT& rect, UINT format, HGDIOBJ font, int bkMode);
void recordFontSelected(HWND window, HGDIOBJ font);
void recordBitBlt(HWND window, int x, int y, int width, int height, HGDIOBJ source, int sourceX, int sourceY,
                  DWORD rasterOperation);

} // namespace win32

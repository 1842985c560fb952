#pragma once

// Device contexts: a window's (painting into the window's backing image) or a memory one
// (painting into the bitmap selected into it), with the objects and modes selected.

#include "win32/gdi32.h"

#include <QImage>
#include <QRect>

namespace win32 {

struct DeviceContext {
    HWND window = nullptr;
    bool memory = false;
    HGDIOBJ font = nullptr;
    HGDIOBJ brush = nullptr;
    HGDIOBJ bitmap = nullptr;
    int bkMode = OPAQUE;
    COLORREF textColor = 0x000000;
    COLORREF bkColor = 0xFFFFFF;
    QRect clip; // in the target's coordinates; empty for the whole target
};

HDC createWindowDC(HWND window, QRect clip);
DeviceContext* findDC(HDC dc);
bool releaseDC(HDC dc);

// The image a context paints into, or nullptr (a memory context with its default bitmap).
QImage* targetImage(DeviceContext& dc);
// The part of the target that shows on the screen once drawing is done.
void targetChanged(const DeviceContext& dc, QRect area);

void resetDeviceContexts();

} // namespace win32

#include "win32/recording.h"

namespace win32 {

namespace {

PaintObserver* g_observer = nullptr;

} // namespace

void setPaintObserver(PaintObserver* observer) { g_observer = observer; }

void recordBeginPaint(HWND window)
{
    if (g_observer)
        g_observer->beginPaint(window);
}

void recordDrawText(HWND window, const std::string& text, const RECT& rect, UINT format, HGDIOBJ font, int bkMode)
{
    if (g_observer)
        g_observer->drawText(window, text, rect, format, font, bkMode);
}

void recordFontSelected(HWND window, HGDIOBJ font)
{
    if (g_observer)
        g_observer->fontSelected(window, font);
}

void recordBitBlt(HWND window, int x, int y, int width, int height, HGDIOBJ source, int sourceX, int sourceY,
                  DWORD rasterOperation)
{
    if (g_observer)
        g_observer->bitBlt(window, x, y, width, height, source, sourceX, sourceY, rasterOperation);
}

} // namespace win32

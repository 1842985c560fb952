#include "win32/recording.h"

#include "win32/gdi_objects.h"
#include "win32/test_support.h"

namespace win32 {

namespace {

bool g_recording = false;

test::PaintLog& log() { return test::paintLog(); }

} // namespace

void setRecording(bool on) { g_recording = on; }

void recordBeginPaint(HWND window)
{
    if (g_recording)
        log().paints.push_back(window);
}

void recordDrawText(HWND window, std::string text, const RECT& rect, UINT format, HGDIOBJ font, int bkMode)
{
    if (!g_recording)
        return;
    const FontObject* selected = findFont(font);
    log().drawTexts.push_back(test::DrawTextCall{window, std::move(text), rect, format, selected ? selected->height : 0, bkMode});
}

void recordFontSelected(HWND window, HGDIOBJ font)
{
    if (!g_recording)
        return;
    const FontObject* selected = findFont(font);
    if (selected)
        log().fonts.push_back(
            test::FontSelection{window, static_cast<HFONT>(font), selected->height, selected->weight, selected->face});
}

void recordBitBlt(HWND window, int x, int y, int width, int height, HGDIOBJ source, int sourceX, int sourceY,
                  DWORD rasterOperation)
{
    if (g_recording)
        log().bitBlts.push_back(test::BitBltCall{window, x, y, width, height, static_cast<HBITMAP>(source), sourceX,
                                                 sourceY, rasterOperation});
}

} // namespace win32

namespace win32::test {

void PaintLog::clear() { *this = PaintLog{}; }

PaintLog& paintLog()
{
    static PaintLog log;
    return log;
}

} // namespace win32::test

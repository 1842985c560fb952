#include "win32/test_paint_log.h"

#include "win32/gdi_objects.h"
#include "win32/recording.h"
#include "win32/test_support.h"

namespace win32 {

namespace {

test::PaintLog& log() { return test::paintLog(); }

class PaintLogger : public PaintObserver {
public:
    void beginPaint(HWND window) override { log().paints.push_back(window); }

    void drawText(HWND window, const std::string& text, const RECT& rect, UINT format, HGDIOBJ font,
                  int bkMode) override
    {
        const FontObject* selected = findFont(font);
        log().drawTexts.push_back(test::DrawTextCall{window, text, rect, format, selected ? selected->height : 0, bkMode});
    }

    void fontSelected(HWND window, HGDIOBJ font) override
    {
        const FontObject* selected = findFont(font);
        if (selected)
            log().fonts.push_back(
                test::FontSelection{window, static_cast<HFONT>(font), selected->height, selected->weight, selected->face});
    }

    void bitBlt(HWND window, int x, int y, int width, int height, HGDIOBJ source, int sourceX, int sourceY,
                DWORD rasterOperation) override
    {
        log().bitBlts.push_back(test::BitBltCall{window, x, y, width, height, static_cast<HBITMAP>(source), sourceX,
                                                 sourceY, rasterOperation});
    }
};

PaintLogger g_logger;

} // namespace

void startPaintLog() { setPaintObserver(&g_logger); }

void stopPaintLog() { setPaintObserver(nullptr); }

} // namespace win32

namespace win32::test {

void PaintLog::clear() { *this = PaintLog{}; }

PaintLog& paintLog()
{
    static PaintLog log;
    return log;
}

} // namespace win32::test

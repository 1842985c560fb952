#include "layer_fixture.h"
#include "ansi.h"

#include "win32/surfaces.h"
#include "win32/window.h"

using win32::test::operator""_ansi;

namespace layer_test {
namespace {

using win32::test::paintLog;

class Painting : public LayerTest {
protected:
    Painting()
    {
        main = createTopLevel();
        ShowWindow(main, SW_SHOW);
        UpdateWindow(main);
    }

    void paintWith(std::function<void(HDC, const RECT&)> paint)
    {
        onMessage(WM_PAINT, [paint](HWND window, UINT, WPARAM, LPARAM) -> std::optional<LRESULT> {
            PAINTSTRUCT ps;
            const HDC dc = BeginPaint(window, &ps);
            RECT client;
            GetClientRect(window, &client);
            paint(dc, client);
            EndPaint(window, &ps);
            return 0;
        });
        paintLog().clear();
        InvalidateRect(main, nullptr, TRUE);
        win32::test::runUntilIdle();
    }

    // The rows of the client area's image that hold something other than the background.
    std::pair<int, int> inkRows(const RECT& area)
    {
        const QImage& image = win32::findWindow(main)->client->image();
        const QRgb background = image.pixel(0, 0);
        int first = -1;
        int last = -1;
        for (int y = area.top; y < area.bottom; ++y)
            for (int x = area.left; x < area.right; ++x)
                if (image.pixel(x, y) != background) {
                    first = first < 0 ? y : first;
                    last = y;
                }
        return {first, last};
    }

    HWND main = nullptr;
};

TEST_F(Painting, PaintsArriveWhenTheWindowIsInvalidAndEraseWithTheClassBrush)
{
    paintWith([](HDC, const RECT&) {});
    ASSERT_EQ(paintLog().paints.size(), 1u);
    EXPECT_EQ(paintLog().paints.front(), main);
    const QImage& image = win32::findWindow(main)->client->image();
    EXPECT_EQ(QColor(image.pixel(5, 5)), QColor(GetRValue(GetSysColor(COLOR_MENU)), GetGValue(GetSysColor(COLOR_MENU)),
                                                 GetBValue(GetSysColor(COLOR_MENU))));
    paintLog().clear();
    win32::test::runUntilIdle();
    EXPECT_TRUE(paintLog().paints.empty());
}

TEST_F(Painting, DrawTextIsRecordedWithItsTextRectangleFlagsAndFont)
{
    paintWith([](HDC dc, const RECT& client) {
        RECT text{client.left + 20, client.top + 20, client.right - 20, client.bottom};
        SetBkMode(dc, TRANSPARENT);
        DrawTextA(dc, u8"Вставьте пропущенное число."_ansi, -1, &text, DT_CENTER | DT_WORDBREAK);
        text.top += 100;
        const HFONT big = CreateFontA(50, 0, 0, 0, FW_DONTCARE, FALSE, FALSE, FALSE, ANSI_CHARSET, OUT_DEFAULT_PRECIS,
                                      CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE, "");
        const HGDIOBJ old = SelectObject(dc, big);
        DrawTextA(dc, "122", 3, &text, DT_CENTER | DT_WORDBREAK);
        SelectObject(dc, old);
        DeleteObject(big);
    });
    ASSERT_EQ(paintLog().drawTexts.size(), 2u);
    const win32::test::DrawTextCall& prompt = paintLog().drawTexts[0];
    EXPECT_EQ(prompt.window, main);
    EXPECT_EQ(prompt.text, u8"Вставьте пропущенное число."_ansi);
    EXPECT_EQ(prompt.format, 0x11u);
    EXPECT_EQ(prompt.rect.left, 20);
    EXPECT_EQ(prompt.rect.top, 20);
    EXPECT_EQ(prompt.rect.right, 274);
    EXPECT_EQ(prompt.rect.bottom, 416);
    EXPECT_EQ(prompt.fontHeight, 0);
    EXPECT_EQ(prompt.bkMode, TRANSPARENT);
    const win32::test::DrawTextCall& score = paintLog().drawTexts[1];
    EXPECT_EQ(score.text, "122");
    EXPECT_EQ(score.fontHeight, 50);
    EXPECT_EQ(score.rect.top, 120);
    ASSERT_FALSE(paintLog().fonts.empty());
    EXPECT_EQ(paintLog().fonts.front().height, 50);
    EXPECT_EQ(paintLog().fonts.front().weight, FW_DONTCARE);
    const auto [first, last] = inkRows(RECT{20, 120, 274, 416});
    EXPECT_GE(first, 120);
    EXPECT_GT(last - first, 25);
}

TEST_F(Painting, FormatsPlaceTheTextAsTheyAsk)
{
    const RECT area{20, 20, 274, 386};
    struct Row {
        const char* name;
        const char* text;
        UINT format;
        int lowestFirstRow;
        int highestFirstRow;
    };
    const Row rows[] = {
        {"top by default", u8"СМ. РИСУНОК  --->"_ansi, DT_CENTER, 20, 40},
        {"single line at the bottom", u8"Индикатор прошедшего времени..."_ansi, DT_SINGLELINE | DT_BOTTOM | DT_CENTER, 340, 386},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        paintWith([&](HDC dc, const RECT&) {
            RECT rect = area;
            SetBkMode(dc, TRANSPARENT);
            DrawTextA(dc, row.text, -1, &rect, row.format);
        });
        const auto [first, last] = inkRows(area);
        EXPECT_GE(first, row.lowestFirstRow);
        EXPECT_LE(first, row.highestFirstRow);
        EXPECT_LE(last, area.bottom);
    }
}

TEST_F(Painting, ALineFeedStartsANewLineAndWordBreakWraps)
{
    HDC screen = nullptr;
    int oneLine = 0;
    int twoLines = 0;
    int wrapped = 0;
    paintWith([&](HDC dc, const RECT&) {
        screen = dc;
        RECT rect{0, 0, 254, 0};
        oneLine = DrawTextA(dc, u8"два слова"_ansi, -1, &rect, DT_CENTER | DT_WORDBREAK | DT_CALCRECT);
        rect = RECT{0, 0, 254, 0};
        twoLines = DrawTextA(dc, u8"два\nслова"_ansi, -1, &rect, DT_CENTER | DT_WORDBREAK | DT_CALCRECT);
        rect = RECT{0, 0, 40, 0};
        wrapped = DrawTextA(dc, u8"два слова"_ansi, -1, &rect, DT_CENTER | DT_WORDBREAK | DT_CALCRECT);
    });
    EXPECT_NE(screen, nullptr);
    EXPECT_GT(oneLine, 0);
    EXPECT_GT(twoLines, oneLine * 3 / 2);
    EXPECT_EQ(wrapped, twoLines);
}

TEST_F(Painting, BitBltCopiesTheBitmapSelectedIntoAMemoryContext)
{
    const HBITMAP picture = LoadBitmapA(instance(), "TASK1");
    BITMAP info{};
    GetObjectA(picture, sizeof info, &info);
    paintWith([&](HDC dc, const RECT&) {
        const HDC memory = CreateCompatibleDC(dc);
        const HGDIOBJ previous = SelectObject(memory, picture);
        BitBlt(dc, 10, 10, info.bmWidth, info.bmHeight, memory, 0, 0, SRCCOPY);
        EXPECT_EQ(SelectObject(memory, previous), picture);
        DeleteDC(memory);
    });
    ASSERT_EQ(paintLog().bitBlts.size(), 1u);
    const win32::test::BitBltCall& copy = paintLog().bitBlts.front();
    EXPECT_EQ(copy.window, main);
    EXPECT_EQ(copy.source, picture);
    EXPECT_EQ(copy.width, 40);
    EXPECT_EQ(copy.height, 30);
    EXPECT_EQ(copy.rasterOperation, SRCCOPY);
    const QImage& image = win32::findWindow(main)->client->image();
    EXPECT_EQ(QColor(image.pixel(10, 10)), QColor(255, 0, 0));
    EXPECT_EQ(QColor(image.pixel(49, 39)), QColor(255, 0, 0));
    EXPECT_NE(QColor(image.pixel(50, 40)), QColor(255, 0, 0));
    DeleteObject(picture);
}

} // namespace
} // namespace layer_test

// What a top-level window's frame shows and tells the window manager, and how owned
// windows follow their owner.

#include "layer_fixture.h"

#include "win32/window_manager_hints.h"

#include <QImage>
#include <QWidget>

#include <cstdint>

namespace layer_test {
namespace {

class WindowFrames : public LayerTest {};

struct FrameRow {
    const char* name;
    DWORD style;
    Qt::WindowFlags qtButtons; // of the title bar, as Qt's window flags have them
    std::uint32_t functions;   // of the Motif hints
    std::uint32_t decorations;
};

TEST_F(WindowFrames, TheTitleBarHasTheBoxesOfTheStyleOnly)
{
    constexpr Qt::WindowFlags buttons = Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                                        Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint;
    const FrameRow rows[] = {
        {"the main window: close and minimise, no maximise, no resizing", WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX,
         Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint, 0x2c, 0x3a},
        {"a dialog: close only", WS_CAPTION | WS_SYSMENU, Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint, 0x24,
         0x1a},
        {"a title without boxes", WS_CAPTION, {}, 0x04, 0x0a},
        {"an overlapped window: every box and a resizing frame", WS_OVERLAPPEDWINDOW, buttons, 0x3e, 0x7e},
    };
    for (const FrameRow& row : rows) {
        SCOPED_TRACE(row.name);
        const HWND window = createTopLevel(row.style);
        const Qt::WindowFlags flags = win32::test::widgetOf(window)->windowFlags();
        EXPECT_TRUE(flags.testFlag(Qt::CustomizeWindowHint));
        EXPECT_TRUE(flags.testFlag(Qt::WindowTitleHint));
        EXPECT_EQ(flags & buttons, row.qtButtons);
        const win32::MotifHints hints = win32::motifHintsOf(row.style);
        EXPECT_EQ(hints[1], row.functions);
        EXPECT_EQ(hints[2], row.decorations);
        DestroyWindow(window);
    }
}

bool isClear(const QIcon& icon)
{
    const QImage image = icon.pixmap(16, 16).toImage().convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) != 0)
                return false;
    return !image.isNull();
}

TEST_F(WindowFrames, OnlyAWindowWhoseClassHasAnIconShowsOneInItsTitleBar)
{
    WNDCLASSA withIcon{};
    withIcon.lpfnWndProc = DefWindowProcA;
    withIcon.hInstance = instance();
    withIcon.hIcon = LoadIconA(nullptr, IDI_APPLICATION);
    withIcon.lpszClassName = "WithIcon";
    ASSERT_NE(RegisterClassA(&withIcon), 0);
    const HWND main = CreateWindowExA(0, "WithIcon", "Main", WS_CAPTION | WS_SYSMENU, 0, 0, 200, 200, nullptr,
                                      nullptr, instance(), nullptr);
    const HWND dialog = createTopLevel(WS_CAPTION | WS_SYSMENU, 100, 100, main);
    EXPECT_FALSE(isClear(win32::test::widgetOf(main)->windowIcon()));
    EXPECT_TRUE(isClear(win32::test::widgetOf(dialog)->windowIcon()));
}

TEST_F(WindowFrames, AnOwnedPopUpIsWithdrawnWhileItsOwnerIsMinimised)
{
    const HWND main = createTopLevel();
    ShowWindow(main, SW_SHOW);
    const HWND picture = createTopLevel(WS_POPUP | WS_DISABLED | WS_BORDER, 100, 100, main);
    ShowWindow(picture, SW_SHOWNA);
    const HWND hiddenBefore = createTopLevel(WS_POPUP | WS_BORDER, 100, 100, main);
    QWidget* owner = win32::test::widgetOf(main);
    m_received.clear();

    owner->showMinimized();
    EXPECT_FALSE(IsWindowVisible(picture));
    EXPECT_FALSE(win32::test::widgetOf(picture)->isVisible());
    owner->showNormal();
    EXPECT_TRUE(IsWindowVisible(picture));
    EXPECT_TRUE(win32::test::widgetOf(picture)->isVisible());
    EXPECT_FALSE(IsWindowVisible(hiddenBefore));

    std::vector<LPARAM> reasons;
    for (const Received& message : received(WM_SHOWWINDOW))
        if (message.window == picture)
            reasons.push_back(message.lParam);
    EXPECT_EQ(reasons, (std::vector<LPARAM>{SW_PARENTCLOSING, SW_PARENTOPENING}));
}

TEST_F(WindowFrames, AnOwnedPopUpHiddenByTheProgramWhileItsOwnerIsMinimisedStaysHidden)
{
    const HWND main = createTopLevel();
    ShowWindow(main, SW_SHOW);
    const HWND picture = createTopLevel(WS_POPUP | WS_DISABLED | WS_BORDER, 100, 100, main);
    ShowWindow(picture, SW_SHOWNA);
    QWidget* owner = win32::test::widgetOf(main);
    owner->showMinimized();
    ShowWindow(picture, SW_HIDE);
    owner->showNormal();
    EXPECT_FALSE(IsWindowVisible(picture));
    EXPECT_FALSE(win32::test::widgetOf(picture)->isVisible());
}

} // namespace
} // namespace layer_test

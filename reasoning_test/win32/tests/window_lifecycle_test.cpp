#include "layer_fixture.h"

#include <QWidget>

namespace layer_test {
namespace {

using WindowLifecycle = LayerTest;

TEST_F(WindowLifecycle, CreationSendsItsMessagesInOrder)
{
    const HWND window = createTopLevel();
    ASSERT_NE(window, nullptr);
    std::vector<UINT> order;
    for (const Received& entry : receivedBy(window))
        order.push_back(entry.message);
    const std::vector<UINT> expected{WM_NCCREATE, WM_CREATE, WM_SIZE, WM_MOVE};
    EXPECT_EQ(order, expected);
}

TEST_F(WindowLifecycle, CreateReturningMinusOneFailsTheCreation)
{
    onMessage(WM_CREATE, [](HWND, UINT, WPARAM, LPARAM) -> std::optional<LRESULT> { return -1; });
    EXPECT_EQ(createTopLevel(), nullptr);
    ASSERT_EQ(received(WM_DESTROY).size(), 1u);
    EXPECT_FALSE(IsWindow(received(WM_DESTROY).front().window));
    EXPECT_TRUE(win32::test::topLevelWindows().empty());
}

TEST_F(WindowLifecycle, DestroyTakesChildrenAndOwnedWindowsEachDestroyedOnce)
{
    const HWND main = createTopLevel();
    const HWND child = createChild(main, RecordingClass, "", WS_VISIBLE, 0, 0, 10, 10, 7);
    const HWND grandChild = createChild(child, "button", "b", WS_VISIBLE, 0, 0, 5, 5, 8);
    const HWND owned = createTopLevel(WS_POPUP | WS_BORDER, 50, 50, main);
    // A second request while the window goes is harmless.
    onMessage(WM_DESTROY, [main](HWND, UINT, WPARAM, LPARAM) -> std::optional<LRESULT> {
        DestroyWindow(main);
        return 0;
    });
    m_received.clear();
    ASSERT_TRUE(DestroyWindow(main));
    for (HWND window : {main, child, grandChild, owned})
        EXPECT_FALSE(IsWindow(window));
    std::vector<HWND> destroyed;
    for (const Received& entry : received(WM_DESTROY))
        destroyed.push_back(entry.window);
    // Owned windows first, then the window before its children.
    const std::vector<HWND> expected{owned, main, child};
    EXPECT_EQ(destroyed, expected);
}

TEST_F(WindowLifecycle, CloseByDefaultDestroysAndCanBeRefused)
{
    const HWND kept = createTopLevel();
    const HWND closed = createTopLevel();
    onMessage(WM_CLOSE, [kept](HWND window, UINT, WPARAM, LPARAM) -> std::optional<LRESULT> {
        if (window == kept)
            return 0;
        return std::nullopt;
    });
    SendMessageA(kept, WM_CLOSE, 0, 0);
    SendMessageA(closed, WM_CLOSE, 0, 0);
    EXPECT_TRUE(IsWindow(kept));
    EXPECT_FALSE(IsWindow(closed));
}

TEST_F(WindowLifecycle, RegisteringAClassTwiceFails)
{
    WNDCLASSA again{};
    again.lpfnWndProc = DefWindowProcA;
    again.hInstance = instance();
    again.lpszClassName = "layertestwindow";
    EXPECT_EQ(RegisterClassA(&again), 0);
    again.lpszClassName = "Another";
    EXPECT_NE(RegisterClassA(&again), 0);
}

TEST_F(WindowLifecycle, CloseBoxOfTheTitleBarReachesTheProcedureAsClose)
{
    const HWND window = createTopLevel();
    ShowWindow(window, SW_SHOW);
    onMessage(WM_CLOSE, [](HWND, UINT, WPARAM, LPARAM) -> std::optional<LRESULT> { return 0; });
    win32::test::widgetOf(window)->close();
    win32::test::runUntilIdle();
    EXPECT_EQ(received(WM_CLOSE).size(), 1u);
    EXPECT_TRUE(IsWindow(window));
}

TEST_F(WindowLifecycle, TheLayerCountsWhatItHoldsAndADestroyedWindowLeavesNothing)
{
    const win32::test::LayerCounts before = win32::test::layerCounts();
    const HWND main = createTopLevel();
    createChild(main, "button", "b", WS_VISIBLE, 0, 0, 5, 5, 8);
    SetTimer(main, 1, 1000, nullptr);
    const HFONT font = CreateFontA(20, 0, 0, 0, FW_BOLD, 0, 0, 0, 0, 0, 0, 0, 0, "MS Sans Serif");
    const win32::test::LayerCounts during = win32::test::layerCounts();
    EXPECT_EQ(during.windows, before.windows + 2);
    EXPECT_EQ(during.fonts, before.fonts + 1);
    EXPECT_GE(during.gdiObjects, before.gdiObjects + 1);
    EXPECT_EQ(during.timers, before.timers + 1);
    EXPECT_GT(during.qtWidgets, before.qtWidgets);

    DeleteObject(font);
    DestroyWindow(main);
    win32::test::runUntilIdle();
    EXPECT_EQ(win32::test::layerCounts(), before);
}

} // namespace
} // namespace layer_test

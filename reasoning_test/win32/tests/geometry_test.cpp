#include "layer_fixture.h"

#include "win32/metrics.h"

#include <QWidget>

namespace layer_test {
namespace {

using Geometry = LayerTest;

TEST_F(Geometry, MainWindowHasTheDocumentedClientRectangle)
{
    const HWND window = createTopLevel();
    RECT outer{};
    RECT client{};
    GetWindowRect(window, &outer);
    GetClientRect(window, &client);
    EXPECT_EQ(outer.left, win32::metrics::DefaultLeft);
    EXPECT_EQ(outer.top, win32::metrics::DefaultTop);
    EXPECT_EQ(outer.right - outer.left, 300);
    EXPECT_EQ(outer.bottom - outer.top, 460);
    EXPECT_EQ(client.right, 294);
    EXPECT_EQ(client.bottom, 416);
    // Qt shows the client area at that size, with the menu bar above it.
    EXPECT_EQ(win32::test::widgetOf(window)->size(), QSize(294, 435));
}

struct NonClientRow {
    const char* name;
    DWORD style;
    bool menu;
    int clientWidth;
    int clientHeight;
};

TEST_F(Geometry, ClientRectanglesFollowTheStyleAndTheMenu)
{
    const NonClientRow rows[] = {
        {"caption without menu", WS_CAPTION | WS_SYSMENU, false, 294, 435},
        {"caption with menu", WS_CAPTION | WS_SYSMENU, true, 294, 416},
        {"sizing border", WS_OVERLAPPEDWINDOW, false, 292, 433},
        {"popup with a border", WS_POPUP | WS_BORDER, false, 298, 458},
        {"bare popup", WS_POPUP, false, 300, 460},
    };
    for (const NonClientRow& row : rows) {
        SCOPED_TRACE(row.name);
        const HWND window = createTopLevel(row.style);
        if (!row.menu)
            SetMenu(window, nullptr);
        RECT client{};
        GetClientRect(window, &client);
        EXPECT_EQ(client.right, row.clientWidth);
        EXPECT_EQ(client.bottom, row.clientHeight);
        RECT adjusted{0, 0, row.clientWidth, row.clientHeight};
        AdjustWindowRect(&adjusted, row.style, row.menu);
        EXPECT_EQ(adjusted.right - adjusted.left, 300);
        EXPECT_EQ(adjusted.bottom - adjusted.top, 460);
    }
}

TEST_F(Geometry, ChildRectanglesAreInTheParentsClientArea)
{
    const HWND main = createTopLevel();
    const HWND child = createChild(main, "button", "OK", WS_VISIBLE | BS_PUSHBUTTON, 123, 303, 55, 30, 272);
    RECT rect{};
    GetWindowRect(child, &rect);
    POINT origin{0, 0};
    ClientToScreen(main, &origin);
    EXPECT_EQ(origin.x, 100 + 3);
    EXPECT_EQ(origin.y, 60 + 3 + 19 + 19);
    EXPECT_EQ(rect.left, origin.x + 123);
    EXPECT_EQ(rect.top, origin.y + 303);
    EXPECT_EQ(rect.right - rect.left, 55);
    EXPECT_EQ(win32::test::widgetOf(child)->geometry(), QRect(123, 303, 55, 30));
}

TEST_F(Geometry, MovingAWindowMovesItsWidgetAndTellsTheProcedure)
{
    const HWND window = createTopLevel(WS_POPUP | WS_BORDER, 245, 420);
    SetMenu(window, nullptr);
    m_received.clear();
    MoveWindow(window, 400, 80, 245, 420, TRUE);
    RECT rect{};
    GetWindowRect(window, &rect);
    EXPECT_EQ(rect.left, 400);
    EXPECT_EQ(rect.top, 80);
    EXPECT_EQ(win32::test::widgetOf(window)->geometry(), QRect(400, 80, 245, 420));
    ASSERT_EQ(received(WM_MOVE).size(), 1u);
    EXPECT_EQ(LOWORD(received(WM_MOVE).front().lParam), 401);
    EXPECT_EQ(HIWORD(received(WM_MOVE).front().lParam), 81);
    EXPECT_TRUE(received(WM_SIZE).empty());
}


TEST_F(Geometry, AMoveByTheWindowManagerReachesTheProcedure)
{
    const HWND window = createTopLevel();
    ShowWindow(window, SW_SHOW);
    m_received.clear();
    // The window manager places the Qt window; the frame it draws is the layer's 3 + 19 pixels.
    QWidget* surface = win32::test::widgetOf(window);
    surface->setGeometry(surface->geometry().translated(50, 30));
    win32::test::runUntilIdle();
    RECT rect{};
    GetWindowRect(window, &rect);
    EXPECT_EQ(rect.left, 150);
    EXPECT_EQ(rect.top, 90);
    EXPECT_EQ(rect.right - rect.left, 300);
    ASSERT_EQ(received(WM_MOVE).size(), 1u);
    EXPECT_EQ(LOWORD(received(WM_MOVE).front().lParam), 153);
    EXPECT_EQ(HIWORD(received(WM_MOVE).front().lParam), 90 + 3 + 19 + 19);
}

} // namespace
} // namespace layer_test

#include "layer_fixture.h"
#include "ansi.h"

#include <chrono>

using win32::test::operator""_ansi;

namespace layer_test {
namespace {

using namespace std::chrono_literals;

using Timers = LayerTest;

TEST_F(Timers, ThirtyMinutesDeliverAllHundredTwentyTicksEachAtItsMoment)
{
    const HWND window = createTopLevel();
    std::vector<std::chrono::milliseconds> at;
    onMessage(WM_TIMER, [&](HWND, UINT, WPARAM, LPARAM) -> std::optional<LRESULT> {
        at.push_back(win32::test::now());
        return 0;
    });
    ASSERT_EQ(SetTimer(window, 1, 15000, nullptr), 1u);
    win32::test::advance(30min);
    ASSERT_EQ(at.size(), 120u);
    for (std::size_t i = 0; i < at.size(); ++i)
        EXPECT_EQ(at[i], std::chrono::milliseconds(15000 * static_cast<long>(i + 1)));
    for (const Received& tick : received(WM_TIMER))
        EXPECT_EQ(tick.wParam, 1u);
}

TEST_F(Timers, KillTimerInsideATickStopsIt)
{
    const HWND window = createTopLevel();
    int ticks = 0;
    onMessage(WM_TIMER, [&](HWND hwnd, UINT, WPARAM id, LPARAM) -> std::optional<LRESULT> {
        if (++ticks == 3) {
            EXPECT_TRUE(KillTimer(hwnd, id));
        }
        return 0;
    });
    SetTimer(window, 1, 1000, nullptr);
    win32::test::advance(1min);
    EXPECT_EQ(ticks, 3);
    EXPECT_FALSE(KillTimer(window, 1));
}

TEST_F(Timers, ATimerKeepsTickingInsideAMessageBoxOpenedFromATick)
{
    const HWND window = createTopLevel();
    std::vector<int> ticksDuringBox;
    int ticks = 0;
    bool boxOpen = false;
    onMessage(WM_TIMER, [&](HWND hwnd, UINT, WPARAM, LPARAM) -> std::optional<LRESULT> {
        ++ticks;
        if (boxOpen) {
            ticksDuringBox.push_back(ticks);
        } else if (ticks == 2) {
            boxOpen = true;
            MessageBoxA(hwnd, u8"Время"_ansi, "", MB_OK | MB_ICONERROR);
            boxOpen = false;
        }
        return 0;
    });
    win32::test::setResponder([](const win32::test::Box&) {
        win32::test::advance(45s);
        return IDOK;
    });
    SetTimer(window, 1, 15000, nullptr);
    win32::test::advance(30s);
    const std::vector<int> expected{3, 4, 5};
    EXPECT_EQ(ticksDuringBox, expected);
    EXPECT_EQ(win32::test::now(), 75s);
    EXPECT_EQ(ticks, 5);
}

TEST_F(Timers, SettingATimerAgainReplacesIt)
{
    const HWND window = createTopLevel();
    SetTimer(window, 1, 1000, nullptr);
    SetTimer(window, 1, 5000, nullptr);
    win32::test::advance(10s);
    EXPECT_EQ(received(WM_TIMER).size(), 2u);
}

// As on the platform, a shorter interval is taken as ten milliseconds; zero would tick
// without end.
TEST_F(Timers, AnIntervalIsAtLeastTenMilliseconds)
{
    const HWND window = createTopLevel();
    SetTimer(window, 1, 0, nullptr);
    win32::test::advance(100ms);
    EXPECT_EQ(received(WM_TIMER).size(), 10u);
}

TEST_F(Timers, SetTimerFailsWhenNoTimersAreLeft)
{
    const HWND window = createTopLevel();
    win32::test::setTimersAvailable(false);
    EXPECT_EQ(SetTimer(window, 1, 15000, nullptr), 0u);
    win32::test::setTimersAvailable(true);
    EXPECT_NE(SetTimer(window, 1, 15000, nullptr), 0u);
}

// The window's procedure is gone with the window, but a timer procedure is not: only the
// timer's own end keeps it from being called.
TEST_F(Timers, ATimerOfADestroyedWindowIsGone)
{
    static int procCalls;
    procCalls = 0;
    const HWND window = createTopLevel();
    SetTimer(window, 1, 1000, nullptr);
    SetTimer(window, 2, 1000, [](HWND, UINT, UINT_PTR, DWORD) { ++procCalls; });
    DestroyWindow(window);
    m_received.clear();
    win32::test::advance(10s);
    EXPECT_TRUE(received(WM_TIMER).empty());
    EXPECT_EQ(procCalls, 0);
    EXPECT_EQ(win32::test::layerCounts().timers, 0u);
}

} // namespace
} // namespace layer_test

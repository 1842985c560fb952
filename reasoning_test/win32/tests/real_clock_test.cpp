// The clock the programs run on: outside a test session time is real, and the event loop
// must wake by itself when a timer falls due.

#include "win32/test_support.h"
#include "win32/user32.h"

#include <QObject>
#include <QTimer>

#include <gtest/gtest.h>

#include <chrono>

namespace {

using namespace std::chrono_literals;

TEST(RealClock, ATimersTicksArriveThroughGetMessage)
{
    win32::test::ensureApplication();
    // Should the ticks never come, a timer of Qt's own ends the loop instead of letting it
    // wait for ever; it is far beyond what three ticks take on a loaded machine.
    QTimer bound;
    bound.setSingleShot(true);
    QObject::connect(&bound, &QTimer::timeout, [] { PostQuitMessage(1); });
    bound.start(10s);
    const auto start = std::chrono::steady_clock::now();
    const UINT_PTR timer = SetTimer(nullptr, 0, 50, nullptr);
    ASSERT_NE(timer, 0u);
    int ticks = 0;
    MSG msg{};
    while (ticks < 3 && GetMessageA(&msg, nullptr, 0, 0))
        if (msg.message == WM_TIMER && msg.wParam == timer)
            ++ticks;
    const auto elapsed = std::chrono::steady_clock::now() - start;
    KillTimer(nullptr, timer);
    EXPECT_EQ(ticks, 3) << "the loop was not woken for the timer";
    EXPECT_GE(elapsed, 100ms) << "three ticks of a 50 ms timer came too soon";
}

} // namespace

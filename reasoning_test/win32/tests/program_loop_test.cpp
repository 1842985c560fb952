#include "layer_fixture.h"

namespace layer_test {
namespace {

using ProgramLoop = LayerTest;

TEST_F(ProgramLoop, StepsRunWhenTheLoopIsIdleAndTimePassesThroughIt)
{
    const HWND main = createTopLevel();
    std::vector<int> ticksSeenBySteps;
    const int code = runProgramLoop(main, nullptr,
                                    {[main] { SetTimer(main, 1, 15000, nullptr); },
                                     [] { win32::test::advance(std::chrono::minutes(1)); },
                                     [&] { ticksSeenBySteps.push_back(static_cast<int>(received(WM_TIMER).size())); },
                                     [] { PostQuitMessage(7); }});
    EXPECT_EQ(code, 7);
    EXPECT_EQ(ticksSeenBySteps, std::vector<int>{4});
}

TEST_F(ProgramLoop, ALoopWithNothingLeftToDoEndsAsStalled)
{
    MSG msg{};
    while (GetMessageA(&msg, nullptr, 0, 0))
        DispatchMessageA(&msg);
    EXPECT_TRUE(win32::test::stalled());
}

TEST_F(ProgramLoop, PostedMessagesKeepTheirOrderAndQuitComesAfterThem)
{
    const HWND main = createTopLevel();
    PostMessageA(main, WM_COMMAND, 1, 0);
    PostQuitMessage(3);
    PostMessageA(main, WM_COMMAND, 2, 0);
    MSG msg{};
    while (GetMessageA(&msg, nullptr, 0, 0))
        DispatchMessageA(&msg);
    EXPECT_EQ(msg.wParam, 3u);
    EXPECT_EQ(commands(main), (std::vector<int>{1, 2}));
    EXPECT_FALSE(PostMessageA(reinterpret_cast<HWND>(0x1234), WM_NULL, 0, 0));
}

} // namespace
} // namespace layer_test

#include "layer_fixture.h"

#include <QProgressBar>

namespace layer_test {
namespace {

using ProgressBars = LayerTest;

TEST_F(ProgressBars, TheClassExistsOnlyAfterInitCommonControls)
{
    const HWND main = createTopLevel();
    EXPECT_EQ(createChild(main, PROGRESS_CLASSA, "Progress", WS_VISIBLE | WS_BORDER, 0, 391, 294, 25, 0), nullptr);
    InitCommonControls();
    EXPECT_NE(createChild(main, PROGRESS_CLASSA, "Progress", WS_VISIBLE | WS_BORDER, 0, 391, 294, 25, 0), nullptr);
}

TEST_F(ProgressBars, SteppingWithinTheRange)
{
    InitCommonControls();
    const HWND main = createTopLevel();
    const HWND bar = createChild(main, "msctls_progress32", "Progress", 0x50800000 & ~WS_CHILD, 0, 391, 294, 25, 0);
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(SendMessageA(bar, PBM_SETRANGE, 0, 0x00780000), MAKELONG(0, 100));
    EXPECT_EQ(SendMessageA(bar, PBM_SETSTEP, 1, 0), 10);
    EXPECT_EQ(SendMessageA(bar, PBM_GETPOS, 0, 0), 0);
    for (int tick = 1; tick <= 120; ++tick) {
        EXPECT_EQ(SendMessageA(bar, PBM_STEPIT, 0, 0), tick - 1);
        EXPECT_EQ(SendMessageA(bar, PBM_GETPOS, 0, 0), tick);
    }
    const auto* widget = qobject_cast<QProgressBar*>(win32::test::widgetOf(bar));
    EXPECT_EQ(widget->maximum(), 120);
    EXPECT_EQ(widget->value(), 120);
    EXPECT_EQ(SendMessageA(bar, PBM_SETPOS, 500, 0), 120);
    EXPECT_EQ(SendMessageA(bar, PBM_GETPOS, 0, 0), 120);
    EXPECT_EQ(SendMessageA(bar, PBM_SETRANGE, 0, MAKELPARAM(0, 50)), MAKELONG(0, 120));
    EXPECT_EQ(SendMessageA(bar, PBM_GETPOS, 0, 0), 50);
}

} // namespace
} // namespace layer_test

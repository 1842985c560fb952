#include "program_run.h"

#include "resources/resource_ids.h"

using namespace win32::test;

namespace {

class FailureTest : public ProgramTest {};

const win32::ResourceModule& withoutAccelerators()
{
    static win32::ResourceModule module = [] {
        win32::ResourceModule copy = programResourceModule();
        copy.accelerators = {};
        return copy;
    }();
    return module;
}

void expectWarning(const Box& box, const char* text)
{
    EXPECT_EQ(box.kind, BoxKind::MessageBox);
    EXPECT_EQ(box.text, text);
    EXPECT_EQ(box.caption, "Warning");
    EXPECT_EQ(box.icon, MB_ICONERROR);
    EXPECT_EQ(box.buttons, MB_OK);
}

TEST_F(FailureTest, WithoutTheAcceleratorsTheProgramWarnsAndShowsNoWindow)
{
    setResponder(replies({IDOK}));
    EXPECT_EQ(run({}, withoutAccelerators()), 0);
    ASSERT_EQ(boxesShown().size(), 1u);
    expectWarning(boxesShown()[0], "No Acceleraotrs Loaded");
    EXPECT_TRUE(topLevelWindows().empty());
}

TEST_F(FailureTest, WithoutATimerTheProgramWarnsAndEnds)
{
    setTimersAvailable(false);
    setResponder(replies({IDOK}));
    EXPECT_EQ(run({startByMenu()}), 0);
    EXPECT_FALSE(stalled());
    ASSERT_EQ(boxesShown().size(), 1u);
    expectWarning(boxesShown()[0], "No Timers Available");
    EXPECT_TRUE(topLevelWindows().empty());
}

} // namespace

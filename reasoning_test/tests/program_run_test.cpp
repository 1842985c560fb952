#include "program_run.h"

#include <gtest/gtest-spi.h>

namespace {

class ProgramRunTest : public ProgramTest {};

// A program that ends before the last step never makes the checks that follow; the test
// must not pass as if it had.
TEST_F(ProgramRunTest, AStepLeftUnrunFailsTheTest)
{
    bool checkRan = false;
    ::testing::TestPartResultArray failures;
    {
        const ::testing::ScopedFakeTestPartResultReporter reporter(
            ::testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &failures);
        run({startByMenu(), [] { DestroyWindow(vantrelWindow()); }, check([&] { checkRan = true; })});
    }
    EXPECT_FALSE(checkRan);
    ASSERT_EQ(failures.size(), 1);
    EXPECT_NE(std::string(failures.GetTestPartResult(0).message()).find("before all its steps ran"), std::string::npos)
        << failures.GetTestPartResult(0).message();
}

} // namespace

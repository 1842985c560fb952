#include "test_state.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(TestStateTest, StartsWithNoTestAndNothingAnswered)
{
    const TestState state;
    EXPECT_EQ(state.currentTask, 1);
    for (int n = 1; n <= TaskCount; ++n)
        EXPECT_FALSE(state.answered[static_cast<std::size_t>(n)]) << "task " << n;
    EXPECT_EQ(state.answeredCount, 0);
    EXPECT_EQ(state.correctCount, 0);
    EXPECT_EQ(state.displayMode, ModePicture);
    EXPECT_FALSE(state.testRunning);
    EXPECT_TRUE(state.resultHidden);
}

TEST(TestStateTest, ScoreDropsTheHalfOfAnOddSum)
{
    struct Row {
        int correct;
        int score;
    };
    const Row rows[] = {{0, 72}, {1, 75}, {2, 77}, {3, 80}, {20, 122}, {39, 170}, {40, 172}};
    for (const Row& row : rows) {
        SCOPED_TRACE("correct answers " + std::to_string(row.correct));
        EXPECT_EQ(computeScore(row.correct), row.score);
    }
}

} // namespace

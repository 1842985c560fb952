#include "program_run.h"

#include "resources/resource_ids.h"
#include "task_bank.h"

#include <set>

#include <ostream>

using namespace win32::test;

namespace {

class NavigationTest : public ProgramTest {};

// From task 1: over to task 2, then OK on every task from 2 to 40 with nothing entered.
Steps leaveOnlyTaskOne()
{
    return Steps{startByMenu(), press(IDC_NEXT)} + repeated(TaskCount - 1, {press(IDC_OK)});
}

TEST_F(NavigationTest, OkOnTaskFortyWithTaskOneUnansweredLeadsToTaskOne)
{
    run(leaveOnlyTaskOne() + Steps{check([] { EXPECT_EQ(title(), taskTitle(1, 1)); })});
}

struct BackFromOne {
    const char* name;
    Steps answering;
    int expected;
};

void PrintTo(const BackFromOne& row, std::ostream* out) { *out << row.name; }

class BackFromTaskOneTest : public ProgramTest, public ::testing::WithParamInterface<BackFromOne> {};

TEST_P(BackFromTaskOneTest, LeadsToTheHighestUnansweredTask)
{
    const BackFromOne& row = GetParam();
    run(Steps{startByMenu()} + row.answering +
        Steps{check([] { ASSERT_EQ(shownTask(), 1); }), press(IDC_PREV),
              check([&] { EXPECT_EQ(shownTask(), row.expected); })});
}

// Each row reaches task 1 again by answering the tasks just below 40 and wrapping round.
INSTANTIATE_TEST_SUITE_P(
    Answered, BackFromTaskOneTest,
    ::testing::Values(BackFromOne{"NoneAnsweredLeadsTo40", {}, 40},
                      BackFromOne{"FortyAnsweredLeadsTo39", {press(IDC_PREV), press(IDC_OK)}, 39},
                      BackFromOne{"ThirtyEightToFortyAnsweredLeadTo37",
                                  Steps{press(IDC_PREV), press(IDC_PREV), press(IDC_PREV)} +
                                      repeated(3, {press(IDC_OK)}),
                                  37}),
    [](const auto& info) { return std::string(info.param.name); });

class OnlyTaskOneLeftTest : public ProgramTest, public ::testing::WithParamInterface<int> {};

TEST_P(OnlyTaskOneLeftTest, EitherArrowRebuildsItBlank)
{
    HWND before = nullptr;
    run(leaveOnlyTaskOne() + Steps{choose(3), check([&] {
                                       ASSERT_TRUE(checked(IDC_CHOICE1 + 2));
                                       before = control(IDC_CHOICE1 + 2);
                                   }),
                                   press(GetParam()), check([&] {
                                       EXPECT_EQ(title(), taskTitle(1, 1));
                                       EXPECT_NE(control(IDC_CHOICE1 + 2), nullptr);
                                       EXPECT_NE(control(IDC_CHOICE1 + 2), before);
                                       for (int id = IDC_CHOICE1; id < IDC_CHOICE1 + 6; ++id)
                                           EXPECT_FALSE(checked(id)) << id;
                                   })});
}

INSTANTIATE_TEST_SUITE_P(Arrows, OnlyTaskOneLeftTest, ::testing::Values(IDC_NEXT, IDC_PREV),
                         [](const auto& info) { return info.param == IDC_NEXT ? "Next" : "Previous"; });

TEST_F(NavigationTest, LeavingByAnArrowRecordsNothing)
{
    run({startByMenu(), enterAnswer(true), press(IDC_NEXT), check([] { EXPECT_EQ(title(), taskTitle(2, 40)); }),
         press(IDC_PREV), check([] {
             EXPECT_EQ(title(), taskTitle(1, 40));
             for (int id = IDC_CHOICE1; id < IDC_CHOICE1 + 6; ++id)
                 EXPECT_FALSE(checked(id)) << id;
         })});
}

TEST_F(NavigationTest, ASubmittedTaskNeverComesBack)
{
    std::set<int> shown;
    Step note = [&] { shown.insert(shownTask()); };
    run(Steps{startByMenu(), press(IDC_OK)} + repeated(TaskCount, {press(IDC_PREV), note}) +
        repeated(TaskCount, {press(IDC_NEXT), note}));
    EXPECT_EQ(shown.count(1), 0u);
    EXPECT_EQ(shown.size(), static_cast<std::size_t>(TaskCount - 1));
}

} // namespace

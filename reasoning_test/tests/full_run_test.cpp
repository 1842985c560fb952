#include "program_run.h"

#include "resources/resource_ids.h"
#include "task_bank.h"

#include <ostream>
#include <string>

using namespace std::chrono_literals;
using namespace win32::test;

namespace {

struct StartWay {
    const char* name;
    Step start;
};

void PrintTo(const StartWay& row, std::ostream* out) { *out << row.name; }

class StartingTest : public ProgramTest, public ::testing::WithParamInterface<StartWay> {};

TEST_P(StartingTest, ShowsTaskOneWithAFreshClockAndTheMainMenuItem)
{
    run({GetParam().start, check([] {
             EXPECT_EQ(title(), taskTitle(1, 40));
             EXPECT_EQ(barPosition(), 0);
             EXPECT_EQ(menuText(IDM_MAINMENU), "Главное Меню");
             EXPECT_EQ(menuText(IDM_STARTTEST), "<none>");
             EXPECT_EQ(control(IDM_STARTTEST), nullptr);
             EXPECT_NE(control(IDC_CHOICE1 + 5), nullptr);
             EXPECT_NE(shownPictureWindow(), nullptr);
         })});
    EXPECT_TRUE(boxesShown().empty());
}

INSTANTIATE_TEST_SUITE_P(BothWays, StartingTest,
                         ::testing::Values(StartWay{"ByThePicture", startByPicture()},
                                           StartWay{"ByTheMenuItem", startByMenu()}),
                         [](const auto& info) { return std::string(info.param.name); });

struct FullRun {
    const char* name;
    bool (*rightOn)(int task);
    const char* score;
};

void PrintTo(const FullRun& row, std::ostream* out) { *out << row.name; }

class FullRunTest : public ProgramTest, public ::testing::WithParamInterface<FullRun> {};

// The fortieth OK ends the run at once: the result is painted, the title is the program's
// again, and thirty more minutes bring no time-out, because the timer is stopped.
TEST_P(FullRunTest, EndsAtTheFortiethAnswerWithItsScore)
{
    const FullRun& row = GetParam();
    run(Steps{startByMenu()} + answerAll(row.rightOn) +
        Steps{check([&] {
                  EXPECT_EQ(title(), "Vantrel");
                  EXPECT_EQ(paintedScore(), row.score);
                  EXPECT_EQ(barPosition(), -1);
                  EXPECT_EQ(control(IDC_OK), nullptr);
                  EXPECT_EQ(menuText(IDM_MAINMENU), "Главное Меню");
                  EXPECT_EQ(layerCounts().timers, 0u);
              }),
              wait(std::chrono::minutes(30)), check([] { EXPECT_TRUE(boxesShown().empty()); })});
    EXPECT_TRUE(stalled());
}

class MendedAnswersTest : public ProgramTest {};

// Each typed answer of more than one letter is entered with a stray first character that
// Home and Delete take away again (a one-letter field has no room for it): the score counts
// what the field shows, so all forty are right.
TEST_F(MendedAnswersTest, ATypedAnswerMendedWithDeleteCountsAsTheFieldShowsIt)
{
    Steps steps{startByMenu()};
    for (int k = 0; k < TaskCount; ++k) {
        steps.push_back([] {
            const int task = shownTask();
            if (taskEntry(task).answerMode != AnswerTyped || answerKey(task).size() < 2) {
                enterAnswer(true)();
                return;
            }
            click(control(IDC_ANSWER));
            // Built by appending: GCC 12 at -O3 warns (-Wrestrict) on "literal" + string.
            std::string typed = "3";
            typed += answerKey(task);
            typeText(typed.c_str());
            pressKey(VK_HOME);
            pressKey(VK_DELETE);
        });

        steps.push_back(press(IDC_OK));
    }
    run(steps + Steps{check([] { EXPECT_EQ(paintedScore(), "172"); })});
}

INSTANTIATE_TEST_SUITE_P(
    Scores, FullRunTest,
    ::testing::Values(FullRun{"AllFortyRightGive172", [](int) { return true; }, "172"},
                      FullRun{"AllFortyWrongGive72", [](int) { return false; }, "72"},
                      FullRun{"TwentyRightGive122", [](int task) { return task % 2 == 1; }, "122"}),
    [](const auto& info) { return std::string(info.param.name); });

// A run left for the main menu counts for nothing in the next: it starts at task 1 with
// forty to go, a fresh clock and no right answers, and its timer is the only one.
TEST_F(FullRunTest, ARunAfterTheMainMenuStartsAfresh)
{
    setResponder(replies({IDOK}));
    run(Steps{startByMenu()} + repeated(3, {enterAnswer(true), press(IDC_OK)}) +
        Steps{wait(60s), [] { chooseMenuItem(vantrelWindow(), IDM_MAINMENU); }, check([] {
                  EXPECT_NE(control(IDM_STARTTEST), nullptr);
                  EXPECT_EQ(layerCounts().timers, 0u);
              }),
              startByMenu(), check([] {
                  EXPECT_EQ(title(), taskTitle(1, 40));
                  EXPECT_EQ(barPosition(), 0);
                  EXPECT_EQ(layerCounts().timers, 1u);
              })} +
        answerAll([](int) { return false; }) + Steps{check([] { EXPECT_EQ(paintedScore(), "72"); })});
    EXPECT_EQ(boxesShown().size(), 1u);
}

} // namespace

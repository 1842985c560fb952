#include "program_run.h"

#include "resources/resource_ids.h"
#include "task_bank.h"
#include "test_controller.h"

#include <algorithm>
#include <optional>
#include <ostream>

using namespace std::chrono_literals;
using namespace win32::test;

namespace {

class TimeTest : public ProgramTest {};

// Three right answers, then the clock runs out: only those three are scored.
TEST_F(TimeTest, TheHundredTwentiethTickEndsTheRunScoringWhatWasSubmitted)
{
    setResponder(replies({IDOK}));
    Steps answerThree = repeated(3, {enterAnswer(true), press(IDC_OK)});
    run(Steps{startByMenu()} + answerThree +
        Steps{wait(TickLimit * 15s - 15s), check([] {
                  EXPECT_TRUE(boxesShown().empty());
                  EXPECT_EQ(barPosition(), TickLimit - 1);
                  EXPECT_EQ(title(), taskTitle(4, 37));
              }),
              wait(15s), check([] {
                  ASSERT_EQ(boxesShown().size(), 1u);
                  const Box& box = boxesShown()[0];
                  EXPECT_EQ(box.text, TimeOutMessage);
                  EXPECT_EQ(box.caption, "");
                  EXPECT_EQ(box.icon, MB_ICONERROR);
                  EXPECT_EQ(box.buttons, MB_OK);
                  EXPECT_EQ(box.owner, vantrelWindow());
                  EXPECT_EQ(title(), "Vantrel");
                  EXPECT_EQ(paintedScore(), "80");
              }),
              wait(30min)});
    EXPECT_EQ(boxesShown().size(), 1u);
}

// The clock stops before the time-out message shows: time that passes under it moves the
// full bar no further and brings no second message.
TEST_F(TimeTest, TheClockStopsWhileTheTimeOutMessageIsOpen)
{
    int barUnderTheMessage = -1;
    setResponder([&](const Box&) {
        advance(1min);
        barUnderTheMessage = barPosition();
        return IDOK;
    });
    run({startByMenu(), wait(TickLimit * 15s), check([&] {
             ASSERT_EQ(boxesShown().size(), 1u);
             EXPECT_EQ(boxesShown()[0].text, TimeOutMessage);
             EXPECT_EQ(barUnderTheMessage, TickLimit);
             EXPECT_EQ(title(), "Vantrel");
         })});
}

struct OpenBox {
    const char* name;
    Step open;
};

void PrintTo(const OpenBox& row, std::ostream* out) { *out << row.name; }

class TicksDuringBoxTest : public ProgramTest, public ::testing::WithParamInterface<OpenBox> {};

TEST_P(TicksDuringBoxTest, TheClockRunsOnWhileItIsOpen)
{
    setResponder([](const Box&) {
        advance(30s);
        return PressEscape;
    });
    run({startByMenu(), GetParam().open, check([] {
             ASSERT_EQ(boxesShown().size(), 1u);
             EXPECT_EQ(barPosition(), 2);
             EXPECT_EQ(title(), taskTitle(1, 40));
         }),
         wait(15s), check([] { EXPECT_EQ(barPosition(), 3); })});
}

INSTANTIATE_TEST_SUITE_P(
    Boxes, TicksDuringBoxTest,
    ::testing::Values(OpenBox{"HelpByF1", [] { pressKey(VK_F1); }},
                      OpenBox{"AboutAuthor", [] { chooseMenuItem(vantrelWindow(), IDM_ABOUTAUTHOR); }},
                      OpenBox{"AboutProgram", [] { chooseMenuItem(vantrelWindow(), IDM_ABOUTPROGRAM); }},
                      OpenBox{"ExitQuestion", [] { pressKey('X', Alt); }},
                      OpenBox{"MainMenuQuestion", [] { chooseMenuItem(vantrelWindow(), IDM_MAINMENU); }}),
    [](const auto& info) { return std::string(info.param.name); });

class TimeOutDuringBoxTest : public ProgramTest, public ::testing::WithParamInterface<OpenBox> {};

// The thirty minutes end while a dialog or a question is open: the time-out message comes
// on top of it and the run ends. Its end leaves the main window inactive under what is
// still open, so that a real Esc closes that at once, and the result screen stays.
TEST_P(TimeOutDuringBoxTest, TheTimeOutComesOnTopAndTheResultStays)
{
    int idle = 0;
    std::optional<ActivationLog> activations;
    std::vector<HWND> activated;
    setResponder([&](const Box& box) {
        if (box.text == TimeOutMessage)
            return IDOK;
        switch (++idle) {
        case 1:
            activations.emplace();
            advance(30min);
            return KeepOpen;
        case 2:
            activated = activations->activated();
            return PressEscape;
        default:
            return CloseBox; // Esc did not close it
        }
    });
    run({startByMenu(), GetParam().open, repaint(), check([&] {
             ASSERT_EQ(boxesShown().size(), 2u);
             EXPECT_EQ(boxesShown()[1].text, TimeOutMessage);
             EXPECT_EQ(boxesShown()[1].owner, vantrelWindow());
             EXPECT_EQ(std::count(activated.begin(), activated.end(), vantrelWindow()), 0)
                 << "the main window was activated under the open box";
             EXPECT_EQ(idle, 2) << "Esc left the box under the time-out open";
             EXPECT_EQ(unansweredBoxes(), 0);
             EXPECT_EQ(title(), "Vantrel");
             EXPECT_EQ(barPosition(), -1);
             EXPECT_EQ(paintedScore(), "72");
         })});
}

INSTANTIATE_TEST_SUITE_P(
    Boxes, TimeOutDuringBoxTest,
    ::testing::Values(OpenBox{"HelpByF1", [] { pressKey(VK_F1); }},
                      OpenBox{"AboutAuthor", [] { chooseMenuItem(vantrelWindow(), IDM_ABOUTAUTHOR); }},
                      OpenBox{"AboutProgram", [] { chooseMenuItem(vantrelWindow(), IDM_ABOUTPROGRAM); }},
                      OpenBox{"ExitQuestion", [] { pressKey('X', Alt); }}),
    [](const auto& info) { return std::string(info.param.name); });

struct LateAnswer {
    const char* name;
    int answer;
    bool startScreen;
};

void PrintTo(const LateAnswer& row, std::ostream* out) { *out << row.name; }

class TimeOutDuringMainMenuQuestionTest : public ProgramTest, public ::testing::WithParamInterface<LateAnswer> {};

// The time runs out while the question is open: the time-out comes first and ends the run,
// then the answer to the question still counts.
TEST_P(TimeOutDuringMainMenuQuestionTest, TheAnswerDecidesBetweenStartAndResult)
{
    const LateAnswer& row = GetParam();
    setResponder([&](const Box& box) {
        if (box.text == MainMenuQuestion)
            advance(30min);
        return box.text == TimeOutMessage ? IDOK : row.answer;
    });
    run({startByMenu(), [] { chooseMenuItem(vantrelWindow(), IDM_MAINMENU); }, repaint(), check([&] {
             ASSERT_EQ(boxesShown().size(), 2u);
             EXPECT_EQ(boxesShown()[1].text, TimeOutMessage);
             EXPECT_EQ(title(), "Vantrel");
             EXPECT_EQ(barPosition(), -1);
             EXPECT_EQ(control(IDM_STARTTEST) != nullptr, row.startScreen);
             EXPECT_EQ(menuText(IDM_STARTTEST), row.startScreen ? "Начать Тест" : "<none>");
             EXPECT_EQ(paintedScore(), row.startScreen ? "" : "72");
         })});
}

INSTANTIATE_TEST_SUITE_P(Answers, TimeOutDuringMainMenuQuestionTest,
                         ::testing::Values(LateAnswer{"OkBringsBackTheStartScreen", IDOK, true},
                                           LateAnswer{"CancelKeepsTheResult", IDCANCEL, false}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace

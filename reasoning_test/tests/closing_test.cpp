#include "program_run.h"

#include "resources/resource_ids.h"

#include <ostream>

using namespace std::chrono_literals;
using namespace win32::test;

namespace {

struct CloseWay {
    const char* name;
    Step close;
};

const CloseWay ByCloseBox{"CloseBox", closeMainWindow()};
const CloseWay ByAltX{"AltX", [] { pressKey('X', Alt); }};

struct QuietClose {
    const char* name;
    Steps reachScreen;
    CloseWay way;
};

void PrintTo(const QuietClose& row, std::ostream* out) { *out << row.name; }

class QuietCloseTest : public ProgramTest, public ::testing::WithParamInterface<QuietClose> {};

TEST_P(QuietCloseTest, EndsTheProgramAtOnce)
{
    const QuietClose& row = GetParam();
    setResponder(replies({IDOK}));
    std::size_t boxesBefore = 0;
    int exitCode = run(row.reachScreen + Steps{[&] { boxesBefore = boxesShown().size(); }, row.way.close});
    EXPECT_EQ(exitCode, 0);
    EXPECT_FALSE(stalled());
    EXPECT_EQ(boxesShown().size(), boxesBefore);
    EXPECT_EQ(vantrelWindow(), nullptr);
}

const Steps AtStart{};
const Steps AtResult{startByMenu(), wait(30min)};

INSTANTIATE_TEST_SUITE_P(Screens, QuietCloseTest,
                         ::testing::Values(QuietClose{"StartByCloseBox", AtStart, ByCloseBox},
                                           QuietClose{"StartByAltX", AtStart, ByAltX},
                                           QuietClose{"ResultByCloseBox", AtResult, ByCloseBox},
                                           QuietClose{"ResultByAltX", AtResult, ByAltX}),
                         [](const auto& info) { return std::string(info.param.name); });

struct Question {
    const char* name;
    CloseWay way;
    int answer;
};

void PrintTo(const Question& row, std::ostream* out) { *out << row.name; }

class CloseDuringRunTest : public ProgramTest, public ::testing::WithParamInterface<Question> {};

// Two ticks pass while the question is open; only OK ends the program.
TEST_P(CloseDuringRunTest, AsksAndOnlyOkLeaves)
{
    const Question& row = GetParam();
    setResponder([&](const Box& box) {
        EXPECT_EQ(box.kind, BoxKind::MessageBox);
        EXPECT_EQ(box.text, ExitQuestion);
        EXPECT_EQ(box.caption, "");
        EXPECT_EQ(box.owner, vantrelWindow());
        EXPECT_EQ(box.icon, MB_ICONWARNING);
        EXPECT_EQ(box.buttons, MB_OKCANCEL);
        EXPECT_EQ(box.defaultButton, IDCANCEL);
        advance(30s);
        return row.answer;
    });
    Steps steps{startByMenu(), choose(2), row.way.close};
    // The program that stays goes on with its run; the one that leaves has no step left.
    if (row.answer != IDOK)
        steps = steps + Steps{check([] {
                                  EXPECT_EQ(title(), taskTitle(1, 40));
                                  EXPECT_TRUE(checked(IDC_CHOICE1 + 1));
                                  EXPECT_EQ(barPosition(), 2);
                              }),
                              wait(15s), check([] { EXPECT_EQ(barPosition(), 3); })};
    int exitCode = run(steps);
    EXPECT_EQ(exitCode, 0);
    EXPECT_EQ(boxesShown().size(), 1u);
    EXPECT_EQ(unansweredBoxes(), 0);
    EXPECT_EQ(stalled(), row.answer != IDOK);
    EXPECT_EQ(vantrelWindow() == nullptr, row.answer == IDOK);
}

INSTANTIATE_TEST_SUITE_P(Answers, CloseDuringRunTest,
                         ::testing::Values(Question{"CloseBoxCancel", ByCloseBox, IDCANCEL},
                                           Question{"CloseBoxEscape", ByCloseBox, PressEscape},
                                           Question{"CloseBoxClosed", ByCloseBox, CloseBox},
                                           Question{"CloseBoxOk", ByCloseBox, IDOK},
                                           Question{"AltXCancel", ByAltX, IDCANCEL},
                                           Question{"AltXEscape", ByAltX, PressEscape},
                                           Question{"AltXClosed", ByAltX, CloseBox},
                                           Question{"AltXOk", ByAltX, IDOK}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace

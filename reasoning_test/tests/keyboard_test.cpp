#include "program_run.h"

#include "resources/resource_ids.h"
#include "task_bank.h"
#include "test_controller.h"

#include <ostream>

using namespace std::chrono_literals;
using namespace win32::test;

namespace {

class KeyboardTest : public ProgramTest {};

Step key(int virtualKey, unsigned modifiers = NoModifier)
{
    return [=] { pressKey(virtualKey, modifiers); };
}

struct HelpScreen {
    const char* name;
    Steps reach;
};

void PrintTo(const HelpScreen& row, std::ostream* out) { *out << row.name; }

class HelpKeyTest : public ProgramTest, public ::testing::WithParamInterface<HelpScreen> {};

TEST_P(HelpKeyTest, F1OpensTheHelpWithItsTextReadOnly)
{
    std::string shownText;
    DWORD fieldStyle = 0;
    setResponder([&](const Box& box) {
        if (box.text == TimeOutMessage)
            return IDOK;
        HWND field = GetDlgItem(box.window, IDC_HELPTEXT);
        shownText = windowText(field);
        fieldStyle = static_cast<DWORD>(GetWindowLongA(field, GWL_STYLE));
        return IDOK;
    });
    std::size_t boxesBefore = 0;
    run(GetParam().reach + Steps{[&] { boxesBefore = boxesShown().size(); }, key(VK_F1)});
    ASSERT_EQ(boxesShown().size(), boxesBefore + 1);
    const Box& help = boxesShown().back();
    EXPECT_EQ(help.kind, BoxKind::Dialog);
    EXPECT_EQ(help.templateName, "HelpBox");
    EXPECT_EQ(help.caption, "Помощь");
    EXPECT_EQ(help.owner, vantrelWindow());
    EXPECT_EQ(shownText, HelpText);
    EXPECT_EQ(fieldStyle & (ES_MULTILINE | ES_READONLY | WS_VSCROLL | ES_AUTOHSCROLL),
              ES_MULTILINE | ES_READONLY | WS_VSCROLL);
}

INSTANTIATE_TEST_SUITE_P(Screens, HelpKeyTest,
                         ::testing::Values(HelpScreen{"Start", {}},
                                           HelpScreen{"PictureTask", {startByMenu()}},
                                           HelpScreen{"TypedTaskWithTheFocusInTheField",
                                                      {startByMenu(), press(IDC_NEXT), typeAnswer("и")}},
                                           HelpScreen{"Result", {startByMenu(), wait(30min)}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(KeyboardTest, EnterInTheAnswerFieldSubmitsNothing)
{
    run({startByMenu(), press(IDC_NEXT), typeAnswer("и"), key(VK_RETURN), check([] {
             EXPECT_EQ(title(), taskTitle(2, 40));
             EXPECT_EQ(windowText(control(IDC_ANSWER)), "И");
         })});
    EXPECT_TRUE(boxesShown().empty());
}

TEST_F(KeyboardTest, TabToOkAndEnterSubmits)
{
    run({startByMenu(), press(IDC_NEXT), typeAnswer("и"), key(VK_TAB),
         check([] { EXPECT_EQ(GetFocus(), control(IDC_OK)); }), key(VK_RETURN),
         check([] { EXPECT_EQ(title(), taskTitle(3, 39)); })});
    EXPECT_EQ(testState.correctCount, 1);
}

struct DialogClose {
    const char* name;
    UINT command;
    const char* templateName;
    int way;
};

void PrintTo(const DialogClose& row, std::ostream* out) { *out << row.name; }

class DialogCloseTest : public ProgramTest, public ::testing::WithParamInterface<DialogClose> {};

TEST_P(DialogCloseTest, ClosesTheDialogAndTheProgramGoesOn)
{
    const DialogClose& row = GetParam();
    setResponder([&](const Box&) { return row.way; });
    run({[&] { chooseMenuItem(vantrelWindow(), row.command); }, startByMenu(),
         check([] { EXPECT_EQ(title(), taskTitle(1, 40)); })});
    ASSERT_EQ(boxesShown().size(), 1u);
    EXPECT_EQ(boxesShown()[0].templateName, row.templateName);
    EXPECT_EQ(unansweredBoxes(), 0);
    EXPECT_TRUE(stalled());
}

INSTANTIATE_TEST_SUITE_P(
    Ways, DialogCloseTest,
    ::testing::Values(DialogClose{"AboutAuthorByEscape", IDM_ABOUTAUTHOR, "AboutAuthor", PressEscape},
                      DialogClose{"AboutAuthorByEnter", IDM_ABOUTAUTHOR, "AboutAuthor", PressEnter},
                      DialogClose{"AboutAuthorByCloseBox", IDM_ABOUTAUTHOR, "AboutAuthor", CloseBox},
                      DialogClose{"AboutProgramByEscape", IDM_ABOUTPROGRAM, "AboutProgram", PressEscape},
                      DialogClose{"AboutProgramByEnter", IDM_ABOUTPROGRAM, "AboutProgram", PressEnter},
                      DialogClose{"AboutProgramByCloseBox", IDM_ABOUTPROGRAM, "AboutProgram", CloseBox},
                      DialogClose{"HelpByEscape", IDM_HELP, "HelpBox", PressEscape},
                      DialogClose{"HelpByEnter", IDM_HELP, "HelpBox", PressEnter},
                      DialogClose{"HelpByCloseBox", IDM_HELP, "HelpBox", CloseBox}),
    [](const auto& info) { return std::string(info.param.name); });

struct ClosedBox {
    const char* name;
    Step open;
    int answer;
};

void PrintTo(const ClosedBox& row, std::ostream* out) { *out << row.name; }

class FocusAfterBoxTest : public ProgramTest, public ::testing::WithParamInterface<ClosedBox> {};

// When a box or dialog closes, its owner is activated and takes the focus itself, so
// neither the arrow keys nor typing reach the control that had the focus before.
TEST_P(FocusAfterBoxTest, TheMainWindowHasTheFocusAndTheControlsKeepTheirState)
{
    const ClosedBox& row = GetParam();
    setResponder([&](const Box&) { return row.answer; });
    run({startByMenu(), choose(1), row.open, check([] { EXPECT_EQ(GetFocus(), vantrelWindow()); }), key(VK_DOWN),
         check([] { EXPECT_TRUE(checked(IDC_CHOICE1)); }), press(IDC_NEXT), typeAnswer("и"), row.open,
         check([] { EXPECT_EQ(GetFocus(), vantrelWindow()); }), key('R'),
         check([] { EXPECT_EQ(windowText(control(IDC_ANSWER)), "И"); })});
    EXPECT_EQ(boxesShown().size(), 2u);
}

INSTANTIATE_TEST_SUITE_P(
    Boxes, FocusAfterBoxTest,
    ::testing::Values(ClosedBox{"HelpClosedByEscape", key(VK_F1), PressEscape},
                      ClosedBox{"AboutAuthorClosedByEnter", [] { chooseMenuItem(vantrelWindow(), IDM_ABOUTAUTHOR); },
                                PressEnter},
                      ClosedBox{"ExitQuestionCancelled", key('X', Alt), IDCANCEL}),
    [](const auto& info) { return std::string(info.param.name); });

class MenuKeysTest : public ProgramTest {};

TEST_F(MenuKeysTest, F10SelectsFileWithoutOpeningItAndDownOpensIt)
{
    run({key(VK_F10), check([] {
             EXPECT_EQ(selectedMenuBarIndex(vantrelWindow()), 0);
             EXPECT_EQ(openMenuIndex(vantrelWindow()), -1);
         }),
         key(VK_DOWN), check([] { EXPECT_EQ(openMenuIndex(vantrelWindow()), 0); })});
}

// Keys pressed faster than the program takes them wait for the menu, as in one queue.
TEST_F(MenuKeysTest, KeysPressedBeforeTheMenuOpensReachIt)
{
    setResponder(replies({PressEscape}));
    run({[] {
             pressKey(VK_F10);
             pressKey(VK_DOWN);
         },
         check([] { EXPECT_EQ(openMenuIndex(vantrelWindow()), 0); }), key(VK_ESCAPE), key(VK_ESCAPE), [] {
             pressKey('C', Alt);
             pressKey(VK_DOWN);
             pressKey(VK_RETURN);
         }});
    ASSERT_EQ(boxesShown().size(), 1u);
    EXPECT_EQ(boxesShown()[0].templateName, "AboutAuthor");
}

TEST_F(MenuKeysTest, EscClosesTheDropDownFirstAndTheBarNext)
{
    run({key('A', Alt), check([] { EXPECT_EQ(openMenuIndex(vantrelWindow()), 0); }), key(VK_ESCAPE), check([] {
             EXPECT_EQ(openMenuIndex(vantrelWindow()), -1);
             EXPECT_EQ(selectedMenuBarIndex(vantrelWindow()), 0);
         }),
         key(VK_ESCAPE), check([] { EXPECT_EQ(selectedMenuBarIndex(vantrelWindow()), -1); })});
}

// Alt alone selects the bar, so the letter after it is the menu's mnemonic, not typing.
TEST_F(MenuKeysTest, AltAloneSelectsTheBarAndALetterThenOpensItsMenu)
{
    run({startByMenu(), press(IDC_NEXT), typeAnswer("и"), key(VK_MENU),
         check([] { EXPECT_EQ(selectedMenuBarIndex(vantrelWindow()), 0); }), key('A'), check([] {
             EXPECT_EQ(openMenuIndex(vantrelWindow()), 0);
             EXPECT_EQ(windowText(control(IDC_ANSWER)), "И");
         })});
}

TEST_F(MenuKeysTest, NoAcceleratorRunsWhileADropDownIsOpen)
{
    run({key('C', Alt), key(VK_F1), check([] { EXPECT_EQ(openMenuIndex(vantrelWindow()), 1); })});
    EXPECT_TRUE(boxesShown().empty());
}

// However the menu was left before, its drop-down opens with the first item chosen.
TEST_F(MenuKeysTest, AltLetterOpensTheDropDownOnItsFirstItem)
{
    setResponder(replies({PressEscape, PressEscape}));
    run({[] { chooseMenuItem(vantrelWindow(), IDM_ABOUTPROGRAM); }, key('C', Alt), key(VK_DOWN), key(VK_RETURN)});
    ASSERT_EQ(boxesShown().size(), 2u);
    EXPECT_EQ(boxesShown()[1].templateName, "AboutAuthor");
}

struct Typed {
    const char* name;
    const char* text;
    const char* shown;
    int correct;
};

void PrintTo(const Typed& row, std::ostream* out) { *out << row.name; }

class TypedAnswerTest : public ProgramTest, public ::testing::WithParamInterface<Typed> {};

// Task 7's key is a word of five letters.
TEST_P(TypedAnswerTest, IsComparedIgnoringCaseButNotBlanks)
{
    const Typed& row = GetParam();
    run(Steps{startByMenu()} + repeated(6, {press(IDC_NEXT)}) +
        Steps{typeAnswer(row.text), check([&] { EXPECT_EQ(windowText(control(IDC_ANSWER)), row.shown); }),
              press(IDC_OK)});
    EXPECT_EQ(testState.correctCount, row.correct);
}

INSTANTIATE_TEST_SUITE_P(Answers, TypedAnswerTest,
                         ::testing::Values(Typed{"LowerCaseShownInCapitals", "парус", "ПАРУС", 1},
                                           Typed{"Capitals", "ПАРУС", "ПАРУС", 1},
                                           Typed{"BlankBefore", " парус", " ПАРУС", 0},
                                           Typed{"BlankAfter", "парус ", "ПАРУС ", 0}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace

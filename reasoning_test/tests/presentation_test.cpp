#include "program_run.h"

#include "presentation.h"
#include "resources/resource_ids.h"
#include "task_bank.h"
#include "test_controller.h"

#include <algorithm>
#include <iterator>
#include <sstream>

#include <ostream>

using namespace std::chrono_literals;
using namespace win32::test;

namespace {

RECT box(int x, int y, int width, int height)
{
    return {x, y, x + width, y + height};
}

std::string bankString(UINT id)
{
    char text[TextBufferSize] = "";
    LoadStringA(win32::instanceOf(programResourceModule()), id, text, sizeof text);
    return text;
}

// The arrows walk forward from task 1 to task n.
Steps showTaskNumber(int n)
{
    return Steps{startByMenu()} + repeated(n - 1, {press(IDC_NEXT)});
}

class PresentationTest : public ProgramTest {};

TEST_F(PresentationTest, TaskOneHasSixRadioButtonsInOneGroupAfterTheButtons)
{
    run({startByMenu(), check([] {
             for (int k = 1; k <= 6; ++k) {
                 SCOPED_TRACE(k);
                 HWND choice = control(IDC_CHOICE1 + k - 1);
                 ASSERT_NE(choice, nullptr);
                 EXPECT_EQ(windowText(choice), std::to_string(k));
                 EXPECT_EQ(childRect(choice), box(140, 140 + 20 * (k - 1), 40, 15));
                 EXPECT_EQ(static_cast<DWORD>(GetWindowLongA(choice, GWL_STYLE)),
                           k == 1 ? 0x50030009u : 0x50000009u);
             }
             int radios = 0;
             for (HWND child : children(vantrelWindow()))
                 radios += (GetWindowLongA(child, GWL_STYLE) & BS_TYPEMASK) == BS_AUTORADIOBUTTON;
             EXPECT_EQ(radios, 6);
             EXPECT_EQ(GetFocus(), vantrelWindow());
         })});
}

TEST_F(PresentationTest, TabGoesFromOkToTheArrowsAndThenIntoTheChoices)
{
    std::vector<HWND> focused;
    Step tab = [] { pressKey(VK_TAB); };
    Step note = [&] { focused.push_back(GetFocus()); };
    run({startByMenu(), [] { SetFocus(control(IDC_OK)); }, tab, note, tab, note, tab, note, tab, note});
    ASSERT_EQ(focused.size(), 4u);
    EXPECT_EQ(GetDlgCtrlID(focused[0]), IDC_NEXT);
    EXPECT_EQ(GetDlgCtrlID(focused[1]), IDC_PREV);
    EXPECT_EQ(GetDlgCtrlID(focused[2]), IDC_CHOICE1);
    EXPECT_EQ(GetDlgCtrlID(focused[3]), IDC_OK);
}

struct PicturePlace {
    const char* name;
    int task;
    int width;
    int height;
};

void PrintTo(const PicturePlace& row, std::ostream* out) { *out << row.name; }

class PictureWindowTest : public ProgramTest, public ::testing::WithParamInterface<PicturePlace> {};

// The main window's outer rectangle starts at (100, 60) and is 300 x 460.
TEST_P(PictureWindowTest, HangsOnTheRightEdgeAndFollowsTheMainWindow)
{
    const PicturePlace& row = GetParam();
    auto expectBeside = [&](int left, int top) {
        HWND picture = shownPictureWindow();
        ASSERT_NE(picture, nullptr);
        EXPECT_EQ(windowRect(picture),
                  box(left + 300, top + (460 - (row.height - 20)) / 2 - 10, row.width, row.height));
        EXPECT_EQ(static_cast<DWORD>(GetWindowLongA(picture, GWL_STYLE)) & ~WS_VISIBLE, 0x88800000u);
        EXPECT_EQ(GetWindow(picture, GW_OWNER), vantrelWindow());
    };
    run(showTaskNumber(row.task) +
        Steps{check([&] { expectBeside(100, 60); }),
              [] { MoveWindow(vantrelWindow(), 180, 30, 300, 460, TRUE); }, check([&] { expectBeside(180, 30); })});
}

INSTANTIATE_TEST_SUITE_P(Tasks, PictureWindowTest,
                         ::testing::Values(PicturePlace{"TaskOne", 1, 245, 420},
                                           PicturePlace{"TaskTen", 10, 184, 184},
                                           PicturePlace{"TaskTwentyFive", 25, 420, 220}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PresentationTest, ATaskWithoutAPictureHasNoPictureWindowToMove)
{
    run(showTaskNumber(2) + Steps{check([] { EXPECT_EQ(shownPictureWindow(), nullptr); }),
                                  [] { MoveWindow(vantrelWindow(), 180, 30, 300, 460, TRUE); },
                                  check([] {
                                      EXPECT_EQ(shownPictureWindow(), nullptr);
                                      EXPECT_EQ(title(), taskTitle(2, 40));
                                  })});
}

// The bank's module without the picture of task 1.
const win32::ResourceModule& withoutTaskOnePicture()
{
    static const std::vector<win32::BitmapResource> bitmaps = [] {
        std::vector<win32::BitmapResource> kept;
        for (const win32::BitmapResource& bitmap : programResourceModule().bitmaps)
            if (lstrcmpiA(bitmap.name, "TASK1") != 0)
                kept.push_back(bitmap);
        return kept;
    }();
    static win32::ResourceModule module = [] {
        win32::ResourceModule copy = programResourceModule();
        copy.bitmaps = bitmaps;
        return copy;
    }();
    return module;
}

TEST_F(PresentationTest, AMissingPictureLeavesAnEmptyFrameAndAnAnswerableTask)
{
    run({startByMenu(), check([] {
             HWND picture = shownPictureWindow();
             ASSERT_NE(picture, nullptr);
             RECT rect = windowRect(picture);
             EXPECT_EQ(rect.right - rect.left, MissingPictureWidth + 20);
             EXPECT_EQ(rect.bottom - rect.top, MissingPictureHeight + 20);
             EXPECT_TRUE(std::none_of(paintLog().bitBlts.begin(), paintLog().bitBlts.end(),
                                      [&](const BitBltCall& call) { return call.window == picture; }));
         }),
         enterAnswer(true), press(IDC_OK), check([] { EXPECT_EQ(title(), taskTitle(2, 39)); })},
        withoutTaskOnePicture());
    EXPECT_EQ(testState.correctCount, 1);
}

TEST_F(PresentationTest, ThePicturePaintCopiesTheWholeBitmapInsideTheMargin)
{
    run({startByMenu(), check([] {
             HWND picture = shownPictureWindow();
             std::vector<BitBltCall> copies;
             for (const BitBltCall& call : paintLog().bitBlts)
                 if (call.window == picture)
                     copies.push_back(call);
             ASSERT_FALSE(copies.empty());
             EXPECT_EQ(copies.back().x, 10);
             EXPECT_EQ(copies.back().y, 10);
             EXPECT_EQ(copies.back().width, 225);
             EXPECT_EQ(copies.back().height, 400);
             EXPECT_EQ(copies.back().rasterOperation, SRCCOPY);
             EXPECT_NE(copies.back().source, nullptr);
         })});
}

struct Field {
    const char* name;
    int task;
    int x;
    int width;
};

void PrintTo(const Field& row, std::ostream* out) { *out << row.name; }

class AnswerFieldTest : public ProgramTest, public ::testing::WithParamInterface<Field> {};

TEST_P(AnswerFieldTest, IsCentredWithEighteenPixelsACell)
{
    const Field& row = GetParam();
    run(showTaskNumber(row.task) + Steps{check([&] {
            HWND field = control(IDC_ANSWER);
            ASSERT_NE(field, nullptr);
            EXPECT_EQ(childRect(field), box(row.x, 220, row.width, 20));
            EXPECT_EQ(static_cast<DWORD>(GetWindowLongA(field, GWL_STYLE)), 0x50810008u);
        })});
}

INSTANTIATE_TEST_SUITE_P(Cells, AnswerFieldTest,
                         ::testing::Values(Field{"OneCellOfTaskTwo", 2, 141, 18},
                                           Field{"FourCellsOfTaskFour", 4, 114, 72},
                                           Field{"TenCellsOfTaskSeven", 7, 60, 180}),
                         [](const auto& info) { return std::string(info.param.name); });

// The bank's module with the key of task 36 changed to "4", so that choosing the fourth
// word is the right answer exactly when it submits "4".
const win32::ResourceModule& withKeyFourForTask36()
{
    static const std::vector<win32::StringResource> strings = [] {
        std::vector<win32::StringResource> all(programResourceModule().strings.begin(),
                                               programResourceModule().strings.end());
        for (win32::StringResource& entry : all)
            if (entry.id == answerId(36))
                entry.text = "4";
        return all;
    }();
    static win32::ResourceModule module = [] {
        win32::ResourceModule copy = programResourceModule();
        copy.strings = strings;
        return copy;
    }();
    return module;
}

class WordChoiceTest : public ProgramTest, public ::testing::WithParamInterface<int> {};

TEST_P(WordChoiceTest, TheKthWordSubmitsK)
{
    int chosen = GetParam();
    run(showTaskNumber(36) + Steps{check([] {
            std::istringstream body(bankString(bodyId(36)));
            std::vector<std::string> words{std::istream_iterator<std::string>(body),
                                           std::istream_iterator<std::string>()};
            ASSERT_EQ(words.size(), 6u);
            for (int k = 1; k <= 6; ++k) {
                SCOPED_TRACE(k);
                HWND choice = control(IDC_CHOICE1 + k - 1);
                ASSERT_NE(choice, nullptr);
                EXPECT_EQ(windowText(choice), words[k - 1]);
                EXPECT_EQ(childRect(choice), box(110, 140 + 20 * (k - 1), 200, 15));
            }
            EXPECT_EQ(control(IDC_ANSWER), nullptr);
        }),
        choose(chosen), press(IDC_OK)},
        withKeyFourForTask36());
    EXPECT_EQ(testState.correctCount, chosen == 4 ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Choices, WordChoiceTest, ::testing::Values(4, 5),
                         [](const auto& info) { return "Word" + std::to_string(info.param); });

struct Drawn {
    std::string text;
    RECT rect;
    UINT format;
    int fontHeight;
};

struct Screen {
    const char* name;
    Steps reach;
    std::vector<Drawn> drawn;
};

void PrintTo(const Screen& row, std::ostream* out) { *out << row.name; }

class PaintingTest : public ProgramTest, public ::testing::WithParamInterface<Screen> {};

// The client area is 294 x 416; the text rectangle keeps 20 pixels off the left, top and right.
TEST_P(PaintingTest, DrawsTheScreensTexts)
{
    const Screen& row = GetParam();
    setResponder(replies({IDOK}));
    run(row.reach + Steps{repaint(), check([&] {
            std::vector<DrawTextCall> calls = mainDrawTexts();
            ASSERT_EQ(calls.size(), row.drawn.size());
            for (std::size_t k = 0; k < calls.size(); ++k) {
                SCOPED_TRACE(row.drawn[k].text);
                EXPECT_EQ(calls[k].text, row.drawn[k].text);
                EXPECT_EQ(calls[k].rect, row.drawn[k].rect);
                EXPECT_EQ(calls[k].format, row.drawn[k].format);
                EXPECT_EQ(calls[k].fontHeight, row.drawn[k].fontHeight);
                EXPECT_EQ(calls[k].bkMode, TRANSPARENT);
            }
        })});
}

const Drawn Label{"Индикатор прошедшего времени...", {20, 20, 274, 386}, 0x29, 0};

Drawn prompt(int n)
{
    return {bankString(promptId(n)), {20, 20, 274, 416}, 0x11, 0};
}

const Steps ResultReached{startByMenu(), wait(30min)};

INSTANTIATE_TEST_SUITE_P(
    Screens, PaintingTest,
    ::testing::Values(
        Screen{"StartNothing", {}, {}},
        Screen{"PictureTask", {startByMenu()},
               {prompt(1), Label, {"СМ. РИСУНОК  --->", {20, 100, 274, 386}, 0x01, 0}}},
        Screen{"TextTask", showTaskNumber(2),
               {prompt(2), Label, {bankString(bodyId(2)), {20, 100, 274, 386}, 0x11, 0}}},
        Screen{"WordTask", showTaskNumber(3), {prompt(3), Label}},
        Screen{"PictureTaskTyped", showTaskNumber(10),
               {prompt(10), Label, {"СМ. РИСУНОК  --->", {20, 100, 274, 386}, 0x01, 0}}},
        Screen{"Result", ResultReached,
               {{"Ваш уровень интеллекта сотавил\n", {20, 100, 274, 416}, 0x11, 0}, {"72", {20, 120, 274, 416}, 0x11, 50}}},
        Screen{"BackAtStartNothing",
               ResultReached + Steps{[] { chooseMenuItem(vantrelWindow(), IDM_MAINMENU); }},
               {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PresentationTest, TheScoreFontIsFiftyPixelsHighWithNoFaceOfItsOwn)
{
    run({startByMenu(), wait(30min), repaint(), check([] {
             auto large = std::find_if(paintLog().fonts.begin(), paintLog().fonts.end(),
                                       [](const FontSelection& font) { return font.height == 50; });
             ASSERT_NE(large, paintLog().fonts.end());
             EXPECT_EQ(large->window, vantrelWindow());
             EXPECT_EQ(large->weight, FW_DONTCARE);
             EXPECT_EQ(large->face, "");
         })});
}

} // namespace

TEST_F(PresentationTest, AClickOnThePictureLeavesTheFocusAndTheKeysInTheMainWindow)
{
    HWND focusAfterClick = nullptr;
    HWND activeAfterClick = nullptr;
    std::string typed;
    setResponder([](const Box&) { return IDOK; });
    run(showTaskNumber(10) + Steps{press(IDC_ANSWER), [] { click(shownPictureWindow()); },
                                   check([&] {
                                       focusAfterClick = GetFocus();
                                       activeAfterClick = GetActiveWindow();
                                   }),
                                   [] { typeText("7"); }, check([&] { typed = windowText(control(IDC_ANSWER)); }),
                                   [] { pressKey(VK_F1); }});
    EXPECT_EQ(focusAfterClick, control(IDC_ANSWER));
    EXPECT_EQ(activeAfterClick, vantrelWindow());
    EXPECT_EQ(typed, "7");
    ASSERT_FALSE(boxesShown().empty());
    EXPECT_EQ(boxesShown().back().templateName, "HelpBox");
}

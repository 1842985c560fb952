#include "layer_fixture.h"

#include <QApplication>
#include <QWidget>

#include <algorithm>
#include <optional>
#include <ostream>

namespace layer_test {
namespace {

using win32::test::Box;

INT_PTR CALLBACK closingProc(HWND dialog, UINT message, WPARAM wParam, LPARAM)
{
    if (message == WM_INITDIALOG)
        return TRUE;
    if (message == WM_COMMAND && (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL)) {
        EndDialog(dialog, LOWORD(wParam));
        return FALSE;
    }
    return FALSE;
}

// A box that the owner opens: a dialog from a template or a message box.
struct OpenedBox {
    const char* name;
    const char* templateName; // nullptr for a message box
};

// What the user tries on the owner while the box is open.
struct Attempt {
    const char* name;
    std::function<void(HWND owner)> act;
};

void PrintTo(const OpenedBox& box, std::ostream* out) { *out << box.name; }
void PrintTo(const Attempt& attempt, std::ostream* out) { *out << attempt.name; }

const OpenedBox Boxes[] = {{"AboutAuthor", "AboutAuthor"}, {"Help", "HelpBox"}, {"MessageBox", nullptr}};

const Attempt Attempts[] = {
    {"ClickOnTheFirstMenu", [](HWND owner) { win32::test::clickMenuBarItem(owner, 0); }},
    {"AltWithTheMenuLetter", [](HWND) { win32::test::pressKey('A', win32::test::Alt); }},
    {"F10", [](HWND) { win32::test::pressKey(VK_F10); }},
    {"AltX", [](HWND) { win32::test::pressKey('X', win32::test::Alt); }},
    {"ClickInTheWindow", [](HWND owner) { win32::test::click(owner); }},
    {"ClickInTheWindowThenItsKeys",
     [](HWND owner) {
         win32::test::click(owner);
         win32::test::runUntilIdle();
         win32::test::pressKey('A', win32::test::Alt);
         win32::test::pressKey(VK_F10);
         win32::test::pressKey('X', win32::test::Alt);
     }},
};

class ModalityTest : public LayerTest, public ::testing::WithParamInterface<std::tuple<OpenedBox, Attempt>> {
protected:
    ModalityTest()
    {
        owner = createTopLevel();
        ShowWindow(owner, SW_SHOW);
        win32::test::runUntilIdle();
    }

    // Opens the box from the owner's loop, with its accelerators, as a program does.
    int openBox(const OpenedBox& box)
    {
        return box.templateName ? static_cast<int>(DialogBoxParamA(instance(), box.templateName, owner, closingProc, 0))
                                : MessageBoxA(owner, "?", "", MB_OKCANCEL | MB_DEFBUTTON2);
    }

    HWND owner = nullptr;
};

TEST_P(ModalityTest, TheOwnerTakesNoInputAndEscStillClosesTheBox)
{
    // Plain references rather than a structured binding, which clang 14 cannot capture
    // in the lambdas below.
    const auto& box = std::get<0>(GetParam());
    const auto& attempt = std::get<1>(GetParam());
    int idle = 0;
    int menuOpen = -1;
    bool focusInBox = false;
    win32::test::setResponder([&](const Box& shown) {
        if (shown.owner != owner)
            return IDCANCEL; // a box the attempt opened
        switch (++idle) {
        case 1:
            attempt.act(owner);
            return win32::test::KeepOpen;
        case 2: {
            menuOpen = win32::test::openMenuIndex(owner);
            const QWidget* focus = QApplication::focusWidget();
            focusInBox = focus && focus->window() != win32::test::widgetOf(owner);
            win32::test::pressKey(VK_ESCAPE);
            return win32::test::KeepOpen;
        }
        default:
            return win32::test::CloseBox; // Esc did not close it
        }
    });
    const HACCEL accelerators = LoadAcceleratorsA(instance(), "MYKEYS");
    int result = 0;
    runProgramLoop(owner, accelerators, {[&] { result = openBox(box); }});
    EXPECT_EQ(menuOpen, -1);
    EXPECT_TRUE(focusInBox);
    EXPECT_EQ(idle, 2) << "Esc left the box open";
    EXPECT_EQ(result, IDCANCEL);
    EXPECT_TRUE(commands(owner).empty());
    EXPECT_EQ(win32::test::boxesShown().size(), 1u);
    EXPECT_TRUE(IsWindowEnabled(owner));
}

INSTANTIATE_TEST_SUITE_P(Boxes, ModalityTest, ::testing::Combine(::testing::ValuesIn(Boxes), ::testing::ValuesIn(Attempts)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param).name;
                         });

// A message box of the dialog's owner that comes on top of the dialog while it is open.
struct BoxOnTop {
    const char* name;
    UINT message;                 // what opens it in the owner's procedure
    std::function<void(HWND owner)> cause;
    int answer;
};

void PrintTo(const BoxOnTop& row, std::ostream* out) { *out << row.name; }

constexpr UINT OpenTheBox = WM_USER + 1;

const BoxOnTop BoxesOnTop[] = {
    {"TimerTickAnsweredWithOk", WM_TIMER,
     [](HWND owner) {
         SetTimer(owner, 1, 15000, nullptr);
         win32::test::advance(std::chrono::seconds(15));
         KillTimer(owner, 1);
     },
     IDOK},
    {"PostedMessageAnsweredWithEnter", OpenTheBox, [](HWND owner) { PostMessageA(owner, OpenTheBox, 0, 0); },
     win32::test::PressEnter},
};

class BoxOverDialogTest : public LayerTest, public ::testing::WithParamInterface<BoxOnTop> {};

// The box ends while the dialog still holds its owner disabled: the owner is never made
// the active window, and the keyboard goes back to the dialog, whose keys work at once.
TEST_P(BoxOverDialogTest, AfterTheBoxEscClosesTheDialog)
{
    const BoxOnTop& row = GetParam();
    const HWND owner = createTopLevel();
    ShowWindow(owner, SW_SHOW);
    win32::test::runUntilIdle();
    int boxResult = 0;
    onMessage(row.message, [&](HWND window, UINT, WPARAM, LPARAM) -> std::optional<LRESULT> {
        boxResult = MessageBoxA(window, "!", "", MB_OK | MB_ICONERROR);
        return 0;
    });
    int idle = 0;
    std::optional<win32::test::ActivationLog> activations;
    std::vector<HWND> activated;
    HWND active = nullptr;
    bool focusInDialog = false;
    win32::test::setResponder([&](const Box& shown) {
        if (shown.kind == win32::test::BoxKind::MessageBox)
            return row.answer;
        switch (++idle) {
        case 1:
            activations.emplace();
            row.cause(owner);
            win32::test::runUntilIdle();
            return win32::test::KeepOpen;
        case 2:
            activated = activations->activated();
            active = GetActiveWindow();
            focusInDialog = GetFocus() && GetParent(GetFocus()) == shown.window;
            win32::test::pressKey(VK_ESCAPE);
            return win32::test::KeepOpen;
        default:
            return win32::test::CloseBox; // Esc did not close it
        }
    });
    int result = 0;
    runProgramLoop(owner, nullptr,
                   {[&] { result = static_cast<int>(DialogBoxParamA(instance(), "HelpBox", owner, closingProc, 0)); }});
    ASSERT_EQ(win32::test::boxesShown().size(), 2u);
    EXPECT_EQ(win32::test::boxesShown()[1].owner, owner);
    EXPECT_EQ(boxResult, IDOK);
    EXPECT_EQ(win32::test::unansweredBoxes(), 0);
    EXPECT_EQ(std::count(activated.begin(), activated.end(), owner), 0) << "the disabled owner was activated";
    EXPECT_EQ(active, win32::test::boxesShown()[0].window);
    EXPECT_TRUE(focusInDialog);
    EXPECT_EQ(idle, 2) << "Esc left the dialog open";
    EXPECT_EQ(result, IDCANCEL);
    EXPECT_TRUE(IsWindowEnabled(owner));
}

INSTANTIATE_TEST_SUITE_P(Boxes, BoxOverDialogTest, ::testing::ValuesIn(BoxesOnTop),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace layer_test

#include "program_run.h"

#include "resources/resource_ids.h"

#include <QApplication>
#include <QWidget>

#include <ostream>

using namespace win32::test;

namespace {

struct OpenDialog {
    const char* name;
    UINT command;
    const char* templateName;
};

struct Attempt {
    const char* name;
    std::function<void()> act;
};

void PrintTo(const OpenDialog& dialog, std::ostream* out) { *out << dialog.name; }
void PrintTo(const Attempt& attempt, std::ostream* out) { *out << attempt.name; }

const OpenDialog Dialogs[] = {{"Help", IDM_HELP, "HelpBox"},
                              {"AboutProgram", IDM_ABOUTPROGRAM, "AboutProgram"},
                              {"AboutAuthor", IDM_ABOUTAUTHOR, "AboutAuthor"}};

const Attempt Attempts[] = {
    {"ClickOnFile", [] { clickMenuBarItem(vantrelWindow(), 0); }},
    {"AltF", [] { pressKey('A', Alt); }},
    {"F10", [] { pressKey(VK_F10); }},
    {"AltX", [] { pressKey('X', Alt); }},
    {"ClickInTheMainWindow", [] { click(vantrelWindow()); }},
};

class ModalDialogTest : public ProgramTest,
                        public ::testing::WithParamInterface<std::tuple<OpenDialog, Attempt>> {};

// During a test, so that the menu's first item would abandon it and Alt+X would ask.
TEST_P(ModalDialogTest, BlocksTheMainWindowUntilEscClosesIt)
{
    const auto& [dialog, attempt] = GetParam();
    int idle = 0;
    int menuOpen = -1;
    bool focusInDialog = false;
    setResponder([&](const Box& box) {
        if (box.kind != BoxKind::Dialog)
            return IDCANCEL; // a question the attempt raised
        switch (++idle) {
        case 1:
            attempt.act();
            return KeepOpen;
        case 2: {
            menuOpen = openMenuIndex(vantrelWindow());
            const QWidget* focus = QApplication::focusWidget();
            focusInDialog = focus && focus->window() == widgetOf(box.window);
            pressKey(VK_ESCAPE);
            return KeepOpen;
        }
        default:
            return CloseBox;
        }
    });
    run({startByMenu(), [&] { chooseMenuItem(vantrelWindow(), dialog.command); },
         check([] { EXPECT_EQ(shownTask(), 1); })});
    EXPECT_EQ(menuOpen, -1);
    EXPECT_TRUE(focusInDialog);
    EXPECT_EQ(idle, 2) << "Esc left the dialog open";
    ASSERT_EQ(boxesShown().size(), 1u);
    EXPECT_EQ(boxesShown().front().templateName, dialog.templateName);
}

INSTANTIATE_TEST_SUITE_P(Dialogs, ModalDialogTest,
                         ::testing::Combine(::testing::ValuesIn(Dialogs), ::testing::ValuesIn(Attempts)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param).name;
                         });

} // namespace

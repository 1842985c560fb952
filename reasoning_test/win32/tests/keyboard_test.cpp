#include "layer_fixture.h"
#include "ansi.h"

#include <QApplication>
#include <QImage>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QWidget>
#include <QWindow>

#include <ostream>

using win32::test::operator""_ansi;

namespace layer_test {
namespace {

using win32::test::Alt;
using win32::test::closeMenus;
using win32::test::Control;
using win32::test::NoModifier;
using win32::test::pressKey;
using win32::test::Shift;

class Keyboard : public LayerTest {
protected:
    Keyboard()
    {
        main = createTopLevel();
        ShowWindow(main, SW_SHOW);
    }

    HWND button(const char* text, DWORD style, int id, int y)
    {
        return createChild(main, "button", text, WS_VISIBLE | style, 10, y, 80, 20, id);
    }

    HWND main = nullptr;
};

TEST_F(Keyboard, TabFollowsCreationOrderAndSkipsWhatCannotTakeIt)
{
    const HWND ok = button("OK", BS_DEFPUSHBUTTON | WS_TABSTOP, 272, 10);
    const HWND next = button("----->", BS_PUSHBUTTON | WS_TABSTOP, 275, 40);
    button("no stop", BS_PUSHBUTTON, 280, 70);
    const HWND hidden = button("hidden", BS_PUSHBUTTON | WS_TABSTOP, 281, 100);
    ShowWindow(hidden, SW_HIDE);
    const HWND disabled = button("disabled", BS_PUSHBUTTON | WS_TABSTOP, 282, 130);
    EnableWindow(disabled, FALSE);
    const HWND previous = button("<-----", BS_PUSHBUTTON | WS_TABSTOP, 276, 160);
    const HWND field = createChild(main, "edit", "", WS_VISIBLE | WS_BORDER | WS_TABSTOP, 10, 190, 80, 20, 273);
    SetFocus(main);
    std::vector<HWND> visited;
    const auto tab = [&](unsigned modifiers) {
        return [&, modifiers] { pressKey(VK_TAB, modifiers); };
    };
    const auto note = [&] { visited.push_back(GetFocus()); };
    runProgramLoop(main, nullptr, {tab(0), note, tab(0), note, tab(0), note, tab(0), note, tab(0), note, tab(Shift), note,
                                   tab(Shift), note});
    const std::vector<HWND> expected{ok, next, previous, field, ok, field, previous};
    EXPECT_EQ(visited, expected);
}

// The default border follows the focus from push button to push button, and goes back to
// the button created as the default when the focus moves on to another kind of control.
TEST_F(Keyboard, TheDefaultBorderFollowsTheFocusedPushButton)
{
    const HWND ok = button("OK", BS_DEFPUSHBUTTON | WS_TABSTOP, 272, 10);
    const HWND next = button("----->", BS_PUSHBUTTON | WS_TABSTOP, 275, 40);
    const HWND previous = button("<-----", BS_PUSHBUTTON | WS_TABSTOP, 276, 70);
    const HWND choice = button("1", BS_AUTORADIOBUTTON | WS_GROUP | WS_TABSTOP, 266, 100);
    const HWND field = createChild(main, "edit", "", WS_VISIBLE | WS_BORDER | WS_TABSTOP | WS_GROUP, 10, 130, 80, 20, 273);
    const std::vector<HWND> buttons{ok, next, previous};
    // The buttons that show as default, as the program reads them and as Qt draws them.
    const auto defaults = [&] {
        std::vector<HWND> shown;
        for (HWND handle : buttons) {
            const bool byStyle = (GetWindowLongA(handle, GWL_STYLE) & BS_TYPEMASK) == BS_DEFPUSHBUTTON;
            const bool byCode = (SendMessageA(handle, WM_GETDLGCODE, 0, 0) & DLGC_DEFPUSHBUTTON) != 0;
            const auto* drawn = qobject_cast<const QPushButton*>(win32::test::widgetOf(handle));
            EXPECT_TRUE(drawn && drawn->isDefault() == byStyle && byCode == byStyle);
            if (byStyle)
                shown.push_back(handle);
        }
        return shown;
    };
    struct Seen {
        HWND focus;
        std::vector<HWND> defaults;
    };
    std::vector<Seen> seen;
    const auto note = [&] { seen.push_back({GetFocus(), defaults()}); };
    SetFocus(ok);
    runProgramLoop(main, nullptr, {note, [] { pressKey(VK_TAB); }, note, [] { pressKey(VK_TAB); }, note,
                                   [] { pressKey(VK_TAB); }, note, [] { pressKey(VK_TAB); }, note,
                                   [] { pressKey(VK_TAB, Shift); }, [] { pressKey(VK_TAB, Shift); }, note});
    const std::vector<std::pair<HWND, std::vector<HWND>>> expected{
        {ok, {ok}}, {next, {next}}, {previous, {previous}}, {choice, {ok}}, {field, {ok}}, {previous, {previous}}};
    ASSERT_EQ(seen.size(), expected.size());
    for (std::size_t i = 0; i < seen.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(seen[i].focus, expected[i].first);
        EXPECT_EQ(seen[i].defaults, expected[i].second);
    }
}

TEST_F(Keyboard, ArrowsMoveWithinARadioGroupAndCheckWhereTheyLand)
{
    constexpr DWORD Radio = BS_AUTORADIOBUTTON;
    button("OK", BS_DEFPUSHBUTTON | WS_TABSTOP, 272, 10);
    const HWND first = button("1", Radio | WS_GROUP | WS_TABSTOP, 266, 140);
    const HWND second = button("2", Radio, 267, 160);
    const HWND third = button("3", Radio, 268, 180);
    button("other group", BS_PUSHBUTTON | WS_GROUP | WS_TABSTOP, 300, 220);
    SetFocus(first);
    std::vector<HWND> focus;
    const auto note = [&] { focus.push_back(GetFocus()); };
    runProgramLoop(main, nullptr, {[] { pressKey(VK_DOWN); }, note, [] { pressKey(VK_DOWN); }, note,
                                   [] { pressKey(VK_DOWN); }, note, [] { pressKey(VK_UP); }, note});
    const std::vector<HWND> expected{second, third, first, third};
    EXPECT_EQ(focus, expected);
    EXPECT_EQ(IsDlgButtonChecked(main, 268), BST_CHECKED);
    EXPECT_EQ(IsDlgButtonChecked(main, 266), BST_UNCHECKED);
    EXPECT_EQ(IsDlgButtonChecked(main, 267), BST_UNCHECKED);
    const std::vector<int> clicked{267, 268, 266, 268};
    EXPECT_EQ(commands(main), clicked);
}

TEST_F(Keyboard, TabIntoARadioGroupLandsOnTheCheckedButton)
{
    const HWND ok = button("OK", BS_DEFPUSHBUTTON | WS_TABSTOP, 272, 10);
    button("1", BS_AUTORADIOBUTTON | WS_GROUP | WS_TABSTOP, 266, 140);
    const HWND second = button("2", BS_AUTORADIOBUTTON, 267, 160);
    CheckDlgButton(main, 267, BST_CHECKED);
    SetFocus(ok);
    HWND landed = nullptr;
    runProgramLoop(main, nullptr, {[] { pressKey(VK_TAB); }, [&] { landed = GetFocus(); }});
    EXPECT_EQ(landed, second);
}

struct EnterRow {
    const char* name;
    int focusId;
    int key;
    int command;
};

TEST_F(Keyboard, EnterAndEscBecomeCommands)
{
    button("OK", BS_DEFPUSHBUTTON | WS_TABSTOP, 272, 10);
    button("----->", BS_PUSHBUTTON | WS_TABSTOP, 275, 40);
    createChild(main, "edit", "", WS_VISIBLE | WS_BORDER | WS_TABSTOP | ES_UPPERCASE, 10, 190, 80, 20, 273);
    const EnterRow rows[] = {
        {"Enter on OK sends its id", 272, VK_RETURN, 272},
        {"Enter on another push button sends that one's id", 275, VK_RETURN, 275},
        {"Enter in the answer field sends IDOK", 273, VK_RETURN, IDOK},
        {"Enter on the main window sends IDOK", 0, VK_RETURN, IDOK},
        {"Esc sends IDCANCEL", 273, VK_ESCAPE, IDCANCEL},
    };
    for (const EnterRow& row : rows) {
        SCOPED_TRACE(row.name);
        m_received.clear();
        SetFocus(row.focusId ? GetDlgItem(main, row.focusId) : main);
        runProgramLoop(main, nullptr, {[&] { pressKey(row.key); }});
        const std::vector<int> expected{row.command};
        EXPECT_EQ(commands(main), expected);
        char text[10] = {};
        GetDlgItemTextA(main, 273, text, sizeof text);
        EXPECT_STREQ(text, "");
    }
}

TEST_F(Keyboard, AcceleratorsComeFirstWhateverHasTheFocus)
{
    const HWND field = createChild(main, "edit", "", WS_VISIBLE | WS_BORDER | WS_TABSTOP, 10, 190, 80, 20, 273);
    const HACCEL accelerators = LoadAcceleratorsA(instance(), "mykeys");
    ASSERT_NE(accelerators, nullptr);
    SetFocus(field);
    runProgramLoop(main, accelerators, {[] { pressKey('X', Alt); }, [] { pressKey(VK_F1); }});
    const std::vector<int> expected{static_cast<int>(IdmExit), static_cast<int>(IdmHelp)};
    EXPECT_EQ(commands(main), expected);
    for (const Received& command : received(WM_COMMAND))
        EXPECT_EQ(HIWORD(command.wParam), 1);
    char text[10] = {};
    GetWindowTextA(field, text, sizeof text);
    EXPECT_STREQ(text, "");
    EXPECT_EQ(win32::test::openMenuIndex(main), -1);
}

// Alt+X and F1 are the table's keys; the same keys with another modifier held are not.
TEST_F(Keyboard, AnAcceleratorWantsExactlyItsModifiers)
{
    const HACCEL accelerators = LoadAcceleratorsA(instance(), "mykeys");
    ASSERT_NE(accelerators, nullptr);
    const struct {
        const char* name;
        int key;
        unsigned modifiers;
    } rows[] = {
        {"X alone", 'X', NoModifier},      {"Ctrl+Alt+X", 'X', Control | Alt}, {"Shift+Alt+X", 'X', Shift | Alt},
        {"Ctrl+F1", VK_F1, Control},       {"Shift+F1", VK_F1, Shift},         {"Alt+F1", VK_F1, Alt},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        m_received.clear();
        runProgramLoop(main, accelerators, {[&row] { pressKey(row.key, row.modifiers); }, [] { closeMenus(); }});
        EXPECT_EQ(commands(main), std::vector<int>{});
    }
}

// F10 comes last: it leaves the bar selected.
TEST_F(Keyboard, AltWithAMnemonicOpensItsMenuAndF10SelectsTheFirst)
{
    struct Row {
        const char* name;
        int key;
        unsigned modifiers;
        int menu;
        int selected;
    };
    const Row rows[] = {
        {u8"Alt+Ф opens Файл"_ansi, 'A', Alt, 0, 0},
        {u8"Alt+С opens Справка"_ansi, 'C', Alt, 1, 1},
        {u8"Alt+Ж matches no menu"_ansi, VK_OEM_1, Alt, -1, -1},
        {"F10 selects the first menu and opens none", VK_F10, 0, -1, 0},
    };
    const HWND field = createChild(main, "edit", "", WS_VISIBLE | WS_BORDER | WS_TABSTOP, 10, 190, 80, 20, 273);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        SetFocus(field);
        int open = -2;
        int selected = -2;
        runProgramLoop(main, nullptr, {[&] { pressKey(row.key, row.modifiers); },
                                       [&] {
                                           open = win32::test::openMenuIndex(main);
                                           selected = win32::test::selectedMenuBarIndex(main);
                                           win32::test::closeMenus();
                                       }});
        EXPECT_EQ(open, row.menu);
        EXPECT_EQ(selected, row.selected);
    }
}

// The pointer left resting on a menu bar item, as after a menu was chosen with the mouse,
// lights that item up; F10 still selects the first menu.
TEST_F(Keyboard, F10SelectsTheFirstMenuWhileThePointerRestsOnAnother)
{
    auto* bar = win32::test::widgetOf(main)->findChild<QMenuBar*>();
    ASSERT_NE(bar, nullptr);
    SetFocus(main);
    int open = -2;
    int selected = -2;
    runProgramLoop(main, nullptr,
                   {[&] {
                        const QPoint over = bar->actionGeometry(bar->actions().at(1)).center();
                        QMouseEvent move(QEvent::MouseMove, QPointF(over), QPointF(bar->mapToGlobal(over)),
                                         Qt::NoButton, Qt::NoButton, Qt::NoModifier);
                        QCoreApplication::sendEvent(bar, &move);
                    },
                    [] { pressKey(VK_F10); },
                    [&] {
                        open = win32::test::openMenuIndex(main);
                        selected = win32::test::selectedMenuBarIndex(main);
                        win32::test::closeMenus();
                    }});
    EXPECT_EQ(open, -1);
    EXPECT_EQ(selected, 0);
}

// F10 selects the bar without showing a drop-down to the window system on the way: shown,
// it would hold the keyboard for that moment, and ↓ pressed just after F10 would go to it.
TEST_F(Keyboard, F10ShowsNoDropDownOnItsWayToTheBar)
{
    auto* bar = win32::test::widgetOf(main)->findChild<QMenuBar*>();
    ASSERT_NE(bar, nullptr);
    // Counts the drop-downs' windows that the window system is asked to show.
    struct ShownOnScreen : QObject {
        QMenuBar* bar = nullptr;
        int shown = 0;
        bool eventFilter(QObject* watched, QEvent* event) override
        {
            if (event->type() == QEvent::Show && watched->isWindowType())
                for (QAction* action : bar->actions())
                    shown += action->menu()->windowHandle() == watched;
            return false;
        }
    } counter;
    counter.bar = bar;
    qApp->installEventFilter(&counter);
    SetFocus(main);
    int selected = -2;
    int shownByF10 = -1;
    int open = -2;
    runProgramLoop(main, nullptr, {[] { pressKey(VK_F10); },
                                   [&] {
                                       selected = win32::test::selectedMenuBarIndex(main);
                                       shownByF10 = counter.shown;
                                       pressKey(VK_DOWN);
                                   },
                                   [&] {
                                       open = win32::test::openMenuIndex(main);
                                       closeMenus();
                                   }});
    EXPECT_EQ(selected, 0);
    EXPECT_EQ(shownByF10, 0);
    EXPECT_EQ(open, 0);
}

TEST_F(Keyboard, ArrowsStopAtTheEndsOfTheMenuBar)
{
    struct Key {
        int key;
        unsigned modifiers;
    };
    struct Row {
        const char* name;
        std::vector<Key> keys;
        int menu;
        int selected;
    };
    const Row rows[] = {
        {u8"Right on Справка in the selected bar"_ansi, {{VK_F10, 0}, {VK_RIGHT, 0}, {VK_RIGHT, 0}}, -1, 1},
        {u8"Left on Файл in the selected bar"_ansi, {{VK_F10, 0}, {VK_LEFT, 0}}, -1, 0},
        {u8"Right in the open Справка"_ansi, {{'C', Alt}, {VK_RIGHT, 0}}, 1, 1},
        {u8"Left in the open Файл"_ansi, {{'A', Alt}, {VK_LEFT, 0}}, 0, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        SetFocus(main);
        std::vector<std::function<void()>> steps;
        for (const Key& key : row.keys)
            steps.push_back([key] { pressKey(key.key, key.modifiers); });
        int open = -2;
        int selected = -2;
        steps.push_back([&] {
            open = win32::test::openMenuIndex(main);
            selected = win32::test::selectedMenuBarIndex(main);
            win32::test::closeMenus();
        });
        runProgramLoop(main, nullptr, steps);
        EXPECT_EQ(open, row.menu);
        EXPECT_EQ(selected, row.selected);
    }
}

TEST_F(Keyboard, TheMenuBarItemSelectedByF10IsDrawnHighlighted)
{
    auto* bar = win32::test::widgetOf(main)->findChild<QMenuBar*>();
    ASSERT_NE(bar, nullptr);
    const QRect item = bar->actionGeometry(bar->actions().at(0));
    const QColor highlight = bar->palette().color(QPalette::Highlight);
    const auto highlighted = [&] {
        const QImage image = bar->grab(item).toImage();
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (image.pixelColor(x, y) == highlight)
                    return true;
        return false;
    };
    bool before = true;
    bool selected = false;
    SetFocus(main);
    runProgramLoop(main, nullptr, {[&] { before = highlighted(); }, [] { pressKey(VK_F10); },
                                   [&] {
                                       selected = highlighted();
                                       win32::test::closeMenus();
                                   }});
    EXPECT_FALSE(before);
    EXPECT_TRUE(selected);
}

TEST_F(Keyboard, AltF4AsksTheWindowToClose)
{
    onMessage(WM_CLOSE, [](HWND, UINT, WPARAM, LPARAM) -> std::optional<LRESULT> { return 0; });
    SetFocus(main);
    runProgramLoop(main, nullptr, {[] { pressKey(VK_F4, Alt); }});
    EXPECT_EQ(received(WM_CLOSE).size(), 1u);
}

TEST_F(Keyboard, ADisabledWindowTakesNoInput)
{
    const HWND ok = button("OK", BS_DEFPUSHBUTTON | WS_TABSTOP, 272, 10);
    SetFocus(ok);
    EnableWindow(main, FALSE);
    runProgramLoop(main, nullptr, {[ok] { win32::test::click(ok); }, [] { pressKey(VK_RETURN); }});
    EXPECT_TRUE(commands(main).empty());
    EnableWindow(main, TRUE);
    runProgramLoop(main, nullptr, {[ok] { win32::test::click(ok); }});
    EXPECT_EQ(commands(main), std::vector<int>{272});
}

TEST_F(Keyboard, AnOpenMenuTakesItsOwnMnemonics)
{
    runProgramLoop(main, nullptr, {[] { pressKey('A', Alt); }, [] { pressKey('Y'); }});
    const std::vector<int> expected{static_cast<int>(IdmOpen)};
    EXPECT_EQ(commands(main), expected);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
}

} // namespace
} // namespace layer_test

namespace layer_test {
namespace {

struct FocusCue {
    const char* name;
    const char* className; // of the control that the key moves the focus to
    DWORD style;
    int key;
    unsigned modifiers;
    bool frame;       // a frame that a click does not show; the edit's caret shows either way
};

void PrintTo(const FocusCue& row, std::ostream* out) { *out << row.name; }

class FocusCueTest : public Keyboard, public ::testing::WithParamInterface<FocusCue> {};

TEST_P(FocusCueTest, TheKeyboardShowsWhichControlHasTheFocus)
{
    const FocusCue& row = GetParam();
    const bool radio = std::string(row.className) == "button" && (row.style & BS_TYPEMASK) == BS_AUTORADIOBUTTON;
    const DWORD neighbour = radio ? BS_AUTORADIOBUTTON | WS_GROUP | WS_TABSTOP : BS_PUSHBUTTON | WS_TABSTOP;
    const HWND before = button("before", neighbour, 300, 10);
    const HWND target = createChild(main, row.className, "target", WS_VISIBLE | row.style, 10, 40, 80, 20, 301);
    const HWND after = button("after", BS_PUSHBUTTON | WS_TABSTOP, 302, 70);
    QImage unfocused;
    QImage clicked;
    QImage byKeyboard;
    HWND focus = nullptr;
    const auto look = [](HWND control) { return win32::test::widgetOf(control)->grab().toImage(); };
    runProgramLoop(main, nullptr,
                   {[&] { win32::test::click(before); }, [&] { unfocused = look(target); },
                    [&] { win32::test::click(target); }, [&] { clicked = look(target); },
                    [&] { win32::test::click(row.modifiers & Shift ? after : before); },
                    [&] { pressKey(row.key, row.modifiers); },
                    [&] {
                        focus = GetFocus();
                        byKeyboard = look(target);
                    }});
    ASSERT_EQ(focus, target);
    EXPECT_NE(byKeyboard, unfocused);
    if (row.frame) {
        EXPECT_NE(byKeyboard, clicked);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Controls, FocusCueTest,
    ::testing::Values(FocusCue{"PushButtonByTab", "button", BS_PUSHBUTTON | WS_TABSTOP, VK_TAB, 0, true},
                      FocusCue{"DefaultButtonByShiftTab", "button", BS_DEFPUSHBUTTON | WS_TABSTOP, VK_TAB, Shift, true},
                      FocusCue{"CheckBoxByTab", "button", BS_AUTOCHECKBOX | WS_TABSTOP, VK_TAB, 0, true},
                      FocusCue{"RadioButtonByArrow", "button", BS_AUTORADIOBUTTON, VK_DOWN, 0, true},
                      FocusCue{"EditByTab", "edit", WS_BORDER | WS_TABSTOP, VK_TAB, 0, false}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace layer_test

#include "layer_fixture.h"
#include "ansi.h"

#include <QAccessible>
#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QWidget>

#include <algorithm>

using namespace std::chrono_literals;
using win32::test::operator""_ansi;

namespace layer_test {
namespace {

using win32::test::AccessibleEventLog;
using win32::test::AccessibleEventRecord;
using win32::test::accessibleTree;
using win32::test::findNodes;

// Readings that took the focus, in order.
std::vector<std::string> focusedReadings(const AccessibleEventLog& log)
{
    std::vector<std::string> names;
    for (const AccessibleEventRecord& event : log.events())
        if (event.kind == "focus" && event.role == "label")
            names.push_back(event.name);
    return names;
}

// A main window that draws one text and, beside it, a window without a caption that shows
// the picture "TASK1".
class Readings : public LayerTest {
protected:
    Readings()
    {
        onMessage(WM_PAINT, [this](HWND window, UINT, WPARAM, LPARAM) -> std::optional<LRESULT> {
            PAINTSTRUCT ps;
            const HDC dc = BeginPaint(window, &ps);
            if (window == main) {
                RECT line{10, 10, 290, 30};
                DrawTextA(dc, heading.c_str(), -1, &line, DT_LEFT);
            } else if (window == picture) {
                const HDC memory = CreateCompatibleDC(dc);
                const HGDIOBJ previous = SelectObject(memory, bitmap);
                BitBlt(dc, 0, 0, 40, 30, memory, 0, 0, SRCCOPY);
                SelectObject(memory, previous);
                DeleteDC(memory);
            }
            EndPaint(window, &ps);
            return 0;
        });
        main = createTopLevel(WS_CAPTION | WS_SYSMENU, 300, 200, nullptr, u8"Задание 1"_ansi);
        ShowWindow(main, SW_SHOW);
        win32::test::runUntilIdle();
    }

    ~Readings() override { DeleteObject(bitmap); }

    void showPicture()
    {
        picture = createTopLevel(WS_POPUP | WS_BORDER, 60, 50, main, "");
        ShowWindow(picture, SW_SHOWNORMAL);
        UpdateWindow(picture);
    }

    void redraw(const char* text)
    {
        heading = text;
        InvalidateRect(main, nullptr, TRUE);
        win32::test::runUntilIdle();
    }

    HWND main = nullptr;
    HWND picture = nullptr;
    HBITMAP bitmap = LoadBitmapA(instance(), "TASK1");
    std::string heading = u8"Сколько?"_ansi;
};

TEST_F(Readings, TheFocusedWindowReadsItsCaptionTextChoicesAndThePictureBesideIt)
{
    const HWND first = createChild(main, "button", "1", WS_VISIBLE | BS_AUTORADIOBUTTON | WS_GROUP, 10, 60, 40, 20, 11);
    const HWND second = createChild(main, "button", "2", WS_VISIBLE | BS_AUTORADIOBUTTON, 60, 60, 40, 20, 12);
    showPicture();
    SetFocus(main);
    win32::test::runUntilIdle();
    AccessibleEventLog log;
    redraw(u8"Сколько квадратов?"_ansi);
    EXPECT_EQ(focusedReadings(log),
              std::vector<std::string>{std::string(u8"Задание 1. Сколько квадратов? 1, 2. "_ansi) + Task1Description});

    // The choices' group is labelled by the heading, the question it answers, as the focus
    // enters it, and not again while the focus moves within it.
    win32::test::widgetOf(main)->activateWindow();
    SetFocus(first);
    win32::test::runUntilIdle();
    QAccessibleInterface* choice = QAccessible::queryAccessibleInterface(win32::test::widgetOf(first));
    const auto labels = choice->relations(QAccessible::Label);
    ASSERT_EQ(labels.size(), 1u);
    EXPECT_EQ(labels.front().first->text(QAccessible::Name), QString::fromUtf8(u8"Сколько квадратов?"));
    EXPECT_EQ(choice->text(QAccessible::Name), QStringLiteral("1"));
    SetFocus(second);
    win32::test::runUntilIdle();
    EXPECT_TRUE(QAccessible::queryAccessibleInterface(win32::test::widgetOf(second))->relations(QAccessible::Label).empty());

    const auto image = accessibleTree(picture);
    EXPECT_EQ(image.role, "image");
    EXPECT_EQ(image.description, Task1Description);
}

TEST_F(Readings, AChangeIsANewFocusOnlyWhileTheWindowHoldsTheFocus)
{
    const HWND ok = createChild(main, "button", "OK", WS_VISIBLE | BS_PUSHBUTTON | WS_TABSTOP, 10, 100, 60, 24, IDOK);
    SetFocus(main);
    win32::test::runUntilIdle();
    AccessibleEventLog log;
    redraw(u8"Первый"_ansi);
    redraw(u8"Второй"_ansi);
    redraw(u8"Второй"_ansi);
    EXPECT_EQ(focusedReadings(log), (std::vector<std::string>{u8"Задание 1. Первый."_ansi, u8"Задание 1. Второй."_ansi}));

    log.clear();
    SetFocus(ok);
    redraw(u8"Третий"_ansi);
    EXPECT_TRUE(focusedReadings(log).empty());
    SetFocus(main);
    win32::test::runUntilIdle();
    EXPECT_EQ(focusedReadings(log), std::vector<std::string>{u8"Задание 1. Третий."_ansi});
}

INT_PTR CALLBACK helpProc(HWND dialog, UINT message, WPARAM wParam, LPARAM)
{
    if (message == WM_INITDIALOG) {
        SendDlgItemMessageA(dialog, IdcHelpText, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(u8"Текст помощи."_ansi));
        return TRUE;
    }
    if (message == WM_COMMAND && (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL)) {
        EndDialog(dialog, 1);
        return TRUE;
    }
    return FALSE;
}

TEST_F(Readings, PicturesAndIconsAreNamedByTheirTextAlternativesAndAHelpDialogByItsText)
{
    const HWND start = createChild(main, "button", "", WS_VISIBLE | BS_BITMAP, 10, 40, 60, 40, 20);
    SendMessageA(start, BM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LPARAM>(bitmap));
    const auto tree = accessibleTree(main);
    const auto buttons = findNodes(tree, "push button");
    ASSERT_EQ(buttons.size(), 1u);
    EXPECT_EQ(buttons[0]->name, Task1Description);

    struct Seen {
        std::string description;
        std::vector<std::string> images;
    } seen;
    win32::test::setResponder([&](const win32::test::Box& box) {
        const auto tree = accessibleTree(box.window);
        seen.description = tree.description;
        for (const auto* image : findNodes(tree, "image"))
            seen.images.push_back(image->name);
        return win32::test::PressEscape;
    });
    DialogBoxParamA(instance(), "HelpBox", main, helpProc, 0);
    EXPECT_EQ(seen.description, u8"Текст помощи."_ansi);
    EXPECT_EQ(seen.images, std::vector<std::string>{IconDescription});
}

// Qt joins an action's key bindings with ";", and screen readers read "mnemonic;full path;
// accelerator": the shortcut after the tab of a menu item's text is the accelerator.
TEST_F(Readings, AMenuItemTellsItsShortcutAsTheAcceleratorScreenReadersSpeak)
{
    const auto* bar = win32::test::widgetOf(main)->findChild<QMenuBar*>();
    ASSERT_NE(bar, nullptr);
    const QList<QAction*> items = bar->actions().at(0)->menu()->actions();
    ASSERT_EQ(items.size(), 3);
    QAccessibleInterface* exit = QAccessible::queryAccessibleInterface(items.at(2));
    ASSERT_NE(exit, nullptr);
    ASSERT_NE(exit->actionInterface(), nullptr);
    EXPECT_EQ(exit->text(QAccessible::Name), QString::fromUtf8(u8"Выход"));
    EXPECT_EQ(exit->actionInterface()->keyBindingsForAction(QAccessibleActionInterface::pressAction()).join(';'),
              QStringLiteral(";;Alt+X"));
}

// Thirty minutes in steps of 15 s, as the test's time bar goes.
TEST_F(Readings, TheTimeBarIsAStatusBarThatTellsTheTimeLeftOnlyAtMilestones)
{
    InitCommonControls();
    RECT above{0, 160, 300, 175};
    heading = u8"Время"_ansi;
    const HWND bar = createChild(main, PROGRESS_CLASSA, "Progress", WS_VISIBLE | WS_BORDER, 0, 176, 290, 20, 0);
    SendMessageA(bar, PBM_SETRANGE, 0, MAKELPARAM(0, 120));
    SendMessageA(bar, PBM_SETSTEP, 1, 0);
    onMessage(WM_PAINT, [&](HWND window, UINT, WPARAM, LPARAM) -> std::optional<LRESULT> {
        PAINTSTRUCT ps;
        const HDC dc = BeginPaint(window, &ps);
        DrawTextA(dc, heading.c_str(), -1, &above, DT_LEFT);
        EndPaint(window, &ps);
        return 0;
    });
    redraw(heading.c_str());
    AccessibleEventLog log;
    std::vector<std::string> told;
    for (int tick = 1; tick <= 120; ++tick) {
        win32::test::advance(15s);
        SendMessageA(bar, PBM_STEPIT, 0, 0);
        if (tick == 2) {
            const auto tree = accessibleTree(main);
            const auto bars = findNodes(tree, "status bar");
            ASSERT_EQ(bars.size(), 1u);
            EXPECT_EQ(bars[0]->name, u8"Время. Прошло 2 из 120, осталось 30 мин."_ansi);
        }
    }
    for (const AccessibleEventRecord& event : log.events())
        if (event.kind == "shown" && event.role == "notification")
            told.push_back(event.name);
    EXPECT_EQ(told, (std::vector<std::string>{
                        u8"Время. Прошло 20 из 120, осталось 25 мин."_ansi, u8"Время. Прошло 40 из 120, осталось 20 мин."_ansi,
                        u8"Время. Прошло 60 из 120, осталось 15 мин."_ansi, u8"Время. Прошло 80 из 120, осталось 10 мин."_ansi,
                        u8"Время. Прошло 100 из 120, осталось 5 мин."_ansi, u8"Время. Прошло 116 из 120, осталось 1 мин."_ansi}));
}

} // namespace
} // namespace layer_test

#include "layer_fixture.h"
#include "ansi.h"

#include <QWidget>

using win32::test::operator""_ansi;

namespace layer_test {
namespace {

using win32::test::Box;

INT_PTR CALLBACK aboutProc(HWND dialog, UINT message, WPARAM wParam, LPARAM)
{
    if (message == WM_INITDIALOG)
        return TRUE;
    if (message == WM_COMMAND && (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL)) {
        EndDialog(dialog, 1);
        return FALSE;
    }
    return FALSE;
}

INT_PTR CALLBACK helpProc(HWND dialog, UINT message, WPARAM wParam, LPARAM)
{
    if (message == WM_INITDIALOG) {
        SendDlgItemMessageA(dialog, IdcHelpText, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(u8"Текст помощи."_ansi));
        return TRUE;
    }
    return aboutProc(dialog, message, wParam, 0);
}

class Dialogs : public LayerTest {
protected:
    Dialogs()
    {
        main = createTopLevel();
        ShowWindow(main, SW_SHOW);
    }

    HWND main = nullptr;
};

RECT rectIn(HWND dialog, HWND control)
{
    RECT rect;
    GetWindowRect(control, &rect);
    POINT origin{0, 0};
    ClientToScreen(dialog, &origin);
    return RECT{rect.left - origin.x, rect.top - origin.y, rect.right - origin.x, rect.bottom - origin.y};
}

TEST_F(Dialogs, ATemplateBecomesADialogInPixels)
{
    std::optional<Box> seen;
    RECT client{};
    RECT ok{};
    RECT picture{};
    RECT mapped{26, 63, 26 + 48, 63 + 15};
    RECT outer{};
    POINT ownerOrigin{0, 0};
    ClientToScreen(main, &ownerOrigin);
    int focusId = 0;
    bool ownerEnabled = true;
    win32::test::setResponder([&](const Box& box) {
        seen = box;
        GetClientRect(box.window, &client);
        GetWindowRect(box.window, &outer);
        ok = rectIn(box.window, GetDlgItem(box.window, IDOK));
        picture = rectIn(box.window, GetWindow(GetDlgItem(box.window, IDOK), GW_HWNDNEXT));
        MapDialogRect(box.window, &mapped);
        focusId = GetDlgCtrlID(GetFocus());
        ownerEnabled = IsWindowEnabled(main);
        return IDOK;
    });
    EXPECT_EQ(DialogBoxParamA(instance(), "aboutauthor", main, aboutProc, 0), 1);
    ASSERT_TRUE(seen);
    EXPECT_EQ(seen->kind, win32::test::BoxKind::Dialog);
    EXPECT_EQ(seen->caption, u8"Об авторе..."_ansi);
    EXPECT_EQ(seen->templateName, "AboutAuthor");
    EXPECT_EQ(seen->owner, main);
    EXPECT_EQ(client.right, 150);
    EXPECT_EQ(client.bottom, 146);
    EXPECT_EQ(outer.left, ownerOrigin.x + 27);
    EXPECT_EQ(outer.top, ownerOrigin.y + 29);
    EXPECT_EQ(ok.left, 39);
    EXPECT_EQ(ok.top, 102);
    EXPECT_EQ(ok.right - ok.left, 72);
    EXPECT_EQ(ok.bottom - ok.top, 24);
    EXPECT_EQ(mapped.left, ok.left);
    EXPECT_EQ(mapped.bottom, ok.bottom);
    EXPECT_EQ(picture.left, 37);
    EXPECT_EQ(picture.top, 21);
    EXPECT_EQ(picture.right - picture.left, 40);
    EXPECT_EQ(picture.bottom - picture.top, 30);
    EXPECT_EQ(focusId, IDOK);
    EXPECT_FALSE(ownerEnabled);
    EXPECT_TRUE(IsWindowEnabled(main));
    EXPECT_EQ(win32::test::topLevelWindows().size(), 1u);
}

TEST_F(Dialogs, EnterEscAndTheCloseBoxEachCloseIt)
{
    for (const int response : {win32::test::PressEnter, win32::test::PressEscape, win32::test::CloseBox, IDOK}) {
        SCOPED_TRACE(response);
        win32::test::setResponder([response](const Box&) { return response; });
        EXPECT_EQ(DialogBoxParamA(instance(), "AboutAuthor", main, aboutProc, 0), 1);
        EXPECT_EQ(DialogBoxParamA(instance(), "HelpBox", main, helpProc, 0), 1);
    }
    EXPECT_EQ(win32::test::unansweredBoxes(), 0);
}

TEST_F(Dialogs, TheHelpTextCanBeScrolledButNotEdited)
{
    std::string text;
    int focusAfterTab = 0;
    win32::test::setResponder([&](const Box& box) {
        win32::test::pressKey(VK_TAB);
        win32::test::runUntilIdle();
        focusAfterTab = GetDlgCtrlID(GetFocus());
        win32::test::typeText("x");
        win32::test::pressKey(VK_DOWN);
        win32::test::runUntilIdle();
        char buffer[100] = {};
        GetDlgItemTextA(box.window, IdcHelpText, buffer, sizeof buffer);
        text = buffer;
        return win32::test::PressEnter;
    });
    EXPECT_EQ(DialogBoxParamA(instance(), "HelpBox", main, helpProc, 0), 1);
    EXPECT_EQ(focusAfterTab, IdcHelpText);
    EXPECT_EQ(text, u8"Текст помощи."_ansi);
}

// As DefWindowProc does when the owner is activated again: the focus is the owner's, not
// the control's that had it before the dialog.
TEST_F(Dialogs, TheOwnerTakesTheFocusWhenTheDialogEnds)
{
    const HWND field = createChild(main, "edit", "", WS_VISIBLE | WS_BORDER, 10, 10, 100, 20, 273);
    SetFocus(field);
    win32::test::setResponder([](const Box&) { return IDOK; });
    EXPECT_EQ(DialogBoxParamA(instance(), "AboutAuthor", main, aboutProc, 0), 1);
    EXPECT_EQ(GetFocus(), main);
}

TEST_F(Dialogs, TicksReachTheOwnerWhileADialogIsOpen)
{
    SetTimer(main, 1, 15000, nullptr);
    win32::test::setResponder([](const Box&) {
        win32::test::advance(std::chrono::seconds(30));
        return IDOK;
    });
    DialogBoxParamA(instance(), "HelpBox", main, helpProc, 0);
    EXPECT_EQ(received(WM_TIMER).size(), 2u);
}

INT_PTR CALLBACK stubbornProc(HWND, UINT message, WPARAM, LPARAM) { return message == WM_INITDIALOG; }

TEST_F(Dialogs, ADialogThatNeverEndsCannotHangATest)
{
    EXPECT_EQ(DialogBoxParamA(instance(), "AboutAuthor", main, stubbornProc, 0), IDCANCEL);
    EXPECT_EQ(win32::test::unansweredBoxes(), 1);
    EXPECT_TRUE(IsWindowEnabled(main));
}

TEST_F(Dialogs, AMissingTemplateOpensNothing)
{
    EXPECT_EQ(DialogBoxParamA(instance(), "NoSuchDialog", main, aboutProc, 0), -1);
    EXPECT_TRUE(win32::test::boxesShown().empty());
    EXPECT_TRUE(IsWindowEnabled(main));
}

} // namespace
} // namespace layer_test

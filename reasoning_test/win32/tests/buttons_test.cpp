#include "layer_fixture.h"

#include <QAbstractButton>

namespace layer_test {
namespace {

class Buttons : public LayerTest {
protected:
    Buttons()
    {
        main = createTopLevel();
        ShowWindow(main, SW_SHOW);
    }

    HWND button(const char* text, DWORD style, int id)
    {
        return createChild(main, "button", text, WS_VISIBLE | style, 10, 10 + 20 * (id % 10), 80, 15, id);
    }

    HWND main = nullptr;
};

TEST_F(Buttons, AClickSendsBnClickedWithTheId)
{
    const HWND ok = button("OK", BS_DEFPUSHBUTTON | WS_TABSTOP, 272);
    win32::test::click(ok);
    win32::test::runUntilIdle();
    const std::vector<Received> clicks = received(WM_COMMAND);
    ASSERT_EQ(clicks.size(), 1u);
    EXPECT_EQ(LOWORD(clicks.front().wParam), 272);
    EXPECT_EQ(HIWORD(clicks.front().wParam), BN_CLICKED);
    EXPECT_EQ(reinterpret_cast<HWND>(clicks.front().lParam), ok);
    EXPECT_EQ(GetFocus(), ok);
}

TEST_F(Buttons, AButtonThatGoesAwayInItsOwnClickIsNoTrouble)
{
    const HWND start = button("", BS_BITMAP, 264);
    onMessage(WM_COMMAND, [](HWND, UINT, WPARAM, LPARAM lParam) -> std::optional<LRESULT> {
        DestroyWindow(reinterpret_cast<HWND>(lParam));
        return 0;
    });
    win32::test::click(start);
    win32::test::runUntilIdle();
    EXPECT_FALSE(IsWindow(start));
    EXPECT_EQ(GetFocus(), main);
}

TEST_F(Buttons, AutomaticRadioButtonsAreExclusiveWithinTheirGroup)
{
    for (int k = 1; k <= 3; ++k)
        button(std::to_string(k).c_str(), BS_AUTORADIOBUTTON | (k == 1 ? WS_GROUP | WS_TABSTOP : 0), 265 + k);
    const HWND otherGroup = button("x", BS_AUTORADIOBUTTON | WS_GROUP, 270);
    CheckDlgButton(main, 270, BST_CHECKED);
    win32::test::click(GetDlgItem(main, 267));
    win32::test::runUntilIdle();
    EXPECT_EQ(IsDlgButtonChecked(main, 267), BST_CHECKED);
    win32::test::click(GetDlgItem(main, 268));
    win32::test::runUntilIdle();
    EXPECT_EQ(IsDlgButtonChecked(main, 266), BST_UNCHECKED);
    EXPECT_EQ(IsDlgButtonChecked(main, 267), BST_UNCHECKED);
    EXPECT_EQ(IsDlgButtonChecked(main, 268), BST_CHECKED);
    EXPECT_EQ(IsDlgButtonChecked(main, 270), BST_CHECKED);
    EXPECT_TRUE(qobject_cast<QAbstractButton*>(win32::test::widgetOf(GetDlgItem(main, 268)))->isChecked());
    EXPECT_FALSE(qobject_cast<QAbstractButton*>(win32::test::widgetOf(GetDlgItem(main, 267)))->isChecked());
    EXPECT_EQ(IsDlgButtonChecked(main, 999), 0u);
    (void)otherGroup;
    const std::vector<int> clicked{267, 268};
    EXPECT_EQ(commands(main), clicked);
}

TEST_F(Buttons, ABitmapButtonShowsTheImageItIsGiven)
{
    const HWND start = button("", BS_BITMAP, 264);
    const HBITMAP first = LoadBitmapA(instance(), "TASK1");
    const HBITMAP second = LoadBitmapA(instance(), "TASK11");
    EXPECT_EQ(SendMessageA(start, BM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LPARAM>(first)), 0);
    EXPECT_EQ(SendMessageA(start, BM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LPARAM>(second)),
              reinterpret_cast<LRESULT>(first));
    EXPECT_EQ(SendMessageA(start, BM_GETIMAGE, IMAGE_BITMAP, 0), reinterpret_cast<LRESULT>(second));
    const auto* widget = qobject_cast<QAbstractButton*>(win32::test::widgetOf(start));
    EXPECT_EQ(widget->iconSize(), QSize(16, 8));
    EXPECT_FALSE(widget->icon().isNull());
}

} // namespace
} // namespace layer_test

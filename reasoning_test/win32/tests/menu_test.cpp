#include "layer_fixture.h"
#include "ansi.h"

#include <QMenuBar>
#include <QWidget>

using win32::test::operator""_ansi;

namespace layer_test {
namespace {

using Menus = LayerTest;

std::string menuString(HMENU menu, UINT id)
{
    char text[100] = {};
    GetMenuStringA(menu, id, text, sizeof text, MF_BYCOMMAND);
    return text;
}

TEST_F(Menus, TheClassMenuBecomesTheMenuBar)
{
    const HWND window = createTopLevel();
    const HMENU menu = GetMenu(window);
    ASSERT_NE(menu, nullptr);
    ASSERT_EQ(GetMenuItemCount(menu), 2);
    const HMENU file = GetSubMenu(menu, 0);
    ASSERT_EQ(GetMenuItemCount(file), 3);
    EXPECT_EQ(GetMenuItemID(file, 0), IdmOpen);
    EXPECT_EQ(GetMenuItemID(file, 2), IdmExit);
    EXPECT_EQ(menuString(file, IdmExit), u8"В&ыход\tAlt+X"_ansi);
    const auto* bar = win32::test::widgetOf(window)->findChild<QMenuBar*>();
    ASSERT_NE(bar, nullptr);
    ASSERT_EQ(bar->actions().size(), 2);
    EXPECT_EQ(bar->actions().at(0)->text(), QStringLiteral("&Файл"));
    const QList<QAction*> items = bar->actions().at(0)->menu()->actions();
    ASSERT_EQ(items.size(), 3);
    EXPECT_TRUE(items.at(1)->isSeparator());
    EXPECT_EQ(items.at(2)->text(), QStringLiteral("В&ыход\tAlt+X"));
}

TEST_F(Menus, ChoosingAnItemSendsItsCommand)
{
    const HWND window = createTopLevel();
    ASSERT_TRUE(win32::test::chooseMenuItem(window, IdmHelp));
    win32::test::runUntilIdle();
    const std::vector<int> expected{static_cast<int>(IdmHelp)};
    EXPECT_EQ(commands(window), expected);
    EXPECT_EQ(HIWORD(received(WM_COMMAND).front().wParam), 0);
}

TEST_F(Menus, ModifyMenuByCommandGivesTheItemANewIdAndText)
{
    const HWND window = createTopLevel();
    const HMENU menu = GetMenu(window);
    constexpr UINT MainMenu = 265;
    ASSERT_TRUE(ModifyMenuA(menu, IdmOpen, MF_BYCOMMAND | MF_STRING, MainMenu, u8"Главное Меню"_ansi));
    EXPECT_EQ(menuString(menu, MainMenu), u8"Главное Меню"_ansi);
    EXPECT_EQ(menuString(menu, IdmOpen), "");
    ASSERT_TRUE(win32::test::chooseMenuItem(window, MainMenu));
    EXPECT_FALSE(win32::test::chooseMenuItem(window, IdmOpen));
    ASSERT_TRUE(ModifyMenuA(menu, MainMenu, MF_BYCOMMAND | MF_STRING, IdmOpen, u8"Начать Тест"_ansi));
    EXPECT_EQ(menuString(menu, IdmOpen), u8"Начать Тест"_ansi);
    EXPECT_FALSE(ModifyMenuA(menu, 999, MF_BYCOMMAND | MF_STRING, 1, u8"нет"_ansi));
    win32::test::runUntilIdle();
    const std::vector<int> expected{static_cast<int>(MainMenu)};
    EXPECT_EQ(commands(window), expected);
}

} // namespace
} // namespace layer_test

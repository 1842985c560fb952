#include "layer_fixture.h"
#include "ansi.h"

#include "win32/text_codec.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QScrollBar>

using win32::test::operator""_ansi;
using namespace Qt::Literals::StringLiterals;

namespace layer_test {
namespace {

class Edits : public LayerTest {
protected:
    Edits()
    {
        main = createTopLevel();
        ShowWindow(main, SW_SHOW);
    }

    HWND field(DWORD style, int width)
    {
        const HWND created = createChild(main, "edit", "", WS_VISIBLE | WS_BORDER | WS_TABSTOP | style, 60, 220, width, 20, 273);
        SetFocus(created);
        return created;
    }

    static std::string text(HWND window)
    {
        char buffer[1000] = {};
        SendMessageA(window, WM_GETTEXT, sizeof buffer, reinterpret_cast<LPARAM>(buffer));
        return buffer;
    }

    // Opens the field's context menu with a right click and lists its items as
    // "Item" when enabled, "(Item)" when not, and "-" for a separator.
    static QStringList contextMenu(HWND window)
    {
        win32::test::rightClick(window);
        win32::test::runUntilIdle();
        const auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        QStringList items;
        for (const QAction* action : menu ? menu->actions() : QList<QAction*>())
            items << (action->isSeparator() ? QStringLiteral("-")
                      : action->isEnabled() ? action->text()
                                            : QLatin1Char('(') + action->text() + QLatin1Char(')'));
        return items;
    }

    // Highlights the item of the open context menu and presses Enter, as the keyboard chooses it.
    static void choose(const QString& item)
    {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_NE(menu, nullptr);
        for (QAction* action : menu->actions())
            if (action->text() == item)
                menu->setActiveAction(action);
        ASSERT_NE(menu->activeAction(), nullptr) << item.toStdString();
        win32::test::pressKey(VK_RETURN);
        win32::test::runUntilIdle();
    }

    std::size_t changes() const
    {
        std::size_t count = 0;
        for (const Received& command : received(WM_COMMAND))
            if (HIWORD(command.wParam) == EN_CHANGE)
                ++count;
        return count;
    }

    HWND main = nullptr;
};

TEST_F(Edits, UppercaseTurnsLatinAndRussianLettersIntoCapitals)
{
    const HWND answer = field(ES_UPPERCASE | ES_AUTOHSCROLL, 180);
    win32::test::typeText(u8"abc ёжик 12"_ansi);
    win32::test::runUntilIdle();
    EXPECT_EQ(text(answer), u8"ABC ЁЖИК 12"_ansi);
    win32::test::pasteText(u8"дом"_ansi);
    win32::test::runUntilIdle();
    EXPECT_EQ(text(answer), u8"ABC ЁЖИК 12ДОМ"_ansi);
}

// Whatever reaches the field, it shows exactly the text that WM_GETTEXT gives the program.
TEST_F(Edits, CharactersWithoutAWindows1251FormShowAsTheProgramReadsThem)
{
    struct Row {
        const char* name;
        std::function<void()> enter;
        const char* expected;
    };
    const Row rows[] = {
        {"pasted: accented Latin, the euro, an emoji",
         [] {
             QGuiApplication::clipboard()->setText(QString::fromUtf8(u8"aü€😀дом"));
             win32::test::pressKey('V', win32::test::Control);
         },
         u8"A?€?ДОМ"_ansi},
        {"typed: a micro sign, whose capital is Greek", [] { win32::test::typeText("\xB5"); }, "\xB5"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const HWND answer = field(ES_UPPERCASE | ES_AUTOHSCROLL, 180);
        row.enter();
        win32::test::runUntilIdle();
        EXPECT_EQ(text(answer), row.expected);
        const auto* shown = qobject_cast<QLineEdit*>(win32::test::widgetOf(answer));
        ASSERT_NE(shown, nullptr);
        EXPECT_EQ(shown->text(), win32::fromAnsi(text(answer)));
        DestroyWindow(answer);
    }
}

TEST_F(Edits, WithoutAutoScrollTheFieldTakesOnlyWhatItsWidthShows)
{
    struct Row {
        const char* name;
        int width;
        bool paste;
    };
    const Row rows[] = {
        {"one cell, typed", 18, false},  {"one cell, pasted", 18, true},   {"four cells, typed", 72, false},
        {"four cells, pasted", 72, true}, {"ten cells, typed", 180, false}, {"ten cells, pasted", 180, true},
    };
    const char* const input = u8"ЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖ"_ansi;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const HWND answer = field(ES_UPPERCASE, row.width);
        if (row.paste)
            win32::test::pasteText(input);
        else
            win32::test::typeText(input);
        win32::test::runUntilIdle();
        const std::string taken = text(answer);
        EXPECT_GE(taken.size(), static_cast<std::size_t>(row.width / 18));
        EXPECT_LT(taken.size(), std::string(input).size());
        DestroyWindow(answer);
    }
}

TEST_F(Edits, AClickGivesTheFieldTheFocusAndTypingReachesIt)
{
    const HWND answer = field(ES_UPPERCASE, 180);
    // A click lands on whatever lies under the pointer, so the second field sits below.
    const HWND other = createChild(main, "edit", "", WS_VISIBLE | WS_BORDER | WS_TABSTOP | ES_UPPERCASE, 60, 250, 180, 20, 274);
    SetFocus(other);
    ASSERT_EQ(GetFocus(), other);
    win32::test::click(answer);
    win32::test::runUntilIdle();
    EXPECT_EQ(GetFocus(), answer);
    win32::test::typeText(u8"да"_ansi);
    win32::test::runUntilIdle();
    EXPECT_EQ(text(answer), u8"ДА"_ansi);
    EXPECT_EQ(text(other), "");
}

TEST_F(Edits, AutoScrollTakesAnyLengthAndPastingStopsAtTheLineBreak)
{
    const HWND answer = field(ES_AUTOHSCROLL, 18);
    win32::test::pasteText(u8"длинное слово\r\nвторая строка"_ansi);
    win32::test::runUntilIdle();
    EXPECT_EQ(text(answer), u8"длинное слово"_ansi);
}

TEST_F(Edits, CaretKeysAndBackspaceEditTheText)
{
    const HWND answer = field(ES_UPPERCASE, 180);
    win32::test::typeText(u8"кот"_ansi);
    win32::test::pressKey(VK_LEFT);
    win32::test::pressKey(VK_BACK);
    win32::test::runUntilIdle();
    EXPECT_EQ(text(answer), u8"КТ"_ansi);
    SetWindowTextA(answer, u8"дом"_ansi);
    EXPECT_EQ(text(answer), u8"дом"_ansi);
    EXPECT_EQ(GetWindowTextLengthA(answer), 3);
}

TEST_F(Edits, DeleteRemovesTheCharacterAfterTheCaretAndTypesNothing)
{
    const HWND answer = field(ES_UPPERCASE, 180);
    win32::test::typeText("339");
    win32::test::pressKey(VK_HOME);
    win32::test::pressKey(VK_DELETE);
    win32::test::runUntilIdle();
    EXPECT_EQ(text(answer), "39");
}

// The control keys of the classic edit control, each from a field holding "39".
TEST_F(Edits, ControlKeysAreThoseOfTheClassicEditControl)
{
    struct Row {
        const char* name;
        std::function<void()> keys;
        const char* expected;
    };
    const Row rows[] = {
        {"Ctrl+Z takes back the paste", [] { win32::test::pasteText("5"); win32::test::pressKey('Z', win32::test::Control); }, "39"},
        {"a second Ctrl+Z puts back what the first took back",
         [] {
             win32::test::typeText("12");
             win32::test::pressKey('Z', win32::test::Control);
             win32::test::pressKey('Z', win32::test::Control);
         },
         "3912"},
        {"characters typed one after another are taken back together",
         [] { win32::test::typeText("12"); win32::test::pressKey('Z', win32::test::Control); }, "39"},
        {"typing somewhere else is an edit of its own",
         [] {
             win32::test::typeText("1");
             win32::test::pressKey(VK_HOME);
             win32::test::typeText("2");
             win32::test::pressKey('Z', win32::test::Control);
         },
         "391"},
        {"a text set by the program is not taken back", [] { win32::test::pressKey('Z', win32::test::Control); }, "39"},
        {"Ctrl+Backspace deletes no word", [] { win32::test::pressKey(VK_BACK, win32::test::Control); }, "39"},
        {"Ctrl+A chooses nothing", [] { win32::test::pressKey('A', win32::test::Control); win32::test::typeText("5"); }, "395"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const HWND answer = field(ES_AUTOHSCROLL, 180);
        SetWindowTextA(answer, "39");
        row.keys();
        win32::test::runUntilIdle();
        EXPECT_EQ(text(answer), row.expected);
        DestroyWindow(answer);
    }
}

// The selection stays while the focus is elsewhere, and is there again when it comes back.
TEST_F(Edits, TheSelectionOutlivesALossOfTheFocus)
{
    const HWND answer = field(ES_AUTOHSCROLL, 180);
    // Qt tells a widget of its lost focus only in the active window.
    win32::test::widgetOf(main)->activateWindow();
    win32::test::runUntilIdle();
    ASSERT_EQ(QApplication::focusWidget(), win32::test::widgetOf(answer));
    SetWindowTextA(answer, "339");
    SendMessageA(answer, EM_SETSEL, 1, 3);
    SetFocus(main);
    SetFocus(answer);
    QGuiApplication::clipboard()->setText(QStringLiteral("(nothing copied)"));
    SendMessageA(answer, WM_COPY, 0, 0);
    EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), "39");
}

// The classic edit control's menu, each item enabled as the state of the field allows.
TEST_F(Edits, ARightClickOpensTheEditMenuWithItsItemsEnabledAsTheFieldAllows)
{
    struct Row {
        const char* name;
        DWORD style;
        std::function<void(HWND)> prepare;
        const char* clipboard;
        QStringList items;
    };
    const Row rows[] = {
        {"an empty field, the focus elsewhere", 0, [this](HWND) { SetFocus(main); }, "",
         {u"(Отменить)"_s, u"-"_s, u"(Вырезать)"_s, u"(Копировать)"_s, u"(Вставить)"_s, u"(Удалить)"_s, u"-"_s, u"(Выделить все)"_s}},
        {"typed text, nothing chosen, text to paste", 0, [](HWND) { win32::test::typeText("39"); }, "5",
         {u"Отменить"_s, u"-"_s, u"(Вырезать)"_s, u"(Копировать)"_s, u"Вставить"_s, u"(Удалить)"_s, u"-"_s, u"Выделить все"_s}},
        {"all of it chosen", 0,
         [](HWND field) { SetWindowTextA(field, "39"); SendMessageA(field, EM_SETSEL, 0, -1); }, "",
         {u"(Отменить)"_s, u"-"_s, u"Вырезать"_s, u"Копировать"_s, u"(Вставить)"_s, u"Удалить"_s, u"-"_s, u"(Выделить все)"_s}},
        {"read-only, part chosen", ES_READONLY,
         [](HWND field) { SetWindowTextA(field, "39"); SendMessageA(field, EM_SETSEL, 0, 1); }, "5",
         {u"(Отменить)"_s, u"-"_s, u"(Вырезать)"_s, u"Копировать"_s, u"(Вставить)"_s, u"(Удалить)"_s, u"-"_s, u"Выделить все"_s}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const HWND answer = field(ES_AUTOHSCROLL | row.style, 180);
        row.prepare(answer);
        win32::test::runUntilIdle();
        QGuiApplication::clipboard()->setText(QString::fromUtf8(row.clipboard));
        EXPECT_EQ(contextMenu(answer), row.items);
        EXPECT_EQ(GetFocus(), answer);
        win32::test::closeMenus();
        DestroyWindow(answer);
    }
}

// Each item does what its key does, through the same rules and with the same EN_CHANGE.
TEST_F(Edits, TheEditMenuItemsChangeTheFieldAsTheirKeysDo)
{
    struct Row {
        const char* name;
        int selectionStart;
        int selectionEnd;
        QString clipboard;
        QString item;
        const char* text;
        QString clipboardAfter;
        std::size_t changes;
    };
    const Row rows[] = {
        {"cut", 0, 1, "", u"Вырезать"_s, "39", "3", 1},
        {"copy", 0, 2, "", u"Копировать"_s, "339", "33", 0},
        {"paste", 3, 3, "5", u"Вставить"_s, "3395", "5", 1},
        {"paste without a Windows-1251 form", 3, 3, u"ą"_s, u"Вставить"_s, "339?", u"ą"_s, 1},
        {"delete", 1, 2, "5", u"Удалить"_s, "39", "5", 1},
        {"select all", 1, 1, "5", u"Выделить все"_s, "339", "5", 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const HWND answer = field(ES_AUTOHSCROLL, 180);
        SetWindowTextA(answer, "339");
        SendMessageA(answer, EM_SETSEL, row.selectionStart, row.selectionEnd);
        QGuiApplication::clipboard()->setText(row.clipboard);
        contextMenu(answer);
        m_received.clear();
        choose(row.item);
        EXPECT_EQ(text(answer), row.text);
        EXPECT_EQ(QGuiApplication::clipboard()->text(), row.clipboardAfter);
        EXPECT_EQ(changes(), row.changes);
        DestroyWindow(answer);
    }
    // Choosing all and typing replaces the whole text; undoing takes back a paste.
    const HWND answer = field(ES_AUTOHSCROLL, 180);
    SetWindowTextA(answer, "39");
    contextMenu(answer);
    choose(u"Выделить все"_s);
    win32::test::typeText("5");
    win32::test::runUntilIdle();
    EXPECT_EQ(text(answer), "5");
    SetWindowTextA(answer, "39");
    win32::test::pasteText("7");
    contextMenu(answer);
    m_received.clear();
    choose(u"Отменить"_s);
    EXPECT_EQ(text(answer), "39");
    EXPECT_EQ(changes(), 1u);
}

// Without ES_AUTOHSCROLL the menu pastes no more than the field's width takes, as Ctrl+V does.
TEST_F(Edits, TheEditMenuPastesOnlyWhatTheFieldsWidthTakes)
{
    const QString longText = QStringLiteral("12345678901234567890");
    const HWND byKeys = field(0, 60);
    win32::test::pasteText("12345678901234567890");
    win32::test::runUntilIdle();
    const HWND byMenu = field(0, 60);
    QGuiApplication::clipboard()->setText(longText);
    contextMenu(byMenu);
    choose(u"Вставить"_s);
    EXPECT_FALSE(text(byMenu).empty());
    EXPECT_LT(text(byMenu).size(), static_cast<std::size_t>(longText.size()));
    EXPECT_EQ(text(byMenu), text(byKeys));
}

TEST_F(Edits, AReadOnlyMultiLineBoxWrapsScrollsAndTakesNoTyping)
{
    const HWND help = field(ES_MULTILINE | ES_READONLY | WS_VSCROLL, 200);
    MoveWindow(help, 10, 10, 200, 60, TRUE);
    std::string longText;
    for (int i = 0; i < 40; ++i)
        longText += u8"слово "_ansi;
    SendMessageA(help, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(longText.c_str()));
    win32::test::typeText("x");
    win32::test::pasteText("y");
    win32::test::runUntilIdle();
    EXPECT_EQ(text(help).substr(0, 11), u8"слово слово"_ansi);
    EXPECT_EQ(text(help).size(), longText.size());
    auto* box = qobject_cast<QPlainTextEdit*>(win32::test::widgetOf(help));
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->isReadOnly());
    EXPECT_EQ(box->lineWrapMode(), QPlainTextEdit::WidgetWidth);
    EXPECT_EQ(box->wordWrapMode(), QTextOption::WordWrap);
    EXPECT_EQ(box->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    EXPECT_GT(box->verticalScrollBar()->maximum(), 0);
}

} // namespace
} // namespace layer_test

#include "layer_fixture.h"
#include "ansi.h"

using win32::test::operator""_ansi;

#include <QApplication>
#include <QWidget>
#include <QWindow>

#include "win32/message_box.h"

#include <QGuiApplication>
#include <QIcon>
#include <QImage>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QWidget>

namespace layer_test {
namespace {

using MessageBoxes = LayerTest;
using win32::test::Box;

TEST_F(MessageBoxes, TheResponderSeesWhatTheBoxShows)
{
    const HWND owner = createTopLevel();
    ShowWindow(owner, SW_SHOW);
    std::optional<Box> seen;
    bool ownerEnabled = true;
    win32::test::setResponder([&](const Box& box) {
        seen = box;
        ownerEnabled = IsWindowEnabled(owner);
        return IDOK;
    });
    const int result = MessageBoxA(owner, u8"Вы действительно хотите выйти из программы?"_ansi, "",
                                   MB_OKCANCEL | MB_ICONWARNING | MB_DEFBUTTON2);
    EXPECT_EQ(result, IDOK);
    ASSERT_TRUE(seen);
    EXPECT_EQ(seen->kind, win32::test::BoxKind::MessageBox);
    EXPECT_EQ(seen->owner, owner);
    EXPECT_EQ(seen->text, u8"Вы действительно хотите выйти из программы?"_ansi);
    EXPECT_EQ(seen->caption, "");
    EXPECT_EQ(seen->icon, MB_ICONWARNING);
    EXPECT_EQ(seen->buttons, MB_OKCANCEL);
    EXPECT_EQ(seen->defaultButton, IDCANCEL);
    const char* const cancel = u8"Отмена"_ansi; // clang 14 fails on the literal inside the braces
    const std::vector<std::string> texts{"OK", cancel};
    EXPECT_EQ(seen->buttonTexts, texts);
    EXPECT_FALSE(ownerEnabled);
    EXPECT_TRUE(IsWindowEnabled(owner));
    EXPECT_EQ(win32::test::boxesShown().size(), 1u);
}

struct AnswerRow {
    const char* name;
    UINT type;
    int response;
    int result;
};

TEST_F(MessageBoxes, EachWayOfClosingGivesItsResult)
{
    const AnswerRow rows[] = {
        {"OK pressed", MB_OKCANCEL, IDOK, IDOK},
        {"Cancel pressed", MB_OKCANCEL, IDCANCEL, IDCANCEL},
        {"Esc on OK and Cancel", MB_OKCANCEL, win32::test::PressEscape, IDCANCEL},
        {"close box on OK and Cancel", MB_OKCANCEL, win32::test::CloseBox, IDCANCEL},
        {"Enter with Cancel the default", MB_OKCANCEL | MB_DEFBUTTON2, win32::test::PressEnter, IDCANCEL},
        {"Enter with OK the default", MB_OKCANCEL, win32::test::PressEnter, IDOK},
        {"Esc on OK alone", MB_OK, win32::test::PressEscape, IDOK},
        {"close box on OK alone", MB_OK | MB_ICONERROR, win32::test::CloseBox, IDOK},
    };
    const HWND owner = createTopLevel();
    for (const AnswerRow& row : rows) {
        SCOPED_TRACE(row.name);
        win32::test::setResponder([&](const Box&) { return row.response; });
        EXPECT_EQ(MessageBoxA(owner, u8"Текст"_ansi, "Warning", row.type), row.result);
    }
    EXPECT_EQ(win32::test::unansweredBoxes(), 0);
}

// What the window system is given as the title: Qt shows its application's name for an
// empty one, so an empty caption must reach it as a blank.
QString platformTitle(const QWidget* widget)
{
    return widget && widget->windowHandle() ? widget->windowHandle()->title() : QStringLiteral("(no window)");
}

TEST_F(MessageBoxes, AnEmptyCaptionShowsAnEmptyTitleBar)
{
    const HWND owner = createTopLevel(WS_CAPTION | WS_SYSMENU, 300, 460, nullptr, "");
    ShowWindow(owner, SW_SHOW);
    QString boxTitle;
    win32::test::setResponder([&](const Box&) {
        boxTitle = platformTitle(QApplication::activeModalWidget());
        return IDOK;
    });
    MessageBoxA(owner, "?", "", MB_OKCANCEL);
    const HWND renamed = createTopLevel();
    ShowWindow(renamed, SW_SHOW);
    SetWindowTextA(renamed, "");
    for (const QString& title : {boxTitle, platformTitle(win32::test::widgetOf(owner)),
                                 platformTitle(win32::test::widgetOf(renamed))}) {
        EXPECT_FALSE(title.isEmpty());
        EXPECT_TRUE(title.trimmed().isEmpty()) << title.toStdString();
    }
    char text[10] = "x";
    GetWindowTextA(owner, text, sizeof text);
    EXPECT_STREQ(text, "");
}

TEST_F(MessageBoxes, ABoxWithoutAResponderIsClosedAndCounted)
{
    EXPECT_EQ(MessageBoxA(nullptr, "No Acceleraotrs Loaded", "Warning", MB_ICONERROR), IDOK);
    EXPECT_EQ(win32::test::unansweredBoxes(), 1);
    ASSERT_EQ(win32::test::boxesShown().size(), 1u);
    EXPECT_EQ(win32::test::boxesShown().front().caption, "Warning");
    EXPECT_EQ(win32::test::boxesShown().front().icon, MB_ICONERROR);
}

// The owner, activated again, takes the focus itself (DefWindowProc on WM_ACTIVATE), not
// the control that had it before the box.
TEST_F(MessageBoxes, TheOwnerTakesTheFocusWhenTheBoxCloses)
{
    const HWND owner = createTopLevel();
    const HWND field = createChild(owner, "edit", "", WS_VISIBLE | WS_BORDER, 10, 10, 100, 20, 273);
    ShowWindow(owner, SW_SHOW);
    SetFocus(field);
    win32::test::setResponder([](const Box&) { return IDOK; });
    MessageBoxA(owner, u8"Текст"_ansi, "", MB_OK);
    EXPECT_EQ(GetFocus(), owner);
}

TEST_F(MessageBoxes, ABoxIsCentredOnTheScreenNotOverItsOwner)
{
    const HWND owner = createTopLevel();
    SetWindowPos(owner, nullptr, 0, 0, 300, 460, SWP_NOZORDER);
    ShowWindow(owner, SW_SHOW);
    QRect box;
    win32::test::setResponder([&](const Box&) {
        box = win32::openMessageBox()->geometry();
        return IDOK;
    });
    MessageBoxA(owner, "Текст", "", MB_OKCANCEL);
    const QPoint screenCentre = QGuiApplication::primaryScreen()->availableGeometry().center();
    // The box is placed as it is shown; its layout may still grow it by a few pixels.
    EXPECT_LE((box.center() - screenCentre).manhattanLength(), 8);
}

// The platform's boxes centre their row of buttons and draw no icons on them.
TEST_F(MessageBoxes, TheButtonsAreCentredAndHaveNoIcons)
{
    const UINT types[] = {MB_OK, MB_OKCANCEL, MB_YESNOCANCEL};
    for (const UINT type : types) {
        SCOPED_TRACE(type);
        const HWND owner = createTopLevel();
        ShowWindow(owner, SW_SHOW);
        int buttons = 0;
        win32::test::setResponder([&](const Box& shown) {
            const QWidget* box = win32::openMessageBox();
            // The offscreen platform's theme gives no button icons; a desktop's may, and the
            // style's answer is what keeps them off there.
            EXPECT_EQ(box->style()->styleHint(QStyle::SH_DialogButtonBox_ButtonsHaveIcons, nullptr, box), 0);
            QRect row;
            for (const QPushButton* button : box->findChildren<QPushButton*>()) {
                ++buttons;
                EXPECT_TRUE(button->icon().isNull()) << button->text().toStdString();
                row |= QRect(button->mapTo(box, QPoint()), button->size());
            }
            EXPECT_LE(std::abs(row.center().x() - box->rect().center().x()), 2)
                << "row " << row.left() << ".." << row.right() << " in a box " << box->width() << " wide";
            return shown.defaultButton;
        });
        MessageBoxA(owner, u8"Вы действительно хотите выйти из программы?"_ansi, "", type | MB_ICONWARNING);
        EXPECT_GT(buttons, 0);
        DestroyWindow(owner);
    }
}

TEST_F(MessageBoxes, TheTitleBarShowsNoIcon)
{
    const HWND owner = createTopLevel();
    ShowWindow(owner, SW_SHOW);
    bool clear = false;
    win32::test::setResponder([&](const Box& shown) {
        const QImage image = win32::openMessageBox()->windowIcon().pixmap(32, 32).toImage();
        clear = !image.isNull();
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                clear = clear && qAlpha(image.pixel(x, y)) == 0;
        return shown.defaultButton;
    });
    MessageBoxA(owner, u8"Ваше время на тест истекло."_ansi, "", MB_OK | MB_ICONERROR);
    EXPECT_TRUE(clear);
}

} // namespace
} // namespace layer_test

#include "layer_fixture.h"

#include "win32/comctl32.h"

#include <QApplication>
#include <QImage>
#include <QMenuBar>
#include <QToolButton>
#include <QWidget>

namespace layer_test {
namespace {

// What a desktop hands to Qt when it has a dark colour scheme and a large font of its
// own, as GNOME's dark theme or a dark KDE scheme does; put back after each test.
class Appearance : public LayerTest {
protected:
    ~Appearance() override
    {
        QApplication::setPalette(m_palette);
        QApplication::setFont(m_font);
    }

    static void useDarkLargeDesktop()
    {
        QPalette dark(QColor(49, 54, 59), QColor(35, 38, 41));
        dark.setColor(QPalette::Base, QColor(27, 30, 32));
        dark.setColor(QPalette::Highlight, QColor(61, 174, 233));
        QApplication::setPalette(dark);
        QFont large(QStringLiteral("DejaVu Serif"), 20);
        large.setBold(true);
        QApplication::setFont(large);
        win32::test::runUntilIdle();
    }

    // A main window with a menu bar and one control of each class, as the program shows
    // them on a task, and its picture.
    QImage mainWindowLook()
    {
        InitCommonControls();
        const HWND main = createTopLevel();
        createChild(main, "static", "Какая из фигур?", WS_VISIBLE | SS_CENTER, 10, 10, 270, 30, 1);
        createChild(main, "button", "1", WS_VISIBLE | WS_TABSTOP | BS_AUTORADIOBUTTON, 130, 60, 60, 20, 2);
        createChild(main, "edit", "ответ", WS_VISIBLE | WS_BORDER | ES_AUTOHSCROLL, 60, 90, 170, 22, 3);
        createChild(main, "button", "OK", WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON, 110, 300, 70, 30, 4);
        const HWND bar = createChild(main, PROGRESS_CLASSA, "", WS_VISIBLE, 5, 380, 280, 20, 5);
        EXPECT_NE(bar, nullptr);
        SendMessageA(bar, PBM_SETPOS, 40, 0);
        ShowWindow(main, SW_SHOW);
        win32::test::runUntilIdle();
        const QImage look = win32::test::widgetOf(main)->grab().toImage();
        DestroyWindow(main);
        return look;
    }

private:
    QPalette m_palette = QApplication::palette();
    QFont m_font = QApplication::font();
};

TEST_F(Appearance, ADarkLargeDesktopChangesNoPixelOfAWindowMadeOnIt)
{
    const QImage bare = mainWindowLook();
    useDarkLargeDesktop();
    EXPECT_EQ(mainWindowLook(), bare);
}

TEST_F(Appearance, ADarkLargeDesktopChangesNoPixelOfAWindowAlreadyShown)
{
    const HWND main = createTopLevel();
    createChild(main, "button", "OK", WS_VISIBLE | BS_DEFPUSHBUTTON, 110, 300, 70, 30, 4);
    ShowWindow(main, SW_SHOW);
    win32::test::runUntilIdle();
    QWidget* surface = win32::test::widgetOf(main);
    const QImage bare = surface->grab().toImage();
    useDarkLargeDesktop();
    EXPECT_EQ(surface->grab().toImage(), bare);
}

TEST_F(Appearance, ControlsWearTheSystemColoursAndTheDialogFontOnADarkLargeDesktop)
{
    useDarkLargeDesktop();
    const HWND main = createTopLevel();
    const HWND ok = createChild(main, "button", "OK", WS_VISIBLE | BS_DEFPUSHBUTTON, 110, 300, 70, 30, 4);
    const HWND field = createChild(main, "edit", "", WS_VISIBLE | WS_BORDER, 60, 90, 170, 22, 3);
    const struct {
        const char* name;
        HWND control;
        QPalette::ColorRole role;
        int color;
    } rows[] = {
        {"window face", main, QPalette::Window, COLOR_BTNFACE},
        {"window text", main, QPalette::WindowText, COLOR_WINDOWTEXT},
        {"button face", ok, QPalette::Button, COLOR_BTNFACE},
        {"button text", ok, QPalette::ButtonText, COLOR_BTNTEXT},
        {"field", field, QPalette::Base, COLOR_WINDOW},
        {"field text", field, QPalette::Text, COLOR_WINDOWTEXT},
        {"selection", field, QPalette::Highlight, COLOR_HIGHLIGHT},
        {"selected text", field, QPalette::HighlightedText, COLOR_HIGHLIGHTTEXT},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const DWORD expected = GetSysColor(row.color);
        EXPECT_EQ(win32::test::widgetOf(row.control)->palette().color(row.role),
                  QColor(GetRValue(expected), GetGValue(expected), GetBValue(expected)));
    }
    for (const HWND control : {ok, field}) {
        const QFont font = win32::test::widgetOf(control)->font();
        EXPECT_EQ(font.pixelSize(), 11);
        EXPECT_FALSE(font.bold());
    }
}

// Run also where the only fonts are the URW faces, whose sans serif is taller than the
// one the menu bar was measured with.
TEST_F(Appearance, TheMenuBarShowsEveryItemInItsFixedHeight)
{
    const HWND main = createTopLevel();
    ShowWindow(main, SW_SHOW);
    win32::test::runUntilIdle();
    const auto* bar = win32::test::widgetOf(main)->findChild<QMenuBar*>();
    ASSERT_NE(bar, nullptr);
    ASSERT_EQ(bar->actions().size(), 2);
    for (QAction* item : bar->actions()) {
        SCOPED_TRACE(item->text().toStdString());
        const QRect place = bar->actionGeometry(item);
        EXPECT_FALSE(place.isEmpty());
        EXPECT_TRUE(bar->rect().contains(place));
    }
    const auto* more = bar->findChild<QToolButton*>();
    EXPECT_TRUE(more == nullptr || !more->isVisible());
}

} // namespace
} // namespace layer_test

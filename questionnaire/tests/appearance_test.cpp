#include "kviron_fixture.h"

#include "forms/auto_form.h"
#include "forms/qt_msg_box.h"

#include <QApplication>
#include <QImage>
#include <QWidget>

namespace {

// What a desktop hands to Qt when it has a dark colour scheme and a large font of its
// own, as GNOME's dark theme or a dark KDE scheme does; put back after each test.
class Appearance : public KvironTest {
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
        QApplication::processEvents();
    }

    static QImage look(QWidget* window)
    {
        QApplication::processEvents();
        return window->grab().toImage();
    }

    struct Looks {
        QImage start, questionnaire, description;
        bool operator==(const Looks&) const = default;
    };

    // The start window, the first pair of statements and a description, each as the
    // program shows it.
    Looks windowsLook()
    {
        Looks looks;
        Form1.Show();
        looks.start = look(Form1->widget());
        click(Form1->Command1);
        looks.questionnaire = look(Form2->widget());
        choose("1212");
        looks.description = look(Form2->widget());
        forms::unloadAllForms();
        return looks;
    }

private:
    QPalette m_palette = QApplication::palette();
    QFont m_font = QApplication::font();
};

TEST_F(Appearance, ADarkLargeDesktopChangesNoPixelOfTheWindowsMadeOnIt)
{
    writeDescriptions();
    const Looks bare = windowsLook();
    useDarkLargeDesktop();
    const Looks dark = windowsLook();
    EXPECT_TRUE(dark.start == bare.start);
    EXPECT_TRUE(dark.questionnaire == bare.questionnaire);
    EXPECT_TRUE(dark.description == bare.description);
}

TEST_F(Appearance, ADarkLargeDesktopChangesNoPixelOfAWindowAlreadyShown)
{
    openQuestionnaire();
    const QImage bare = look(Form2->widget());
    useDarkLargeDesktop();
    EXPECT_TRUE(look(Form2->widget()) == bare);
}

TEST_F(Appearance, ADarkLargeDesktopChangesNoPixelOfTheMessageBox)
{
    const auto boxLook = [] {
        const auto box = forms::makeMessageBox({"Ваш тип Этико Сенсорный Интроверт.", "Квирон"});
        box->show();
        const QImage image = look(box.get());
        box->hide();
        return image;
    };
    const QImage bare = boxLook();
    useDarkLargeDesktop();
    EXPECT_TRUE(boxLook() == bare);
}

} // namespace

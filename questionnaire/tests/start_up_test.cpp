// What the start window costs before its first frame: nothing is laid out, decoded or
// loaded twice or for nothing.

#include "kviron_fixture.h"
#include "project.h"

#include "forms/command_button.h"
#include "forms/form.h"
#include "forms/picture_data.h"
#include "forms/qt_font.h"

#include <QApplication>
#include <QEvent>
#include <QFile>
#include <QFontInfo>
#include <QRawFont>
#include <QWidget>

#include <link.h>

#include <string>
#include <vector>

namespace {

// The font and place a widget has when Qt first polishes it, which is when Qt first
// measures it.
class PolishLog : public QObject {
public:
    std::vector<std::pair<QString, QRect>> polished;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Polish) {
            const auto* widget = static_cast<QWidget*>(watched);
            polished.emplace_back(widget->font().family(), widget->geometry());
        }
        return false;
    }
};

class OneButton : public forms::Form {
public:
    OneButton()
    {
        ClientWidth = 3000;
        ClientHeight = 1500;
        button.Caption = "Начать";
        button.Font = bookmanOldStyle(14.25, true);
        button.Move(150, 300, 1500, 600);
    }
    forms::CommandButton button{*this};
};

TEST(StartUp, ControlsAreFirstPolishedWithTheirOwnFontAndPlaceWhenTheirFormIsShown)
{
    OneButton form;
    PolishLog log;
    form.button.widget()->installEventFilter(&log);
    EXPECT_TRUE(form.button.Visible);
    EXPECT_FALSE(form.button.widget()->testAttribute(Qt::WA_WState_Polished));

    form.Show();
    QApplication::processEvents();
    EXPECT_TRUE(form.button.widget()->isVisible());
    ASSERT_EQ(log.polished.size(), 1u);
    EXPECT_EQ(log.polished[0].first, forms::toQFont(bookmanOldStyle(14.25, true), forms::TextLayout::WithoutLineGap).family());
    EXPECT_EQ(log.polished[0].second, QRect(10, 20, 100, 40));
}

class StartWindowPictures : public KvironTest {};

TEST_F(StartWindowPictures, TheIntroductionIsDecodedOnlyWhenItIsFirstShown)
{
    Form1.Show();
    Form1->widget()->grab();
    EXPECT_TRUE(Form1->Picture1.Picture.value().data()->decoded());
    EXPECT_FALSE(Form1->Picture2.Picture.value().data()->decoded());

    click(Form1->Command2);
    Form1->widget()->grab();
    EXPECT_TRUE(Form1->Picture2.Picture.value().data()->decoded());
}

std::vector<std::string> loadedImagePlugins()
{
    std::vector<std::string> names;
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void* found) {
            const std::string name = info->dlpi_name ? info->dlpi_name : "";
            if (name.find("imageformats") != std::string::npos || name.find("libjpeg") != std::string::npos)
                static_cast<std::vector<std::string>*>(found)->push_back(name.substr(name.rfind('/') + 1));
            return 0;
        },
        &names);
    return names;
}

TEST(StartUp, ThePicturesAreReadByTheirFormatAloneWithNoOtherImagePlugin)
{
    for (const char* name : {"title.bmp", "introduction.bmp", "eye.ico", "hand.cur"}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(forms::LoadResPicture(name).data()->image().isNull());
    }
    EXPECT_EQ(loadedImagePlugins(), std::vector<std::string>{"libqico.so"});

    // A file is read only as what its name says it is.
    QFile file(QString(forms::PictureResourcePrefix) + "eye.ico");
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray icon = file.readAll();
    EXPECT_TRUE(forms::PictureData(icon, "ico").readable());
    EXPECT_FALSE(forms::PictureData(icon, "bmp").readable());
}

// fonts-urw-base35 ships each Bookman face twice; the OpenType file is the one that
// FreeType opens fast, and text laid out without the line gap is read from it. Text
// that Qt lays out keeps the Type 1 face, which has no OpenType tables.
TEST(StartUp, TheBookmanFacesOfCaptionsAreReadFromTheirOpenTypeFiles)
{
    for (bool italic : {false, true}) {
        for (auto layout : {forms::TextLayout::WithoutLineGap, forms::TextLayout::ByQt}) {
            const bool openType = layout == forms::TextLayout::WithoutLineGap;
            SCOPED_TRACE(std::string(italic ? "Demi Italic" : "Demi") + (openType ? ", caption" : ", laid out by Qt"));
            const QFont font = forms::toQFont(bookmanOldStyle(12, italic), layout);
            EXPECT_TRUE(QFontInfo(font).family().startsWith("URW Bookman"));
            EXPECT_EQ(QRawFont::fromFont(font).fontTable("CFF ").isEmpty(), !openType);
        }
    }
}

} // namespace

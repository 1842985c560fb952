#include "kviron_fixture.h"

#include "forms/button_widget.h"
#include "forms/qt_msg_box.h"

#include <QApplication>
#include <QCursor>
#include <QFontInfo>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QIcon>
#include <QImage>
#include <QPlainTextEdit>
#include <QTest>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <fstream>
#include <iterator>

namespace {

const char* const CreditMessage = "Автор программы Глеб Тарновский.Тест Е. В. Ладожская.";

// The hot spot as the pointer file states it: the cursor directory entry's bytes 10 to 13.
QPoint hotSpotInFile()
{
    std::ifstream file(KVIRON_ART_DIR "/hand.cur", std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    const auto word = [&](int at) { return quint8(bytes.at(at)) | quint8(bytes.at(at + 1)) << 8; };
    return {word(10), word(12)};
}

class Windows : public KvironTest {};

TEST_F(Windows, EveryControlSitsWhereItsTwipsSay)
{
    openQuestionnaire();
    EXPECT_EQ(Form1->widget()->size(), QSize(439, 261));
    EXPECT_EQ(Form2->widget()->size(), QSize(437, 255));
    const struct {
        const char* name;
        forms::Control& control;
        int left, top, width, height; // twips
        QRect pixels;
    } rows[] = {
        {"Picture1", Form1->Picture1, 0, 0, 4815, 3615, {0, 0, 321, 241}},
        {"Picture2", Form1->Picture2, 0, 0, 4815, 3615, {0, 0, 321, 241}},
        {"Command1", Form1->Command1, 4920, 120, 1575, 1215, {328, 8, 105, 81}},
        {"Command2", Form1->Command2, 4920, 1680, 1575, 1215, {328, 112, 105, 81}},
        {"Command3", Form1->Command3, 5040, 3240, 1455, 375, {336, 216, 97, 25}},
        {"v1", Form2->v1, 120, 360, 6375, 1215, {8, 24, 425, 81}},
        {"v2", Form2->v2, 120, 2040, 6375, 1215, {8, 136, 425, 81}},
        {"Text1", Form2->Text1, 0, 0, 6495, 3255, {0, 0, 433, 217}},
        {"exite", Form2->exite, 5520, 3360, 975, 375, {368, 224, 65, 25}},
        {"Label1", Form2->Label1, -120, 3360, 615, 495, {-8, 224, 41, 33}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(row.control.Left.value(), row.left);
        EXPECT_EQ(row.control.Top.value(), row.top);
        EXPECT_EQ(row.control.Width.value(), row.width);
        EXPECT_EQ(row.control.Height.value(), row.height);
        EXPECT_EQ(row.control.widget()->geometry(), row.pixels);
    }
}

TEST_F(Windows, ControlTextIsBookmanDemiInItsSize)
{
    openQuestionnaire();
    const struct {
        const char* name;
        forms::Control& control;
        double points;
        bool italic;
    } rows[] = {
        {"Начать", Form1->Command1, 14.25, true},   {"Немного о квиронике", Form1->Command2, 9.75, true},
        {"Выйти on the start window", Form1->Command3, 12, true}, {"v1", Form2->v1, 8.25, false},
        {"v2", Form2->v2, 8.25, false},              {"Text1", Form2->Text1, 9, false},
        {"Выйти on the questionnaire", Form2->exite, 9.75, true},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const forms::StdFont asked = row.control.Font;
        EXPECT_EQ(asked.Name, "Bookman Old Style");
        EXPECT_EQ(asked.Weight, 600);
        EXPECT_EQ(asked.Charset, forms::RUSSIAN_CHARSET);
        const QFontInfo used(row.control.widget()->font());
        EXPECT_TRUE(used.family().startsWith("URW Bookman")) << used.family().toStdString();
        EXPECT_EQ(used.styleName(), row.italic ? "Demi Italic" : "Demi");
        EXPECT_DOUBLE_EQ(used.pointSizeF(), row.points);
    }
}

TEST_F(Windows, TheHandPointsOverTheChoicesAndTheStandardPointerOverExit)
{
    openQuestionnaire();
    const struct {
        const char* name;
        forms::Control& control;
        bool hand;
    } rows[] = {
        {"Начать", Form1->Command1, true}, {"Немного о квиронике", Form1->Command2, true},
        {"Выйти on the start window", Form1->Command3, false}, {"v1", Form2->v1, true},
        {"v2", Form2->v2, true}, {"Выйти on the questionnaire", Form2->exite, false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const QCursor cursor = row.control.widget()->cursor();
        if (row.hand) {
            ASSERT_EQ(cursor.shape(), Qt::BitmapCursor);
            EXPECT_EQ(cursor.pixmap().size(), QSize(32, 32));
            EXPECT_EQ(cursor.hotSpot(), hotSpotInFile());
        } else {
            EXPECT_EQ(cursor.shape(), Qt::ArrowCursor);
        }
    }
}

TEST_F(Windows, BothWindowsCarryTheEyeIcon)
{
    openQuestionnaire();
    const QImage eye(KVIRON_ART_DIR "/eye.ico");
    ASSERT_FALSE(eye.isNull());
    for (forms::Form* form : {static_cast<forms::Form*>(&*Form1), static_cast<forms::Form*>(&*Form2)}) {
        const QIcon icon = form->widget()->windowIcon();
        EXPECT_EQ(icon.pixmap(32, 32).toImage().convertToFormat(QImage::Format_ARGB32),
                  eye.convertToFormat(QImage::Format_ARGB32));
    }
}

TEST_F(Windows, TheStatementButtonsCarryTheTooltip)
{
    openQuestionnaire();
    for (forms::CommandButton* button : {&Form2->v1, &Form2->v2}) {
        EXPECT_EQ(button->ToolTipText.value(), "Выберите,что вам больше свойственно.");
        EXPECT_EQ(button->widget()->toolTip(), "Выберите,что вам больше свойственно.");
    }
    EXPECT_EQ(Form2->exite.widget()->toolTip(), "");
}

struct PressedKey {
    const char* name;
    Qt::Key key;
};

void PrintTo(const PressedKey& key, std::ostream* out)
{
    *out << key.name;
}

class PressKeys : public Windows, public ::testing::WithParamInterface<PressedKey> {};

TEST_P(PressKeys, TheQuestionnaireOpensWithTheFocusOnExitSoThatTheKeyEndsTheProgram)
{
    openQuestionnaire();
    EXPECT_EQ(Form2->Caption.value(), "Тест-Квирон");
    EXPECT_TRUE(Form2->widget()->isVisible());
    EXPECT_FALSE(Form1->widget()->isVisible());
    ASSERT_EQ(focused(), Form2->exite.widget());
    pressKey(GetParam().key);
    EXPECT_TRUE(end.called());
}

INSTANTIATE_TEST_SUITE_P(SpaceAndEnter, PressKeys,
                         ::testing::Values(PressedKey{"Space", Qt::Key_Space}, PressedKey{"Enter", Qt::Key_Return}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Windows, TheDescriptionCoversTheStatementsWhichLeaveTheTabOrderAndTakeNoKey)
{
    writeDescriptions();
    openQuestionnaire();
    QWidget* window = Form2->widget();
    const QPoint insideV1 = Form2->v1.widget()->geometry().center();
    EXPECT_EQ(window->childAt(insideV1), Form2->v1.widget());
    choose("1111");

    for (forms::Control* covered : {static_cast<forms::Control*>(&Form2->v1), static_cast<forms::Control*>(&Form2->v2)}) {
        const QRect rect = covered->widget()->geometry();
        EXPECT_TRUE(Form2->Text1.widget()->geometry().contains(rect));
        for (QPoint corner : {rect.topLeft(), rect.bottomRight(), rect.center()})
            EXPECT_TRUE(Form2->Text1.widget()->isAncestorOf(window->childAt(corner)) ||
                        window->childAt(corner) == Form2->Text1.widget());
        EXPECT_TRUE(covered->Visible);
        EXPECT_FALSE(covered->Enabled);
    }
    for (forms::Control* outside : {static_cast<forms::Control*>(&Form2->exite), static_cast<forms::Control*>(&Form2->Label1)})
        EXPECT_FALSE(Form2->Text1.widget()->geometry().intersects(outside->widget()->geometry()));

    // The focus is in the description, the caret at its start, whatever had the focus.
    QApplication::processEvents();
    EXPECT_EQ(focused(), Form2->Text1.widget());
    EXPECT_EQ(static_cast<QPlainTextEdit*>(Form2->Text1.widget())->textCursor().position(), 0);

    for (forms::Control* next : std::initializer_list<forms::Control*>{&Form2->exite, &Form2->Text1, &Form2->exite}) {
        pressKey(Qt::Key_Tab);
        EXPECT_EQ(focused(), next->widget());
    }
    // Neither a key nor a click on a covered button gives a second result.
    Form2->v2.widget()->setFocus();
    pressKey(Qt::Key_Space);
    click(Form2->v1);
    EXPECT_EQ(responder.boxes.size(), 1u);
}

TEST_F(Windows, TheCreditShowsOnADoubleClickInsideTheSpotOnly)
{
    writeDescriptions();
    const struct {
        const char* name;
        QPoint at;
        bool doubleClick;
        bool credit;
    } rows[] = {
        {"double-click at the spot's top-left pixel", {0, 224}, true, true},
        {"double-click at its bottom-right pixel", {32, 254}, true, true},
        {"single click inside", {16, 240}, false, false},
        {"double-click just right of it", {33, 240}, true, false},
        {"double-click just above it", {16, 223}, true, false},
        {"double-click on the window surface", {200, 240}, true, false},
    };
    for (bool afterResult : {false, true}) {
        openQuestionnaire();
        if (afterResult)
            choose("2222");
        for (const auto& row : rows) {
            SCOPED_TRACE(std::string(row.name) + (afterResult ? ", after the result" : ", during the questionnaire"));
            responder.boxes.clear();
            QWindow* window = Form2->widget()->windowHandle();
            if (row.doubleClick)
                QTest::mouseDClick(window, Qt::LeftButton, {}, row.at);
            else
                QTest::mouseClick(window, Qt::LeftButton, {}, row.at);
            if (!row.credit) {
                EXPECT_TRUE(responder.boxes.empty());
                continue;
            }
            ASSERT_EQ(responder.boxes.size(), 1u);
            EXPECT_EQ(responder.boxes[0].prompt, CreditMessage);
            EXPECT_EQ(responder.boxes[0].title, "Квирон");
        }
        Form1.Unload();
        Form2.Unload();
    }
    EXPECT_FALSE(end.called());
}

// What the real box showed for a request: which window owns it, where it opened and
// which icon its title bar carries.
struct ShownBox {
    std::string prompt;
    QWidget* parent;
    QWindow* transientParent;
    QPoint centre;
    QImage icon;
};

ShownBox showRealBox(const forms::MsgBoxRequest& request)
{
    const auto box = forms::makeMessageBox(request);
    box->show();
    QApplication::processEvents();
    ShownBox shown{request.prompt, box->parentWidget(), box->windowHandle()->transientParent(),
                   box->frameGeometry().center(),
                   box->windowIcon().pixmap(32, 32).toImage().convertToFormat(QImage::Format_ARGB32)};
    box->close();
    return shown;
}

TEST_F(Windows, EveryBoxOpensOverTheFormWhoseHandlerShowsItWithTheFormsIcon)
{
    // The error follows the result box at once, while no window is active yet.
    std::vector<ShownBox> shown;
    responder.onBox = [&](const forms::MsgBoxRequest& request) {
        QApplication::setActiveWindow(nullptr);
        shown.push_back(showRealBox(request));
    };
    openQuestionnaire();
    QTest::mouseDClick(Form2->widget()->windowHandle(), Qt::LeftButton, {}, QPoint(16, 240));
    choose("1212"); // ESI, whose file is missing
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_EQ(shown[1].prompt, "Ваш тип Этико Сенсорный Интроверт.");
    EXPECT_EQ(shown[2].prompt, "Ошибка! Отсутствует файл описания Вашего типа.");

    QWidget* form = Form2->widget();
    const QImage eye = QImage(KVIRON_ART_DIR "/eye.ico").convertToFormat(QImage::Format_ARGB32);
    for (const ShownBox& box : shown) {
        SCOPED_TRACE(box.prompt);
        EXPECT_EQ(box.parent, form);
        EXPECT_EQ(box.transientParent, form->windowHandle());
        EXPECT_LE((box.centre - form->frameGeometry().center()).manhattanLength(), 2);
        EXPECT_EQ(box.icon, eye);
    }
    EXPECT_TRUE(end.called());
}

// What a graphical button shows once painted: whether every pixel of its face, away
// from the caption and the focus rectangle, is its BackColor, and how many pixels of
// the focus rectangle differ from it. The platform's focus rectangle lies one pixel
// inside the two-pixel edge.
struct GraphicalFace {
    int strayPixels = 0;
    int focusPixels = 0;
};

GraphicalFace paintedFace(forms::CommandButton& button, const QColor& back)
{
    auto* widget = static_cast<forms::ButtonWidget*>(button.widget());
    const QImage image = widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QRect face = widget->rect().adjusted(2, 2, -2, -2);
    const QRect focus = widget->rect().adjusted(3, 3, -3, -3);
    const QRect caption = widget->captionBounds().adjusted(-1, -1, 1, 1);
    GraphicalFace painted;
    for (int y = face.top(); y <= face.bottom(); ++y) {
        for (int x = face.left(); x <= face.right(); ++x) {
            const bool onFocus = focus.contains(x, y) && !focus.adjusted(1, 1, -1, -1).contains(x, y);
            const bool differs = image.pixel(x, y) != back.rgb();
            if (onFocus)
                painted.focusPixels += differs;
            else if (!caption.contains(x, y))
                painted.strayPixels += differs;
        }
    }
    return painted;
}

TEST_F(Windows, TheStatementButtonsAreFlatInTheirBackColorWithADottedFocusRectangle)
{
    openQuestionnaire();
    Form2->v1.Caption = "КОРОТКО.";
    const QColor white(255, 255, 255);
    const QColor highlightText = QApplication::palette().color(QPalette::HighlightedText);
    const QColor yellow(255, 255, 128);
    const struct {
        const char* name;
        forms::CommandButton& button;
        forms::OLE_COLOR backColor;
        QColor painted;
    } rows[] = {
        {"v1, white", Form2->v1, forms::RGB(255, 255, 255), white},
        {"v2, the highlight-text colour", Form2->v2, forms::vbHighlightText, highlightText},
        {"v1 given another colour", Form2->v1, forms::RGB(255, 255, 128), yellow},
    };
    for (const auto& row : rows) {
        row.button.BackColor = row.backColor;
        for (bool focused : {false, true}) {
            SCOPED_TRACE(std::string(row.name) + (focused ? ", focused" : ", not focused"));
            (focused ? row.button.widget() : Form2->exite.widget())->setFocus();
            const GraphicalFace face = paintedFace(row.button, row.painted);
            EXPECT_EQ(face.strayPixels, 0);
            const int ring = 2 * (row.button.widget()->width() + row.button.widget()->height() - 14);
            if (focused)
                EXPECT_GE(face.focusPixels, ring / 3) << "of " << ring;
            else
                EXPECT_EQ(face.focusPixels, 0);
        }
    }
}

// The platform sets a button's caption lines one font height apart; the line gap that
// Qt's text drawing would add between them is left out.
TEST_F(Windows, CaptionLinesLieOneFontHeightApart)
{
    openQuestionnaire();
    const struct {
        const char* name;
        forms::CommandButton& button;
        int lines;
    } rows[] = {
        {"Немного о квиронике", Form1->Command2, 2},
        {"five lines", Form2->v1, 5},
    };
    Form2->v1.Caption = "один\nдва\nтри\nчетыре\nпять";
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        auto* button = static_cast<forms::ButtonWidget*>(row.button.widget());
        const QFontMetricsF metrics(button->font());
        const qreal pitch = std::min(metrics.height(), metrics.lineSpacing());
        const qreal expected = metrics.height() + (row.lines - 1) * pitch;
        EXPECT_NEAR(button->captionBounds().height(), expected, 1.0);
    }
}

TEST_F(Windows, EveryStatementWrapsInsideItsButtonWithoutBeingCut)
{
    openQuestionnaire();
    bool sawLong = false;
    for (const std::string& statement : Form2->statements) {
        SCOPED_TRACE(statement);
        Form2->v1.Caption = statement;
        auto* button = static_cast<forms::ButtonWidget*>(Form2->v1.widget());
        const QRect face = button->captionRect();
        const QRect needed = button->captionBounds();
        EXPECT_TRUE(face.contains(needed)) << "needs " << needed.width() << "x" << needed.height() << ", has "
                                           << face.width() << "x" << face.height();
        if (QString::fromStdString(statement).size() > 200)
            sawLong = true;
    }
    EXPECT_TRUE(sawLong) << "no statement of over 200 characters to try";
}

} // namespace

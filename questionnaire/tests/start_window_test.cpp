#include "kviron_fixture.h"

#include <QApplication>
#include <QEvent>
#include <QImage>
#include <QPixmap>
#include <QWidget>

#include <vector>

namespace {

QRgb shownColour(forms::PictureBox& box, QPoint at)
{
    return box.widget()->grab().toImage().pixel(at);
}

// Records the order in which windows are shown and hidden.
class ShowHideLog : public QObject {
public:
    std::vector<std::pair<QWidget*, QEvent::Type>> events;

    void watch(QWidget* window) { window->installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show || event->type() == QEvent::Hide)
            events.emplace_back(static_cast<QWidget*>(watched), event->type());
        return false;
    }
};

class StartWindow : public KvironTest {
protected:
    void openStartWindow()
    {
        Form1.Show();
        QApplication::processEvents();
    }
};

TEST_F(StartWindow, OpensOnTheTitlePictureWithTheFocusOnIt)
{
    openStartWindow();
    EXPECT_TRUE(Form1->widget()->isVisible());
    EXPECT_EQ(Form1->Caption.value(), "Тест-Квирон");
    EXPECT_TRUE(Form1->Picture1.Visible);
    EXPECT_FALSE(Form1->Picture2.Visible);
    EXPECT_EQ(focused(), Form1->Picture1.widget());
    // The title's teal field, drawn from the top-left corner of the box.
    EXPECT_EQ(shownColour(Form1->Picture1, {2, 2}), qRgb(0, 128, 128));
    EXPECT_FALSE(Form2.isLoaded());
}

TEST_F(StartWindow, TheIntroductionReplacesTheTitleForGood)
{
    openStartWindow();
    for (int press = 1; press <= 2; ++press) {
        SCOPED_TRACE("press " + std::to_string(press));
        click(Form1->Command2);
        EXPECT_FALSE(Form1->Picture1.Visible);
        EXPECT_TRUE(Form1->Picture2.Visible);
        EXPECT_EQ(shownColour(Form1->Picture2, {2, 2}), qRgb(192, 192, 192));
    }
    EXPECT_TRUE(Form1->widget()->isVisible());
    EXPECT_FALSE(Form2.isLoaded());
}

TEST_F(StartWindow, StartShowsTheQuestionnaireFirstAndThenHidesItselfFromEitherPicture)
{
    for (int introductions : {0, 1}) {
        SCOPED_TRACE(introductions ? "from the introduction" : "from the title");
        openStartWindow();
        if (introductions)
            click(Form1->Command2);
        ShowHideLog log;
        log.watch(Form1->widget());
        log.watch(Form2->widget()); // creates the form, which loads on its first Show only
        click(Form1->Command1);
        const std::vector<std::pair<QWidget*, QEvent::Type>> expected{{Form2->widget(), QEvent::Show},
                                                                      {Form1->widget(), QEvent::Hide}};
        EXPECT_EQ(log.events, expected);
        EXPECT_EQ(Form2->v1.Caption.value(), Form2->statements[0]);
        Form1.Unload();
        Form2.Unload();
    }
}

TEST_F(StartWindow, ExitEndsTheProgramWithoutOpeningAnything)
{
    openStartWindow();
    click(Form1->Command3);
    EXPECT_TRUE(end.called());
    EXPECT_FALSE(Form2.isLoaded());
    EXPECT_TRUE(responder.boxes.empty());
}

TEST_F(StartWindow, ClosingTheOnlyWindowEndsTheProgram)
{
    const struct {
        const char* name;
        bool openQuestionnaire;
    } rows[] = {{"the start window before the questionnaire", false}, {"the questionnaire window", true}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        forms::ObservedEnd observed;
        if (row.openQuestionnaire) {
            openQuestionnaire();
            Form2->widget()->close();
        } else {
            openStartWindow();
            Form1->widget()->close();
        }
        EXPECT_TRUE(observed.called());
        Form1.Unload();
        Form2.Unload();
    }
}

TEST_F(StartWindow, TabGoesOverTheVisiblePictureAndTheButtons)
{
    openStartWindow();
    const struct {
        const char* name;
        bool introduction;
        std::vector<forms::Control*> order;
    } rows[] = {
        {"title", false, {&Form1->Command1, &Form1->Command2, &Form1->Command3, &Form1->Picture1}},
        {"introduction", true, {&Form1->Command1, &Form1->Command2, &Form1->Command3, &Form1->Picture2}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        if (row.introduction)
            click(Form1->Command2);
        row.order.back()->widget()->setFocus();
        for (forms::Control* next : row.order) {
            pressKey(Qt::Key_Tab);
            EXPECT_EQ(focused(), next->widget());
        }
    }
}

} // namespace

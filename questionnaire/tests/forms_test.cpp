#include "kviron_fixture.h"

#include "forms/app.h"
#include "forms/command_button.h"
#include "forms/form.h"
#include "forms/end.h"
#include "forms/event.h"
#include "forms/picture_data.h"
#include "forms/qt_msg_box.h"
#include "forms/text_box.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCoreApplication>
#include <QTest>

namespace {

TEST(FormsApp, QtsOwnDialogButtonsSpeakRussian)
{
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), "Отмена");
}

TEST(FormsApp, TheProgramIsVersionOneOhOhAndItsTitleIsKviron)
{
    EXPECT_EQ(QCoreApplication::applicationVersion(), "1.00");
    EXPECT_EQ(forms::App::Title(), "Квирон");
}

TEST(FormsMsgBox, TheRealBoxHasTheTextTitleAndOneOkButtonAndNoIcon)
{
    const auto box = forms::makeMessageBox({"Текст сообщения.", "Квирон"});
    EXPECT_EQ(box->text(), "Текст сообщения.");
    EXPECT_EQ(box->windowTitle(), "Квирон");
    EXPECT_EQ(box->icon(), QMessageBox::NoIcon);
    EXPECT_EQ(box->standardButtons(), QMessageBox::Ok);
    EXPECT_TRUE(box->button(QMessageBox::Ok)->icon().isNull());
}

TEST(FormsEnd, EndStopsItsHandlerTheHandlerAroundItAndEveryLaterOne)
{
    forms::ObservedEnd end;
    std::vector<std::string> log;
    forms::Form form;
    forms::Event inner(form), outer(form), later(form);
    inner = [&] {
        log.push_back("inner");
        forms::End();
    };
    outer = [&] {
        inner.raise();
        log.push_back("outer after inner");
    };
    later = [&] { log.push_back("later"); };
    outer.raise();
    later.raise();
    EXPECT_TRUE(end.called());
    EXPECT_EQ(log, std::vector<std::string>{"inner"});
}

TEST(FormsPictures, TheEmbeddedPicturesHaveTheirSizes)
{
    const struct {
        const char* name;
        QSize size;
    } rows[] = {{"title.bmp", {320, 240}}, {"introduction.bmp", {320, 240}}, {"eye.ico", {32, 32}}, {"hand.cur", {32, 32}}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const forms::Picture picture = forms::LoadResPicture(row.name);
        ASSERT_FALSE(picture.isNull());
        EXPECT_EQ(picture.data()->image().size(), row.size);
    }
    EXPECT_TRUE(forms::LoadResPicture("absent.bmp").isNull());
}

// Buttons created in one order and numbered in another.
class FourButtons : public forms::Form {
public:
    FourButtons()
    {
        ClientWidth = 3000;
        ClientHeight = 1000;
        a.TabIndex = 1;
        b.TabIndex = 3;
        c.TabIndex = 0;
        d.TabIndex = 2;
    }
    forms::CommandButton a{*this};
    forms::CommandButton b{*this};
    forms::CommandButton c{*this};
    forms::CommandButton d{*this};
};

TEST(FormsForm, TabFollowsTabIndexNotCreationAndTheFirstHasTheFocus)
{
    FourButtons form;
    form.Show();
    QApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget(), form.c.widget());
    for (forms::CommandButton* next : {&form.a, &form.d, &form.b, &form.c}) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), next->widget());
    }
}

class FormsTextBox : public KvironTest {};

TEST_F(FormsTextBox, AppendingKeepsWhatTheUserTypedAndAnotherBoxsTextIsCopied)
{
    openQuestionnaire();
    forms::TextBox& box = Form2->Text1;
    box.Visible = true;
    box.Text = "начало";
    box.Text = box.Text + " и продолжение";
    EXPECT_EQ(shownText(box), "начало и продолжение");

    box.widget()->setFocus();
    QTest::keyClick(box.widget(), Qt::Key_End, Qt::ControlModifier);
    QTest::keyClicks(box.widget(), "!");
    box.Text = box.Text + ", конец";
    EXPECT_EQ(box.Text.value(), "начало и продолжение!, конец");
    EXPECT_EQ(shownText(box), "начало и продолжение!, конец");
}

} // namespace

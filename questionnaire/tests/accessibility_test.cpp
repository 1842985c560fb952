#include "kviron_fixture.h"

#include "art/introduction_text.h"
#include "forms/accessibility.h"

#include <QAccessible>
#include <QApplication>
#include <QWidget>

#include <vector>

namespace {

struct Node {
    QAccessible::Role role;
    QString name;
    QString description;
    QString text; // what a text object holds
};

// The visible objects of a window, depth first, as assistive technology reads them.
void collect(QAccessibleInterface& object, std::vector<Node>& nodes)
{
    QString text;
    if (QAccessibleTextInterface* content = object.textInterface())
        text = content->text(0, content->characterCount());
    nodes.push_back(Node{object.role(), object.text(QAccessible::Name), object.text(QAccessible::Description), text});
    for (int i = 0; i < object.childCount(); ++i)
        if (QAccessibleInterface* child = object.child(i); child && !child->state().invisible)
            collect(*child, nodes);
}

std::vector<Node> treeOf(forms::Form& form)
{
    QApplication::processEvents();
    std::vector<Node> nodes;
    collect(*QAccessible::queryAccessibleInterface(form.widget()), nodes);
    return nodes;
}

std::vector<std::string> named(const std::vector<Node>& nodes, QAccessible::Role role)
{
    std::vector<std::string> names;
    for (const Node& node : nodes)
        if (node.role == role)
            names.push_back(node.name.toStdString());
    return names;
}

const Node* find(const std::vector<Node>& nodes, QAccessible::Role role)
{
    for (const Node& node : nodes)
        if (node.role == role)
            return &node;
    return nullptr;
}

class Accessibility : public KvironTest {};

struct Told {
    QAccessible::Event kind;
    QAccessible::Role role;
    QString name;
};

// What the layer tells assistive technology while it lives, as if one listened.
class Listening {
public:
    Listening()
    {
        told().clear();
        forms::setAccessibleEventObserver([](QAccessibleEvent& event) {
            if (QAccessibleInterface* object = event.accessibleInterface())
                told().push_back(Told{event.type(), object->role(), object->text(QAccessible::Name)});
        });
    }
    ~Listening() { forms::setAccessibleEventObserver(nullptr); }
    Listening(const Listening&) = delete;
    Listening& operator=(const Listening&) = delete;

    static std::vector<Told>& told()
    {
        static std::vector<Told> events;
        return events;
    }

    std::vector<QString> named(QAccessible::Event kind, QAccessible::Role role) const
    {
        std::vector<QString> names;
        for (const Told& event : told())
            if (event.kind == kind && event.role == role)
                names.push_back(event.name);
        return names;
    }
};

TEST_F(Accessibility, TheIntroductionIsReadWhenItShows)
{
    Form1->Show();
    QApplication::processEvents();
    Form1->widget()->activateWindow();
    QApplication::processEvents();
    Listening listening;
    click(Form1->Command2);
    EXPECT_EQ(listening.named(QAccessible::ObjectShow, QAccessible::Notification),
              std::vector<QString>{QStringLiteral("Немного о квиронике. ") + QString::fromUtf8(introductionText)});
}

TEST_F(Accessibility, TheFocusIsToldAgainOnceAWindowIsActivated)
{
    writeDescriptions();
    Listening listening;
    openQuestionnaire();
    QApplication::processEvents();
    ASSERT_TRUE(Form2->widget()->isActiveWindow());
    EXPECT_EQ(listening.named(QAccessible::Focus, QAccessible::Button), std::vector<QString>{QStringLiteral("Выйти")});
}

TEST_F(Accessibility, ANewStatementOnTheFocusedButtonIsToldAsANewFocus)
{
    writeDescriptions();
    openQuestionnaire();
    Form2->v1.widget()->setFocus();
    QApplication::processEvents();
    Listening listening;
    pressKey(Qt::Key_Space);
    QApplication::processEvents();
    EXPECT_EQ(listening.named(QAccessible::Focus, QAccessible::Button),
              std::vector<QString>{QString::fromStdString(Form2->v1.Caption)});
}

TEST_F(Accessibility, TheStartWindowIsAFrameWithItsNamedPictures)
{
    Form1->Show();
    std::vector<Node> tree = treeOf(*Form1);
    EXPECT_EQ(tree.front().role, QAccessible::Window);
    EXPECT_EQ(tree.front().name, QStringLiteral("Тест-Квирон"));
    EXPECT_EQ(named(tree, QAccessible::Graphic), std::vector<std::string>{"Тест-Квирон"});
    EXPECT_EQ(named(tree, QAccessible::Button),
              (std::vector<std::string>{"Начать", "Немного о квиронике", "Выйти"}));

    click(Form1->Command2);
    tree = treeOf(*Form1);
    const Node* introduction = find(tree, QAccessible::Graphic);
    ASSERT_NE(introduction, nullptr);
    EXPECT_EQ(introduction->name, QStringLiteral("Немного о квиронике"));
    EXPECT_EQ(introduction->description, QString::fromUtf8(introductionText));
    EXPECT_EQ(named(tree, QAccessible::Graphic).size(), 1u);
}

TEST_F(Accessibility, TheQuestionnaireReadsEachStatementAndThenTheNamedDescription)
{
    writeDescriptions();
    openQuestionnaire();
    std::vector<Node> tree = treeOf(*Form2);
    EXPECT_EQ(tree.front().role, QAccessible::Window);
    EXPECT_EQ(tree.front().name, QStringLiteral("Тест-Квирон"));
    EXPECT_EQ(named(tree, QAccessible::Button),
              (std::vector<std::string>{"Выйти", Form2->v1.Caption, Form2->v2.Caption}));
    EXPECT_EQ(find(tree, QAccessible::EditableText), nullptr);

    choose("1212");
    tree = treeOf(*Form2);
    const Node* description = find(tree, QAccessible::EditableText);
    ASSERT_NE(description, nullptr);
    EXPECT_EQ(description->name, QStringLiteral("Описание вашего типа"));
    EXPECT_TRUE(description->text.startsWith(QStringLiteral("Описание типа ESI, первая строка.")))
        << description->text.toStdString();
}

// Qt reports the text and the caret the program sets in the description before the focus
// comes to it, naming the description's accessible object; a screen reader that takes those
// reports up late finds the box focused already and reads nothing when the focus comes. The
// focus must come to an object that no earlier report named.
TEST_F(Accessibility, TheFocusComesToADescriptionObjectThatNoEarlierReportNamed)
{
    writeDescriptions();
    openQuestionnaire();
    QWidget* description = Form2->Text1.widget();
    const QAccessible::Id reportedBefore = QAccessible::uniqueId(QAccessible::queryAccessibleInterface(description));
    choose("1212");
    ASSERT_TRUE(description->hasFocus());
    EXPECT_NE(QAccessible::uniqueId(QAccessible::queryAccessibleInterface(description)), reportedBefore);
}

} // namespace

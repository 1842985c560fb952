#include "program_run.h"

#include "resources/resource_ids.h"
#include "shell.h"
#include "task_bank.h"
#include "win32/resources.h"

#include <algorithm>
#include <string_view>

using namespace std::chrono_literals;
using namespace win32::test;

namespace {

class AccessibilityTest : public ProgramTest {};

std::string prompt(int n)
{
    char text[TextBufferSize] = "";
    loadPrompt(programInstance, n, text, TextBufferSize);
    return text;
}

std::string body(int n)
{
    char text[TextBufferSize] = "";
    loadBody(programInstance, n, text, TextBufferSize);
    return text;
}

// A picture's text alternative in the program's resources; empty where it has none.
std::string pictureText(const char* name)
{
    const win32::BitmapResource* picture = win32::findBitmapResource(programInstance, name);
    return picture && picture->description ? picture->description : "";
}

std::vector<std::string> names(const std::vector<const AccessibleNode*>& nodes)
{
    std::vector<std::string> found;
    for (const AccessibleNode* node : nodes)
        found.push_back(node->name);
    return found;
}

std::vector<std::string> labels() { return names(findNodes(accessibleTree(vantrelWindow()), "label")); }

// The nodes point into the tree, which the caller keeps.
AccessibleNode mainTree() { return accessibleTree(vantrelWindow()); }

// What every task shows besides its own controls: the frame named by the title, the three
// buttons, the arrows by what they do, and the time bar read as a status bar.
void expectTaskFrame(int n)
{
    const AccessibleNode tree = mainTree();
    EXPECT_EQ(tree.role, "frame");
    EXPECT_EQ(tree.name, taskTitle(n, 40));
    EXPECT_EQ(names(findNodes(tree, "push button")),
              (std::vector<std::string>{"OK", "Следующее задание", "Предыдущее задание"}));
    const auto bars = findNodes(tree, "status bar");
    ASSERT_EQ(bars.size(), 1u);
    EXPECT_EQ(bars[0]->name, "Индикатор прошедшего времени. Прошло 0 из 120");
    EXPECT_EQ(bars[0]->value, "");
    EXPECT_TRUE(findNodes(tree, "progress bar").empty());
}

TEST_F(AccessibilityTest, TheStartScreenIsAFrameWithANamedStartButtonAndPlainMenuItems)
{
    run({check([] {
        const AccessibleNode tree = accessibleTree(vantrelWindow(), Hidden::Include);
        EXPECT_EQ(tree.role, "frame");
        EXPECT_EQ(tree.name, "Vantrel");
        // The start picture is named by its text alternative, or by the menu item it stands for.
        const std::string start = pictureText("bitmapbegin");
        EXPECT_EQ(names(findNodes(tree, "push button")), std::vector<std::string>{start.empty() ? "Начать тест" : start});
        EXPECT_TRUE(findNodes(tree, "label").empty());
        struct Item {
            const char* name;
            const char* shortcut;
        };
        for (const Item& item : {Item{"Файл", ""}, Item{"Начать тест", ""}, Item{"Выход", "Alt+X"},
                                 Item{"Справка", ""}, Item{"Помощь...", "F1"}, Item{"Об авторе", ""}}) {
            SCOPED_TRACE(item.name);
            const auto found = findNodes(tree, "menu item", item.name);
            ASSERT_EQ(found.size(), 1u);
            EXPECT_EQ(found[0]->shortcut, item.shortcut);
        }
    })});
}

TEST_F(AccessibilityTest, APictureTaskReadsItsPromptAndPointsToThePictureWindow)
{
    run({startByMenu(), check([] {
             expectTaskFrame(1);
             EXPECT_EQ(labels(), (std::vector<std::string>{prompt(1), "Индикатор прошедшего времени...",
                                                           "СМ. РИСУНОК  --->"}));
             const AccessibleNode tree = mainTree();
             EXPECT_EQ(names(findNodes(tree, "radio button")), (std::vector<std::string>{"1", "2", "3", "4", "5", "6"}));
             EXPECT_TRUE(findNodes(tree, "check box").empty());
             const AccessibleNode picture = accessibleTree(shownPictureWindow());
             EXPECT_EQ(picture.role, "image");
             EXPECT_EQ(picture.name, taskTitle(1, 40));
             EXPECT_EQ(picture.description, pictureText("TASK1"));
         }),
         choose(3), check([] {
             const AccessibleNode tree = mainTree();
             const auto choices = findNodes(tree, "radio button");
             for (std::size_t k = 0; k < choices.size(); ++k)
                 EXPECT_EQ(choices[k]->checked, k == 2) << k;
         })});
}

TEST_F(AccessibilityTest, ATypedTaskReadsItsBodyAndNamesTheFieldByThePrompt)
{
    run({startByMenu(), press(IDC_NEXT), check([] {
             expectTaskFrame(2);
             EXPECT_EQ(labels(),
                       (std::vector<std::string>{prompt(2), "Индикатор прошедшего времени...", body(2)}));
             const AccessibleNode tree = mainTree();
             const auto fields = findNodes(tree, "text");
             ASSERT_EQ(fields.size(), 1u);
             EXPECT_EQ(fields[0]->name, prompt(2));
         })});
}

TEST_F(AccessibilityTest, AWordTaskOffersItsWordsAsRadioButtons)
{
    run({startByMenu(), press(IDC_NEXT), press(IDC_NEXT), check([] {
             expectTaskFrame(3);
             EXPECT_EQ(labels(), (std::vector<std::string>{prompt(3), "Индикатор прошедшего времени..."}));
             std::vector<std::string> words;
             std::string text = body(3);
             for (std::size_t start = 0, end = 0; end != std::string::npos; start = end + 1) {
                 end = text.find(' ', start);
                 words.push_back(text.substr(start, end == std::string::npos ? end : end - start));
             }
             EXPECT_EQ(names(findNodes(accessibleTree(vantrelWindow()), "radio button")), words);
         })});
}

TEST_F(AccessibilityTest, TheResultScreenReadsTheResultLineAndTheScore)
{
    run(Steps{startByMenu()} + answerAll([](int task) { return task <= 20; }) + Steps{check([] {
            const AccessibleNode tree = mainTree();
            EXPECT_EQ(tree.name, "Vantrel");
            EXPECT_EQ(labels(), (std::vector<std::string>{"Ваш уровень интеллекта сотавил", "122"}));
            EXPECT_TRUE(findNodes(tree, "progress bar").empty());
        })});
}

TEST_F(AccessibilityTest, TheTimeBarTellsTicksAndMinutesLeftAndAnnouncesOnlyMilestones)
{
    AccessibleEventLog log;
    run({startByMenu(), wait(75s), check([] {
             const AccessibleNode tree = mainTree();
             const auto bars = findNodes(tree, "status bar");
             ASSERT_EQ(bars.size(), 1u);
             EXPECT_EQ(bars[0]->name, "Индикатор прошедшего времени. Прошло 5 из 120, осталось 29 мин.");
         }),
         wait(28min + 30s), check([&] {
             const AccessibleNode tree = mainTree();
             const auto bars = findNodes(tree, "status bar");
             ASSERT_EQ(bars.size(), 1u);
             EXPECT_EQ(bars[0]->name, "Индикатор прошедшего времени. Прошло 119 из 120, осталось 1 мин.");
             std::vector<std::string> told;
             for (const AccessibleEventRecord& event : log.events())
                 if (event.kind == "shown" && event.role == "notification")
                     told.push_back(event.name.substr(event.name.rfind(", ") + 2));
             EXPECT_EQ(told, (std::vector<std::string>{"осталось 25 мин.", "осталось 20 мин.", "осталось 15 мин.",
                                                       "осталось 10 мин.", "осталось 5 мин.", "осталось 1 мин."}));
         })});
}

bool sent(const AccessibleEventLog& log, const char* kind, const char* role, const std::string& name)
{
    return std::any_of(log.events().begin(), log.events().end(), [&](const AccessibleEventRecord& event) {
        return event.kind == kind && event.role == role && event.name == name;
    });
}

// What the window shows, read as one text that takes the focus, as the focus stays on the
// window after a task change.
std::string reading(int n, int left, const std::string& shown)
{
    return taskTitle(n, left) + ". " + prompt(n) + " " + shown;
}

TEST_F(AccessibilityTest, ATaskChangeAndTheResultAreAnnounced)
{
    AccessibleEventLog log;
    run(Steps{startByMenu(), check([&] {
            // A part that ends no sentence is read with a full stop after it.
            std::string picture = pictureText("TASK1");
            if (!picture.empty() && std::string_view(".!?:;").find(picture.back()) == std::string_view::npos)
                picture += '.';
            EXPECT_TRUE(sent(log, "focus", "label",
                             reading(1, 40, "СМ. РИСУНОК  --->. 1, 2, 3, 4, 5, 6." + (picture.empty() ? "" : " " + picture))));
            log.clear();
        }),
              press(IDC_NEXT), check([&] {
                  EXPECT_TRUE(sent(log, "name-changed", "frame", taskTitle(2, 40)));
                  EXPECT_TRUE(sent(log, "text-changed", "label", prompt(2)));
                  EXPECT_TRUE(sent(log, "name-changed", "label", prompt(2)));
                  EXPECT_TRUE(sent(log, "focus", "label", reading(2, 40, body(2) + ".")));
                  log.clear();
              })} +
        answerAll([](int) { return false; }) + Steps{check([&] {
            EXPECT_TRUE(sent(log, "name-changed", "frame", "Vantrel"));
            EXPECT_TRUE(sent(log, "text-changed", "label", "Ваш уровень интеллекта сотавил"));
            EXPECT_TRUE(sent(log, "text-changed", "label", "72"));
            EXPECT_TRUE(sent(log, "focus", "label", "Vantrel. Ваш уровень интеллекта сотавил. 72."));
        })});
}

// The picture window paints before the main window's new texts: the task is read once,
// whole, and never the old texts with the new picture.
TEST_F(AccessibilityTest, APictureTaskAfterATextTaskIsAnnouncedOnce)
{
    AccessibleEventLog log;
    const Step onTask8 = check([&] {
        ASSERT_EQ(shownTask(), 8);
        log.clear();
    });
    const Step readOnce = check([&] {
        ASSERT_EQ(shownTask(), 9);
        std::vector<std::string> readings;
        for (const AccessibleEventRecord& event : log.events())
            if (event.kind == "focus" && event.role == "label")
                readings.push_back(event.name);
        ASSERT_EQ(readings.size(), 1u);
        EXPECT_EQ(readings[0].rfind(taskTitle(9, 40) + ". " + prompt(9), 0), 0u);
    });
    run(Steps{startByMenu()} + repeated(7, {press(IDC_NEXT)}) + Steps{onTask8, press(IDC_NEXT), readOnce});
}

TEST_F(AccessibilityTest, TheResultAfterATimeOutIsAnnouncedWhenTheBoxCloses)
{
    AccessibleEventLog log;
    setResponder(replies({IDOK}));
    run({startByMenu(), check([&] { log.clear(); }), wait(30min), check([&] {
             EXPECT_EQ(boxesShown().size(), 1u);
             EXPECT_TRUE(sent(log, "focus", "label", "Vantrel. Ваш уровень интеллекта сотавил. 72."));
         })});
}

} // namespace

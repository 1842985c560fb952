#include "kviron_fixture.h"

#include <QString>
#include <QStringList>
#include <QWidget>

namespace {

std::string caption(forms::CommandButton& button)
{
    return button.Caption.value();
}

const std::string& statement(int number)
{
    return Form2->statements[std::size_t(number - 1)];
}

// The pair that node k of the tree shows.
void expectNode(int node)
{
    EXPECT_EQ(caption(Form2->v1), statement(2 * node - 1)) << "node " << node;
    EXPECT_EQ(caption(Form2->v2), statement(2 * node)) << "node " << node;
}

class StatementTree : public KvironTest {};

TEST_F(StatementTree, OpensOnTheFirstPairWithTheBoxHiddenAndEmpty)
{
    openQuestionnaire();
    expectNode(1);
    EXPECT_FALSE(Form2->Text1.Visible);
    EXPECT_EQ(Form2->Text1.Text.value(), "");
    EXPECT_EQ(Form2->descfile, "");
}

TEST_F(StatementTree, FirstClickOnEitherButtonShowsItsChildPair)
{
    const struct {
        const char* name;
        std::string click;
        int firstStatement;
    } rows[] = {{"v1 leads to statements 3 and 4", "1", 3}, {"v2 leads to statements 5 and 6", "2", 5}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        openQuestionnaire();
        choose(row.click);
        EXPECT_EQ(caption(Form2->v1), statement(row.firstStatement));
        EXPECT_EQ(caption(Form2->v2), statement(row.firstStatement + 1));
        EXPECT_TRUE(responder.boxes.empty());
        Form1.Unload();
        Form2.Unload();
    }
}

TEST_F(StatementTree, ACaptionThatIsNoStatementMakesTheClickDoNothing)
{
    openQuestionnaire();
    Form2->v1.Caption = "ЧУЖОЙ ТЕКСТ";
    Form2->v2.Caption = statement(1); // a statement, but not one of v2's
    choose("12");
    EXPECT_EQ(caption(Form2->v1), "ЧУЖОЙ ТЕКСТ");
    EXPECT_EQ(caption(Form2->v2), statement(1));
    EXPECT_TRUE(responder.boxes.empty());
    EXPECT_FALSE(Form2->Text1.Visible);
}

TEST_F(StatementTree, StatementsWithTheSameBeginningsAreToldApart)
{
    const struct {
        const char* name;
        int first, second; // statements that begin with the same words
        std::string toFirst, toSecond; // clicks that show them
        char button;
        int nodeAfterFirst, nodeAfterSecond;
    } rows[] = {
        {"statements 3 and 5 on v1", 3, 5, "1", "2", '1', 4, 6},
        {"statements 7 and 11 on v1", 7, 11, "11", "21", '1', 8, 12},
        {"statements 4 and 6 on v2", 4, 6, "1", "2", '2', 5, 7},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        openQuestionnaire();
        const QStringList first = QString::fromStdString(statement(row.first)).split(' ');
        const QStringList second = QString::fromStdString(statement(row.second)).split(' ');
        EXPECT_EQ(first.mid(0, 3), second.mid(0, 3)) << "the content no longer shares a beginning";
        choose(row.toFirst + row.button);
        expectNode(row.nodeAfterFirst);
        Form1.Unload();
        Form2.Unload();
        openQuestionnaire();
        choose(row.toSecond + row.button);
        expectNode(row.nodeAfterSecond);
        Form1.Unload();
        Form2.Unload();
    }
}

TEST_F(StatementTree, TheThirtyStatementsAreCapitalsOfTheRightLengthAndAllDifferent)
{
    openQuestionnaire();
    QStringList seen;
    for (int number = 1; number <= 30; ++number) {
        SCOPED_TRACE("statement " + std::to_string(number));
        const QString text = QString::fromStdString(statement(number));
        EXPECT_GE(text.size(), 57);
        EXPECT_LE(text.size(), 216);
        EXPECT_EQ(text, text.toUpper());
        EXPECT_FALSE(seen.contains(text));
        seen << text;
    }
}

struct Path {
    const char* name;
    std::string clicks;
    std::string code;
    std::string resultLine;
};

void PrintTo(const Path& path, std::ostream* out)
{
    *out << path.name;
}

class FourClickPath : public KvironTest, public testing::WithParamInterface<Path> {};

const Path paths[] = {
    {"v1_v1_v1_v1_reach_LIE", "1111", "LIE", "Ваш тип Логико Интуитивный Экстраверт."},
    {"v1_v1_v1_v2_reach_LSE", "1112", "LSE", "Ваш тип Логико Сенсорный Экстраверт."},
    {"v1_v1_v2_v1_reach_LII", "1121", "LII", "Ваш тип Логико Интуитивный Интроверт."},
    {"v1_v1_v2_v2_reach_LSI", "1122", "LSI", "Ваш тип Логико Сенсорный Интроверт."},
    {"v1_v2_v1_v1_reach_ESE", "1211", "ESE", "Ваш тип Этико Сенсорный Экстраверт."},
    {"v1_v2_v1_v2_reach_ESI", "1212", "ESI", "Ваш тип Этико Сенсорный Интроверт."},
    {"v1_v2_v2_v1_reach_EIE", "1221", "EIE", "Ваш тип Этико Интуитивный Экстраверт."},
    {"v1_v2_v2_v2_reach_EII", "1222", "EII", "Ваш тип Этико Интуитвный Интроверт."},
    {"v2_v1_v1_v1_reach_ILE", "2111", "ILE", "Ваш тип Интуитивно Логический Экстраверт."},
    {"v2_v1_v1_v2_reach_SLE", "2112", "SLE", "Ваш тип Сенсорно Логический Экстраверт."},
    {"v2_v1_v2_v1_reach_ILI", "2121", "ILI", "Ваш тип Интуитивно Логический Интроверт."},
    {"v2_v1_v2_v2_reach_SLI", "2122", "SLI", "Ваш тип Сенсорно Логический Интроверт."},
    {"v2_v2_v1_v1_reach_SEE", "2211", "SEE", "Ваш тип Сенсорно Этический Экстроверт."},
    {"v2_v2_v1_v2_reach_SEI", "2212", "SEI", "Ваш тип Сенсорно Этический Интроверт."},
    {"v2_v2_v2_v1_reach_IEE", "2221", "IEE", "Ваш тип Интуитивно Этический Экстраверт."},
    {"v2_v2_v2_v2_reach_IEI", "2222", "IEI", "Ваш тип Интуитивно Этический Интроверт."},
};

INSTANTIATE_TEST_SUITE_P(Sixteen, FourClickPath, testing::ValuesIn(paths),
                         [](const testing::TestParamInfo<Path>& info) { return std::string(info.param.name); });

TEST_P(FourClickPath, ReportsItsTypeThenAppendsItsDescription)
{
    const Path& path = GetParam();
    writeDescriptions();
    openQuestionnaire();

    int node = 1;
    for (char click : path.clicks.substr(0, 3)) {
        choose(std::string(1, click));
        node = 2 * node + (click == '2');
        expectNode(node);
    }
    EXPECT_TRUE(responder.boxes.empty()) << "an outcome before the fourth click";

    // The description is shown only after the result message has been dismissed.
    bool boxHiddenDuringMessage = false;
    responder.onBox = [&](const forms::MsgBoxRequest&) {
        boxHiddenDuringMessage = !Form2->Text1.Visible && Form2->Text1.Text.value().empty();
    };
    const std::string last = path.clicks.substr(3);
    choose(last);
    ASSERT_EQ(responder.boxes.size(), 1u);
    EXPECT_EQ(responder.boxes[0].prompt, path.resultLine);
    EXPECT_EQ(responder.boxes[0].title, "Квирон");
    EXPECT_EQ(responder.boxes[0].buttons, forms::MsgBoxButtons::OKOnly);
    EXPECT_EQ(responder.boxes[0].icon, forms::MsgBoxIcon::None);
    EXPECT_TRUE(boxHiddenDuringMessage);
    EXPECT_EQ(Form2->descfile, path.code + ".txt");
    EXPECT_TRUE(Form2->Text1.Visible);
    const std::string description = sampleDescription(path.code);
    EXPECT_EQ(Form2->Text1.Text.value(), description);
    EXPECT_EQ(shownText(Form2->Text1), QString::fromStdString(description));
    expectNode(node);

    // The statements under the description take no more clicks: no second outcome, and
    // the captions stay.
    responder.onBox = nullptr;
    choose(last);
    choose(last == "1" ? "2" : "1");
    EXPECT_EQ(responder.boxes.size(), 1u);
    EXPECT_EQ(Form2->Text1.Text.value(), description);
    expectNode(node);
    EXPECT_FALSE(end.called());
}

} // namespace

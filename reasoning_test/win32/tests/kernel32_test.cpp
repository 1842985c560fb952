#include "win32/kernel32.h"
#include "win32/text_codec.h"

#include <gtest/gtest.h>

namespace {

int sign(int value) { return (value > 0) - (value < 0); }

TEST(Kernel32, LstrcmpiFoldsCaseOfLatinAndRussianLettersAndNothingElse)
{
    struct Row {
        const char* name;
        const char* first;
        const char* second;
        int order;
    };
    const Row rows[] = {
        {"Russian capitals match small letters", "ОТВЕТ", "ответ", 0},
        {"Latin letters fold too", "Abc", "aBC", 0},
        {"ё matches Ё", "ЁЖ", "ёж", 0},
        {"ё is not е", "ёж", "еж", 1},
        {"ё sorts between е and ж", "ё", "ж", -1},
        {"a blank before does not match", " ответ", "ответ", -1},
        {"a blank after does not match", "ответ ", "ответ", 1},
        {"digits", "122", "122", 0},
        {"alphabetical order", "арбуз", "Яблоко", -1},
        {"a prefix sorts first", "дом", "домик", -1},
        {"empty strings", "", "", 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(sign(lstrcmpiA(row.first, row.second)), row.order);
        EXPECT_EQ(sign(lstrcmpiA(row.second, row.first)), -row.order);
    }
}

TEST(Kernel32, CopyingAndFormatting)
{
    char buffer[64];
    EXPECT_EQ(lstrcpyA(buffer, "Vantrel"), buffer);
    EXPECT_STREQ(buffer, "Vantrel");
    EXPECT_EQ(lstrlenA(buffer), 7);
    EXPECT_EQ(wsprintfA(buffer, "%d", 122), 3);
    EXPECT_STREQ(buffer, "122");
    EXPECT_EQ(wsprintfA(buffer, "IQ: Задание %d из %d   (осталось %d)", 7, 40, 37), 35);
    EXPECT_STREQ(buffer, "IQ: Задание 7 из 40   (осталось 37)");
}

TEST(TextCodec, CharactersWithoutAWindows1251FormBecomeQuestionMarks)
{
    EXPECT_EQ(win32::toAnsi(QStringLiteral("Ёж €")), "Ёж €");
    // Written with escapes: a narrow copy of the test's text could not hold them either.
    const QString withoutForm = QStringLiteral("\u6F22\u5B57 ok");
    EXPECT_EQ(win32::toAnsi(withoutForm), "?? ok");
    EXPECT_EQ(win32::toAnsi(QString::fromUtf8("\xF0\x9F\x98\x80!")), "?!");
    EXPECT_EQ(win32::fromAnsi("Главное Меню"), QStringLiteral("Главное Меню"));
}

} // namespace

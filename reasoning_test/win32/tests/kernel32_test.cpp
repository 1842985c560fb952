#include "win32/kernel32.h"
#include "win32/text_codec.h"
#include "ansi.h"

#include <gtest/gtest.h>

using win32::test::operator""_ansi;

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
        {"Russian capitals match small letters", u8"ОТВЕТ"_ansi, u8"ответ"_ansi, 0},
        {"Latin letters fold too", "Abc", "aBC", 0},
        {u8"ё matches Ё"_ansi, u8"ЁЖ"_ansi, u8"ёж"_ansi, 0},
        {u8"ё is not е"_ansi, u8"ёж"_ansi, u8"еж"_ansi, 1},
        {u8"ё sorts between е and ж"_ansi, u8"ё"_ansi, u8"ж"_ansi, -1},
        {"a blank before does not match", u8" ответ"_ansi, u8"ответ"_ansi, -1},
        {"a blank after does not match", u8"ответ "_ansi, u8"ответ"_ansi, 1},
        {"digits", "122", "122", 0},
        {"alphabetical order", u8"арбуз"_ansi, u8"Яблоко"_ansi, -1},
        {"a prefix sorts first", u8"дом"_ansi, u8"домик"_ansi, -1},
        {"empty strings", "", "", 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(sign(lstrcmpiA(row.first, row.second)), row.order);
        EXPECT_EQ(sign(lstrcmpiA(row.second, row.first)), -row.order);
    }
}

TEST(Kernel32, Formatting)
{
    char buffer[64];
    EXPECT_EQ(wsprintfA(buffer, "%d", 122), 3);
    EXPECT_STREQ(buffer, "122");
    EXPECT_EQ(wsprintfA(buffer, u8"IQ: Задание %d из %d   (осталось %d)"_ansi, 7, 40, 37), 35);
    EXPECT_STREQ(buffer, u8"IQ: Задание 7 из 40   (осталось 37)"_ansi);
}

TEST(TextCodec, CharactersWithoutAWindows1251FormBecomeQuestionMarks)
{
    EXPECT_EQ(win32::toAnsi(QStringLiteral("Ёж €")), u8"Ёж €"_ansi);
    // Written with escapes: a narrow copy of the test's text could not hold them either.
    const QString withoutForm = QStringLiteral("\u6F22\u5B57 ok");
    EXPECT_EQ(win32::toAnsi(withoutForm), "?? ok");
    EXPECT_EQ(win32::toAnsi(QString::fromUtf8("\xF0\x9F\x98\x80!")), "?!");
    EXPECT_EQ(win32::fromAnsi(u8"Главное Меню"_ansi), QStringLiteral("Главное Меню"));
}

} // namespace

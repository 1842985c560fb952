#include "task_bank.h"

#include <array>
#include <cstddef>
#include <string_view>

// The help dialog shows one line of text that its field wraps at word boundaries; runs
// of blanks of fixed lengths stand where the sections break, since the text holds no
// line break.

namespace {

constexpr std::string_view Sections[] = {
    "Ответ на задание дается одним из двух способов: либо вы вводите число, слово или букву "
    "в поле для ответа, либо выбираете один из предложенных вариантов, отметив кружок возле "
    "него. Выбрав ответ, нажмите кнопку «OK». Если вы пока не хотите отвечать на задание, "
    "пропустите его: кнопки со стрелками переводят к следующему или к предыдущему заданию из "
    "тех, на которые вы еще не ответили.",

    "Примечания:",

    "1. Точки обозначают буквы пропущенного слова, по одной точке на букву: запись «(....)» "
    "означает, что пропущено слово из четырех букв.",

    "2. Все ответы-слова вводятся русскими буквами. Буква Ё считается отсутствующей в "
    "алфавите: вместо нее всегда пишется Е.",

    "Тест длится ровно 30 минут. Ответом служит одна буква, одно слово, одно число или один "
    "вариант из нескольких предложенных; его вписывают в отведенное для этого место или "
    "выбирают среди вариантов.",

    "Совет: не задерживайтесь долго на одном задании. Задания становятся все труднее к концу "
    "серии. Некоторые из них может решить любой человек, но решить за полчаса все задания не "
    "удается никому.",
};

// The blanks between section k and section k + 1.
constexpr std::size_t Gaps[] = {18, 44, 18, 10, 24};

static_assert(std::size(Gaps) + 1 == std::size(Sections));

constexpr std::size_t textLength()
{
    std::size_t length = 0;
    for (std::string_view section : Sections)
        length += section.size();
    for (std::size_t gap : Gaps)
        length += gap;
    return length;
}

constexpr std::size_t HelpTextLength = 1145;
static_assert(textLength() == HelpTextLength);

constexpr std::array<char, HelpTextLength + 1> joinSections()
{
    std::array<char, HelpTextLength + 1> text{};
    std::size_t at = 0;
    for (std::size_t k = 0; k < std::size(Sections); ++k) {
        if (k > 0)
            for (std::size_t blank = 0; blank < Gaps[k - 1]; ++blank)
                text[at++] = ' ';
        for (char c : Sections[k])
            text[at++] = c;
    }
    text[at] = '\0';
    return text;
}

constexpr std::array<char, HelpTextLength + 1> Joined = joinSections();

} // namespace

extern const char* const HelpText = Joined.data();

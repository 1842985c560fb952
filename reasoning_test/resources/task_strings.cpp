#include "resources/task_strings.h"

#include "resources/resource_ids.h"

// The string table of the forty tasks: prompt n has id n, the body of a task without a
// picture id 40 + n, the answer id 80 + n. Answers are lower case, without blanks and
// without "ё"; a choice answer is the number of the right choice. The arrow buttons' names
// for screen readers follow under the buttons' ids.

namespace {

constexpr const char* SixFigures = "Какая из шести пронумерованных фигур подходит для пустого места?";
constexpr const char* FiveFigures = "Какая из пяти пронумерованных фигур подходит для пустого места?";
constexpr const char* OddOneOut = "Выберите лишнее.";
constexpr const char* OddDomino = "Выберите лишнее домино.";
constexpr const char* MissingNumber = "Вставьте пропущенное число.";
constexpr const char* NumberInBrackets = "Вставьте число, пропущенное в скобках.";
constexpr const char* MissingLetter = "Вставьте пропущенную букву.";
// The fixed wording of tasks 35 and 37; it stays as it stands.
constexpr const char* MissingLetterVariant = "Вставьте пропущенное букву.";
constexpr const char* WordInBrackets = "Вставьте слово, пропущенное в скобках.";
// The fixed wording of task 7, without comma and full stop; it stays as it stands.
constexpr const char* WordInBracketsBare = "Вставьте слово пропущенное в скобках";
#define END_AND_BEGIN "Вставьте слово, которое заканчивает первое слово и начинает второе.\n\n"

constexpr win32::StringResource TaskStrings[] = {
    // Prompts.
    {1, SixFigures},
    {2, MissingLetter},
    {3, OddOneOut},
    {4, MissingNumber},
    {5, OddOneOut},
    {6, "Выберите слово, противоположное по смыслу слову «храбрый»."},
    {7, WordInBracketsBare},
    {8, END_AND_BEGIN "(Ключ: он есть у кота и у таракана)"},
    {9, SixFigures},
    {10, MissingNumber},
    {11, OddOneOut},
    {12, MissingLetter},
    {13, OddDomino},
    {14, "Прочтите по строкам слева направо буквы, которые встречаются в квадрате только один раз: они составят слово. Впишите его."},
    {15, WordInBrackets},
    {16, MissingNumber},
    {17, OddOneOut},
    {18, END_AND_BEGIN "(Ключ: напиток пиратов)"},
    {19, SixFigures},
    {20, "Часы так относятся ко времени, как термометр относится к ... Выберите нужное слово."},
    {21, MissingNumber},
    {22, OddOneOut},
    {23, WordInBrackets},
    {24, "Оба слова зашифрованы по одному правилу. Расшифруйте второе слово."},
    {25, FiveFigures},
    {26, "Какое слово нельзя составить из букв слова КАРАНДАШ? Каждую букву можно взять столько раз, сколько она в нем встречается."},
    {27, NumberInBrackets},
    {28, END_AND_BEGIN "(Ключ: его ищут искатели сокровищ)"},
    {29, OddOneOut},
    {30, SixFigures},
    {31, MissingNumber},
    {32, WordInBrackets},
    {33, OddOneOut},
    {34, MissingNumber},
    {35, MissingLetterVariant},
    {36, OddOneOut},
    {37, MissingLetterVariant},
    {38, MissingNumber},
    {39, "Переставьте буквы этого слова так, чтобы получилась распространенная русская фамилия."},
    {40, MissingNumber},

    // Bodies of the tasks without a picture.
    {42, "А   В   Д   Ж   _"},
    {43, "скрипка гитара арфа барабан виолончель"},
    {44, "4   7   12   19   28   _"},
    {45, "километр метр литр сантиметр миллиметр"},
    {46, "сильный трусливый злой слабый"},
    {47, "ЛАСКА (ЛАСТЫ) КОТЫ\nПАРТА (.....) ТРУС"},
    {48, "ТР (..) ПЕХ"},
    {52, "А   Б   Г   Ж   _   П"},
    {55, "ОРУЖИЕ (ЛУК) ОВОЩ\nВСЕЛЕННАЯ (...) ПОКОЙ"},
    {57, "ЛЕВ  ТИГР  ЛЕОПАРД  ВОЛК  ГЕПАРД"},
    {58, "ПА (...) АШКА"},
    {60, "погоде градусу температуре ртути"},
    {63, "КНИГА (ДУГА) ДУЛО\nИСКРА (....) ГОРН"},
    {64, "ЛПУ = КОТ\nИБЕБШБ = ?"},
    {66, "шарада драка радар кран ранка"},
    {67, "47 (15) 13\n26 (17) 54\n38 ( ) 92"},
    {68, "РАС (....) ОВКА"},
    {69, "19 51 37 43 29"},
    {71, "2   9   4   7   8   5   16   _"},
    {72, "КЛУБЫ (ЛУНА) ЗНАМЯ\nТРОПА (....) АЗАРТ"},
    {73, "шалаш казак город потоп ротор"},
    {75, "О   Д   Ч   В   _   Т"},
    {76, "231 462 693 352 824 572"},
    {78, "7   2   9\n\n4   8   6\n\n7   _   3"},
    {79, "СЛОВАМ"},

    // Answers.
    {81, "5"},
    {82, "и"},
    {83, "4"},
    {84, "39"},
    {85, "3"},
    {86, "2"},
    {87, "парус"},
    {88, "ус"},
    {89, "2"},
    {90, "6"},
    {91, "4"},
    {92, "к"},
    {93, "3"},
    {94, "лист"},
    {95, "мир"},
    {96, "48"},
    {97, "волк"},
    {98, "ром"},
    {99, "6"},
    {100, "3"},
    {101, "36"},
    {102, "1"},
    {103, "гора"},
    {104, "задача"},
    {105, "4"},
    {106, "3"},
    {107, "22"},
    {108, "клад"},
    {109, "2"},
    {110, "5"},
    {111, "3"},
    {112, "роза"},
    {113, "3"},
    {114, "58"},
    {115, "ш"},
    {116, "5"},
    {117, "т"},
    {118, "8"},
    {119, "маслов"},
    {120, "6"},
    // What a screen reader calls the arrow buttons, whose captions are dashes and an arrow.
    {IDC_NEXT, "Следующее задание"},
    {IDC_PREV, "Предыдущее задание"},
};

#undef END_AND_BEGIN

} // namespace

std::span<const win32::StringResource> taskStrings()
{
    return TaskStrings;
}

#include "task_bank.h"

#include "resources/task_strings.h"
#include "win32/resource_module.h"

#include <gtest/gtest.h>

#include <iconv.h>

#include <algorithm>
#include <cctype>
#include <string>
#include <string_view>
#include <vector>

namespace {

// Whether every byte of the text is a character of Windows-1251, as the C library decodes it.
bool decodesFromWindows1251(std::string_view text)
{
    iconv_t converter = iconv_open("UTF-8", "CP1251");
    if (converter == reinterpret_cast<iconv_t>(-1))
        return false;
    std::string input(text);
    std::string output(input.size() * 4, '\0');
    char* in = input.data();
    char* out = output.data();
    std::size_t inLeft = input.size();
    std::size_t outLeft = output.size();
    bool decoded = iconv(converter, &in, &inLeft, &out, &outLeft) != static_cast<std::size_t>(-1) && inLeft == 0;
    iconv_close(converter);
    return decoded;
}

// Windows-1251: capitals 0xC0 to 0xDF and "Ё" 0xA8, small letters 0xE0 to 0xFF and "ё" 0xB8.
bool isWordCharacter(char c)
{
    unsigned char byte = static_cast<unsigned char>(c);
    return std::isalnum(byte) || byte >= 0xC0 || byte == 0xA8 || byte == 0xB8;
}

char toSmall(char c)
{
    unsigned char byte = static_cast<unsigned char>(c);
    if (byte >= 0xC0 && byte <= 0xDF)
        return static_cast<char>(byte + 0x20);
    if (byte == 0xA8)
        return static_cast<char>(0xB8);
    return static_cast<char>(std::tolower(byte));
}

// The words and numbers of a text, in small letters.
std::vector<std::string> wordsOf(std::string_view text)
{
    std::vector<std::string> words;
    std::string word;
    for (char c : std::string(text) + ' ') {
        if (isWordCharacter(c)) {
            word += toSmall(c);
        } else if (!word.empty()) {
            words.push_back(word);
            word.clear();
        }
    }
    return words;
}

std::vector<int> numbersOf(std::string_view text)
{
    std::vector<int> numbers;
    for (const std::string& word : wordsOf(text))
        if (std::all_of(word.begin(), word.end(), [](char c) { return c >= '0' && c <= '9'; }))
            numbers.push_back(std::stoi(word));
    return numbers;
}

const char* taskPictureDescription(int task)
{
    const std::string name = "TASK" + std::to_string(task);
    for (const win32::BitmapResource& bitmap : programResourceModule().bitmaps)
        if (bitmap.name == name)
            return bitmap.description;
    return nullptr;
}

std::string answerOf(int task)
{
    for (const win32::StringResource& string : taskStrings())
        if (string.id == answerId(task))
            return string.text;
    return {};
}

TEST(PictureDescriptionsTest, EveryPictureAndTheIconHaveAWindows1251Text)
{
    const win32::ResourceModule& module = programResourceModule();
    std::vector<std::pair<std::string, const char*>> images;
    for (const win32::BitmapResource& bitmap : module.bitmaps)
        images.emplace_back(bitmap.name, bitmap.description);
    for (const win32::IconResource& icon : module.icons)
        images.emplace_back(icon.name, icon.description);
    // Fifteen task pictures, the start picture, the portrait and the icon.
    EXPECT_EQ(images.size(), 18u);
    for (const auto& [name, description] : images) {
        SCOPED_TRACE(name);
        ASSERT_NE(description, nullptr);
        std::string_view text = description;
        EXPECT_FALSE(wordsOf(text).empty());
        EXPECT_TRUE(decodesFromWindows1251(text));
        // A character that Windows-1251 lacks would come out as "?"; the texts name the
        // question mark of a picture in words.
        EXPECT_EQ(text.find('?'), std::string_view::npos) << description;
    }
}

// What each task picture leaves open, and how often the picture itself shows the answer
// of a typed task among what is given (task 40 shows its missing digit three times).
struct PictureTask {
    int task;
    bool showsQuestionMark;
    std::size_t answerShown;
};

constexpr PictureTask PictureTasks[] = {
    {1, true, 0},   {9, true, 0},   {10, true, 0},  {11, false, 0}, {13, false, 0},
    {14, false, 0}, {16, true, 0},  {19, true, 0},  {21, true, 0},  {22, false, 0},
    {25, true, 0},  {30, true, 0},  {34, true, 0},  {37, true, 0},  {40, true, 3},
};

TEST(PictureDescriptionsTest, TextsNameTheMissingPlaceAndNotTheAnswer)
{
    int pictures = 0;
    for (const PictureTask& row : PictureTasks) {
        SCOPED_TRACE("task " + std::to_string(row.task));
        ASSERT_EQ(taskEntry(row.task).hasPicture, 1);
        ++pictures;
        const char* description = taskPictureDescription(row.task);
        ASSERT_NE(description, nullptr);
        EXPECT_EQ(std::string_view(description).find("знак вопроса") != std::string_view::npos, row.showsQuestionMark);
        if (taskEntry(row.task).answerMode != AnswerTyped)
            continue;
        const std::vector<std::string> words = wordsOf(description);
        EXPECT_EQ(static_cast<std::size_t>(std::count(words.begin(), words.end(), answerOf(row.task))),
                  row.answerShown);
    }
    EXPECT_EQ(pictures, 15);
}

// The choices of a picture task are the buttons "1" to count: the text numbers its
// figures the same way, in order, and writes every other count in words.
TEST(PictureDescriptionsTest, ChoiceTextsNumberTheFiguresAsTheChoices)
{
    for (const PictureTask& row : PictureTasks) {
        const TaskEntry& entry = taskEntry(row.task);
        if (entry.answerMode != AnswerByChoice)
            continue;
        SCOPED_TRACE("task " + std::to_string(row.task));
        const char* description = taskPictureDescription(row.task);
        ASSERT_NE(description, nullptr);
        std::vector<int> expected(static_cast<std::size_t>(entry.count));
        for (int k = 0; k < entry.count; ++k)
            expected[static_cast<std::size_t>(k)] = k + 1;
        EXPECT_EQ(numbersOf(description), expected);
    }
}

} // namespace

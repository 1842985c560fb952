#include "task_bank.h"

#include "resources/resource_ids.h"
#include "resources/task_strings.h"
#include "win32/test_support.h"
#include "win32/windows.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace {

// A buffer far larger than any reader's, so that a string too long for its reader shows
// its whole length instead of being cut to fit.
constexpr int ProbeSize = 4096;

std::string loaded(int (*load)(HINSTANCE, int, char*, int), HINSTANCE instance, int n)
{
    std::vector<char> buffer(ProbeSize);
    int length = load(instance, n, buffer.data(), ProbeSize);
    return std::string(buffer.data(), static_cast<std::size_t>(length));
}

std::vector<std::string> splitAtBlanks(const std::string& text)
{
    std::vector<std::string> words(1);
    for (char c : text) {
        if (c == ' ')
            words.emplace_back();
        else
            words.back() += c;
    }
    return words;
}

// Windows-1251: Russian capitals are 0xC0 to 0xDF, small letters 0xE0 to 0xFF, "Ё" 0xA8
// and "ё" 0xB8.
bool isRussianSmall(char c)
{
    return static_cast<unsigned char>(c) >= 0xE0;
}

std::string toCapitals(std::string text)
{
    for (char& c : text)
        if (isRussianSmall(c))
            c = static_cast<char>(static_cast<unsigned char>(c) - 0x20);
    return text;
}

bool isNumber(const std::string& text)
{
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

bool isRussianWord(const std::string& text)
{
    return !text.empty() && std::all_of(text.begin(), text.end(), isRussianSmall);
}

class TaskBankTest : public ::testing::Test {
protected:
    win32::test::TestSession session;
    const win32::ResourceModule module{taskStrings(), taskBitmaps()};
    HINSTANCE instance = win32::instanceOf(module);

    std::string prompt(int n) const { return loaded(loadPrompt, instance, n); }
    std::string body(int n) const { return loaded(loadBody, instance, n); }
    std::string answer(int n) const { return loaded(loadAnswer, instance, n); }
};

TEST_F(TaskBankTest, TableHoldsFortyTasksInOrderInFourPresentations)
{
    int pictureChoices = 0, wordChoices = 0, textTyped = 0, pictureTyped = 0;
    for (int n = 1; n <= TaskCount; ++n) {
        SCOPED_TRACE("task " + std::to_string(n));
        const TaskEntry& entry = taskEntry(n);
        EXPECT_EQ(entry.number, n);
        ASSERT_TRUE(entry.hasPicture == 0 || entry.hasPicture == 1);
        if (entry.answerMode == AnswerByChoice) {
            EXPECT_GE(entry.count, entry.hasPicture ? 5 : 4);
            EXPECT_LE(entry.count, 6);
            ++(entry.hasPicture ? pictureChoices : wordChoices);
        } else {
            ASSERT_EQ(entry.answerMode, AnswerTyped);
            EXPECT_TRUE(entry.count == 1 || entry.count == 4 || entry.count == 10) << entry.count;
            ++(entry.hasPicture ? pictureTyped : textTyped);
        }
    }
    EXPECT_EQ(pictureChoices, 8);
    EXPECT_EQ(wordChoices, 8);
    EXPECT_EQ(textTyped, 17);
    EXPECT_EQ(pictureTyped, 7);
}

TEST_F(TaskBankTest, StringTableUsesOnlyTheTasksAndTheArrowButtonsIds)
{
    std::set<UINT> ids;
    for (const win32::StringResource& entry : taskStrings()) {
        EXPECT_TRUE(ids.insert(entry.id).second) << "id " << entry.id << " twice";
        if (entry.id == IDC_NEXT || entry.id == IDC_PREV)
            continue;
        EXPECT_GE(entry.id, promptId(1));
        EXPECT_LE(entry.id, answerId(TaskCount));
    }
    // Forty prompts, twenty-five bodies, forty answers, the names of the two arrow buttons.
    EXPECT_EQ(ids.size(), 107u);
}

TEST_F(TaskBankTest, EveryTaskHasAPromptWithinItsBuffer)
{
    for (int n = 1; n <= TaskCount; ++n) {
        SCOPED_TRACE("task " + std::to_string(n));
        std::string text = prompt(n);
        EXPECT_FALSE(text.empty());
        EXPECT_LE(static_cast<int>(text.size()), TextBufferSize - 1);
    }
}

TEST_F(TaskBankTest, SharedPromptsReadAsFixed)
{
    struct SharedPrompt {
        const char* text;
        std::vector<int> tasks;
    };
    const SharedPrompt shared[] = {
        {"Какая из шести пронумерованных фигур подходит для пустого места?", {1, 9, 19, 30}},
        {"Какая из пяти пронумерованных фигур подходит для пустого места?", {25}},
        {"Выберите лишнее.", {3, 5, 11, 17, 22, 29, 33, 36}},
        {"Выберите лишнее домино.", {13}},
        {"Вставьте пропущенное число.", {4, 10, 16, 21, 31, 34, 38, 40}},
        {"Вставьте число, пропущенное в скобках.", {27}},
        {"Вставьте пропущенную букву.", {2, 12}},
        {"Вставьте пропущенное букву.", {35, 37}},
        {"Вставьте слово, пропущенное в скобках.", {15, 23, 32}},
        {"Вставьте слово пропущенное в скобках", {7}},
    };
    std::set<std::string> sharedTexts;
    for (const SharedPrompt& row : shared) {
        sharedTexts.insert(row.text);
        for (int n : row.tasks) {
            SCOPED_TRACE("task " + std::to_string(n));
            EXPECT_EQ(prompt(n), row.text);
        }
    }

    const std::string endAndBegin = "Вставьте слово, которое заканчивает первое слово и начинает второе.\n\n(Ключ: ";
    for (int n : {8, 18, 28}) {
        SCOPED_TRACE("task " + std::to_string(n));
        std::string text = prompt(n);
        EXPECT_EQ(text.substr(0, endAndBegin.size()), endAndBegin);
        EXPECT_EQ(text.back(), ')');
        EXPECT_EQ(text.find('\n', endAndBegin.size()), std::string::npos);
    }

    for (int n : {6, 14, 20, 24, 26, 39}) {
        SCOPED_TRACE("task " + std::to_string(n));
        EXPECT_EQ(sharedTexts.count(prompt(n)), 0u) << "an instruction of its own";
    }
}

TEST_F(TaskBankTest, BodiesExistExactlyForTasksWithoutAPicture)
{
    for (int n = 1; n <= TaskCount; ++n) {
        SCOPED_TRACE("task " + std::to_string(n));
        const TaskEntry& entry = taskEntry(n);
        std::string text = body(n);
        if (entry.hasPicture) {
            EXPECT_TRUE(text.empty());
            continue;
        }
        ASSERT_FALSE(text.empty());
        EXPECT_NE(text.front(), ' ');
        EXPECT_NE(text.back(), ' ');
        if (entry.answerMode == AnswerTyped) {
            EXPECT_LE(static_cast<int>(text.size()), TextBufferSize - 1);
            continue;
        }
        // Word choices: one line, single blanks, as many words as the row's count.
        EXPECT_LE(static_cast<int>(text.size()), WordBodyBufferSize - 1);
        EXPECT_EQ(text.find('\n'), std::string::npos);
        std::vector<std::string> words = splitAtBlanks(text);
        EXPECT_EQ(static_cast<int>(words.size()), entry.count);
        for (const std::string& word : words) {
            EXPECT_FALSE(word.empty()) << "a double blank";
            EXPECT_LE(word.size(), 19u) << word;
        }
    }
}

TEST_F(TaskBankTest, PromptsAndBodiesFitBetweenTheControlsOfTheMainWindow)
{
    // The main window's size and the text rectangle of its paint: 20 pixels in from the
    // left and right of the client area; the prompt from y = 20 must end above what is
    // drawn at y = 100, a drawn body from y = 100 above the answer field at y = 220.
    WNDCLASSA windowClass{};
    windowClass.lpfnWndProc = DefWindowProcA;
    windowClass.hInstance = instance;
    windowClass.lpszClassName = "TaskLayout";
    ASSERT_NE(RegisterClassA(&windowClass), 0);
    HWND window = CreateWindowExA(0, "TaskLayout", "", WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX,
                                  0, 0, 300, 460, nullptr, nullptr, instance, nullptr);
    ASSERT_NE(window, nullptr);
    RECT client{};
    GetClientRect(window, &client);
    HDC dc = GetDC(window);
    ASSERT_NE(dc, nullptr);
    auto extent = [&](const std::string& text, int top) {
        RECT rect{client.left + 20, top, client.right - 20, top};
        DrawTextA(dc, text.c_str(), -1, &rect, DT_CENTER | DT_WORDBREAK | DT_CALCRECT);
        return rect;
    };
    for (int n = 1; n <= TaskCount; ++n) {
        SCOPED_TRACE("task " + std::to_string(n));
        RECT promptRect = extent(prompt(n), 20);
        EXPECT_GT(promptRect.bottom, 20) << "measured";
        EXPECT_LE(promptRect.bottom, 100);
        EXPECT_LE(promptRect.right - promptRect.left, client.right - client.left - 40);
        if (taskEntry(n).hasPicture || taskEntry(n).answerMode != AnswerTyped)
            continue;
        RECT bodyRect = extent(body(n), 100);
        EXPECT_LE(bodyRect.bottom, 220);
        EXPECT_LE(bodyRect.right - bodyRect.left, client.right - client.left - 40);
    }
    ReleaseDC(window, dc);
    DestroyWindow(window);
}

TEST_F(TaskBankTest, PicturesLoadByTaskNameWithTheirSizes)
{
    struct Picture {
        int task;
        int width;
        int height;
    };
    const Picture pictures[] = {
        {1, 225, 400}, {9, 225, 430}, {10, 164, 164}, {11, 80, 345},  {13, 210, 200},
        {14, 80, 80},  {16, 220, 100}, {19, 220, 400}, {21, 220, 64}, {22, 225, 180},
        {25, 400, 200}, {30, 225, 450}, {34, 150, 64}, {37, 280, 64}, {40, 230, 80},
    };
    std::set<int> pictureTasks;
    for (const Picture& expected : pictures) {
        SCOPED_TRACE("task " + std::to_string(expected.task));
        pictureTasks.insert(expected.task);
        TaskPicture picture = loadTaskPicture(instance, expected.task);
        ASSERT_NE(picture.bitmap, nullptr);
        EXPECT_EQ(picture.width, expected.width);
        EXPECT_EQ(picture.height, expected.height);
        BITMAP header{};
        ASSERT_NE(GetObjectA(picture.bitmap, sizeof header, &header), 0);
        EXPECT_EQ(header.bmBitsPixel, expected.task == 11 ? 1 : 8);
        DeleteObject(picture.bitmap);
    }
    for (int n = 1; n <= TaskCount; ++n) {
        SCOPED_TRACE("task " + std::to_string(n));
        EXPECT_EQ(taskEntry(n).hasPicture == 1, pictureTasks.count(n) == 1);
        if (!taskEntry(n).hasPicture) {
            EXPECT_EQ(loadTaskPicture(instance, n).bitmap, nullptr);
        }
    }
}

TEST_F(TaskBankTest, PictureNamesAreStoredInCapitalsAndFoundRegardlessOfCase)
{
    EXPECT_EQ(taskBitmaps().size(), 15u);
    for (const win32::BitmapResource& bitmap : taskBitmaps()) {
        std::string name = bitmap.name;
        SCOPED_TRACE(name);
        EXPECT_EQ(std::string(bitmap.path), ":/bitmaps/" + name + ".bmp");
        EXPECT_EQ(name.substr(0, 4), "TASK");
        const std::string lowerCase = "task" + name.substr(4);
        for (const std::string& asked : {name, lowerCase}) {
            HBITMAP loadedBitmap = LoadBitmapA(instance, asked.c_str());
            EXPECT_NE(loadedBitmap, nullptr) << asked;
            DeleteObject(loadedBitmap);
        }
    }
}

TEST_F(TaskBankTest, AnswersHaveTheFormOfTheirTask)
{
    // For a typed task: the letters of the answer word, 0 for a number.
    struct TypedForm {
        int task;
        int letters;
    };
    const TypedForm typed[] = {
        {2, 1},  {4, 0},  {7, 5},  {8, 2},  {10, 0}, {12, 1}, {14, 4}, {15, 3},
        {16, 0}, {17, 4}, {18, 3}, {21, 0}, {23, 4}, {24, 6}, {27, 0}, {28, 4},
        {31, 0}, {32, 4}, {34, 0}, {35, 1}, {37, 1}, {38, 0}, {39, 6}, {40, 0},
    };
    std::set<int> typedTasks;
    for (const TypedForm& form : typed) {
        SCOPED_TRACE("task " + std::to_string(form.task));
        typedTasks.insert(form.task);
        const TaskEntry& entry = taskEntry(form.task);
        ASSERT_EQ(entry.answerMode, AnswerTyped);
        std::string text = answer(form.task);
        EXPECT_LE(static_cast<int>(text.size()), entry.count) << "fits the answer field";
        if (form.letters == 0) {
            EXPECT_TRUE(isNumber(text)) << text;
        } else {
            EXPECT_TRUE(isRussianWord(text)) << "lower case Russian letters, no blank, no ё";
            EXPECT_EQ(static_cast<int>(text.size()), form.letters);
        }
    }
    for (int n = 1; n <= TaskCount; ++n) {
        SCOPED_TRACE("task " + std::to_string(n));
        if (taskEntry(n).answerMode != AnswerByChoice) {
            EXPECT_EQ(typedTasks.count(n), 1u);
            continue;
        }
        std::string text = answer(n);
        ASSERT_TRUE(isNumber(text)) << text;
        EXPECT_GE(std::stoi(text), 1);
        EXPECT_LE(std::stoi(text), taskEntry(n).count);
    }
}

// Task 26 asks which word cannot be made from the letters of КАРАНДАШ, each letter taken
// as often as it occurs there: the key must be the one word that needs more of some letter.
TEST_F(TaskBankTest, OnlyTheKeyedWordCannotBeMadeFromTheLettersOfKarandash)
{
    auto letterCounts = [](const std::string& word) {
        std::multiset<char> counts;
        for (char c : toCapitals(word))
            counts.insert(c);
        return counts;
    };
    const std::multiset<char> source = letterCounts("КАРАНДАШ");
    std::vector<int> impossible;
    const std::vector<std::string> words = splitAtBlanks(body(26));
    for (std::size_t k = 0; k < words.size(); ++k) {
        const std::multiset<char> needed = letterCounts(words[k]);
        bool fits = std::all_of(needed.begin(), needed.end(),
                                [&](char c) { return needed.count(c) <= source.count(c); });
        if (!fits)
            impossible.push_back(static_cast<int>(k) + 1);
    }
    EXPECT_EQ(impossible, std::vector<int>{std::stoi(answer(26))});
}

TEST_F(TaskBankTest, ResponsesMatchTheAnswerAsTheControllerCompares)
{
    for (int n = 1; n <= TaskCount; ++n) {
        SCOPED_TRACE("task " + std::to_string(n));
        char key[AnswerBufferSize];
        ASSERT_GT(loadAnswer(instance, n, key, AnswerBufferSize), 0);
        if (taskEntry(n).answerMode == AnswerTyped) {
            // The answer field turns letters into capitals as they are typed.
            std::string typed = toCapitals(key);
            EXPECT_EQ(lstrcmpiA(typed.c_str(), key), 0) << typed;
            EXPECT_NE(lstrcmpiA((" " + typed).c_str(), key), 0);
            EXPECT_NE(lstrcmpiA((typed + " ").c_str(), key), 0);
        } else {
            char chosen[16];
            wsprintfA(chosen, "%d", std::stoi(key));
            EXPECT_EQ(lstrcmpiA(chosen, key), 0);
            // No button checked gives an empty response.
            EXPECT_NE(lstrcmpiA("", key), 0);
        }
    }
}

TEST_F(TaskBankTest, HelpTextIsOneLineOfFixedLengthWithItsSectionBreaks)
{
    std::string_view text = HelpText;
    EXPECT_EQ(text.size(), 1145u);
    EXPECT_EQ(text.find_first_of("\r\n"), std::string_view::npos);
    EXPECT_NE(text.front(), ' ');
    EXPECT_NE(text.back(), ' ');

    std::vector<std::size_t> longRuns;
    std::vector<std::string_view> sections;
    std::size_t sectionStart = 0;
    for (std::size_t at = 0; at < text.size();) {
        std::size_t end = text.find_first_not_of(' ', at);
        if (end == at) {
            ++at;
            continue;
        }
        if (end - at >= 10) {
            longRuns.push_back(end - at);
            sections.push_back(text.substr(sectionStart, at - sectionStart));
            sectionStart = end;
        }
        at = end;
    }
    sections.push_back(text.substr(sectionStart));

    EXPECT_EQ(longRuns, (std::vector<std::size_t>{18, 44, 18, 10, 24}));
    ASSERT_EQ(sections.size(), 6u);
    EXPECT_EQ(sections[1], "Примечания:");
    EXPECT_EQ(sections[2].substr(0, 2), "1.");
    EXPECT_EQ(sections[3].substr(0, 2), "2.");
    EXPECT_NE(sections[2].find("(....)"), std::string_view::npos);
    EXPECT_NE(sections[4].find("30 минут"), std::string_view::npos);
}

} // namespace

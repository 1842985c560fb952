#include "program_run.h"

#include "resources/resource_ids.h"
#include "shell.h"
#include "task_bank.h"

#include <QWidget>

#include <cstdio>

using namespace win32::test;

ProgramTest::ProgramTest()
{
    resetProgramState();
}

int ProgramTest::run(Steps steps, const win32::ResourceModule& module)
{
    whenIdle(std::move(steps));
    const int exitCode = WinMain(win32::instanceOf(module), nullptr, const_cast<char*>(""), SW_SHOWDEFAULT);
    // A step the program never reached is a check never made.
    EXPECT_EQ(stepsLeft(), 0u) << "the program ended before all its steps ran";
    return exitCode;
}

bool operator==(const RECT& a, const RECT& b)
{
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

void PrintTo(const RECT& rect, std::ostream* out)
{
    *out << "{" << rect.left << ", " << rect.top << ", " << rect.right << ", " << rect.bottom << "}";
}

Steps operator+(Steps first, const Steps& second)
{
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

Steps repeated(int times, const Steps& steps)
{
    Steps all;
    for (int k = 0; k < times; ++k)
        all = all + steps;
    return all;
}

HWND vantrelWindow()
{
    return FindWindowA("Vantrel", nullptr);
}

HWND control(int id)
{
    return GetDlgItem(vantrelWindow(), id);
}

HWND shownPictureWindow()
{
    return FindWindowA("Bitmap", nullptr);
}

std::string windowText(HWND window)
{
    char text[1200] = "";
    GetWindowTextA(window, text, sizeof text);
    return text;
}

std::string title()
{
    return windowText(vantrelWindow());
}

int shownTask()
{
    int task = 0;
    return std::sscanf(title().c_str(), "IQ: Задание %d", &task) == 1 ? task : 0;
}

int barPosition()
{
    for (HWND child : children(vantrelWindow())) {
        char className[64] = "";
        GetClassNameA(child, className, sizeof className);
        if (lstrcmpiA(className, PROGRESS_CLASSA) == 0)
            return static_cast<int>(SendMessageA(child, PBM_GETPOS, 0, 0));
    }
    return -1;
}

std::string menuText(UINT id)
{
    char text[64] = "";
    if (GetMenuStringA(GetMenu(vantrelWindow()), id, text, sizeof text, MF_BYCOMMAND) == 0)
        return "<none>";
    return text;
}

RECT windowRect(HWND window)
{
    RECT rect{};
    GetWindowRect(window, &rect);
    return rect;
}

RECT childRect(HWND child)
{
    RECT rect = windowRect(child);
    POINT corner{rect.left, rect.top};
    ScreenToClient(GetParent(child), &corner);
    return {corner.x, corner.y, corner.x + rect.right - rect.left, corner.y + rect.bottom - rect.top};
}

bool checked(int id)
{
    return IsDlgButtonChecked(vantrelWindow(), id) == BST_CHECKED;
}

std::string answerKey(int n)
{
    char key[AnswerBufferSize] = "";
    LoadStringA(win32::instanceOf(programResourceModule()), answerId(n), key, AnswerBufferSize);
    return key;
}

std::vector<DrawTextCall> mainDrawTexts()
{
    std::vector<DrawTextCall> calls;
    for (const DrawTextCall& call : paintLog().drawTexts)
        if (call.window == vantrelWindow())
            calls.push_back(call);
    return calls;
}

std::string paintedScore()
{
    std::string score;
    for (const DrawTextCall& call : mainDrawTexts())
        if (call.fontHeight == 50)
            score = call.text;
    return score;
}

Step startByMenu()
{
    return [] { chooseMenuItem(vantrelWindow(), IDM_STARTTEST); };
}

Step startByPicture()
{
    return [] { click(control(IDM_STARTTEST)); };
}

Step press(int id)
{
    return [id] { click(control(id)); };
}

void clickChoice(int k)
{
    click(control(IDC_CHOICE1 + k - 1));
}

// A click into the field gives it the focus, as a user's would.
void typeInto(HWND field, const char* text)
{
    click(field);
    typeText(text);
}

Step choose(int k)
{
    return [k] { clickChoice(k); };
}

Step typeAnswer(const char* text)
{
    return [text] { typeInto(control(IDC_ANSWER), text); };
}

Step enterAnswer(bool right)
{
    return [right] {
        int task = shownTask();
        std::string key = answerKey(task);
        const char* answer = right ? key.c_str() : "ъ";
        if (taskEntry(task).answerMode == AnswerTyped) {
            typeInto(control(IDC_ANSWER), answer);
        } else {
            int k = std::stoi(key);
            clickChoice(right ? k : k % taskEntry(task).count + 1);
        }
    };
}

Steps answerAll(const std::function<bool(int task)>& rightOn)
{
    Steps steps;
    for (int k = 0; k < TaskCount; ++k) {
        steps.push_back([rightOn] { enterAnswer(rightOn(shownTask()))(); });
        steps.push_back(press(IDC_OK));
    }
    return steps;
}

Step wait(std::chrono::milliseconds duration)
{
    return [duration] { advance(duration); };
}

Step closeMainWindow()
{
    return [] { widgetOf(vantrelWindow())->close(); };
}

Step check(std::function<void()> expectations)
{
    return expectations;
}

Step repaint()
{
    return [] {
        paintLog().clear();
        InvalidateRect(vantrelWindow(), nullptr, TRUE);
    };
}

std::string taskTitle(int task, int left)
{
    char text[64];
    wsprintfA(text, "IQ: Задание %d из %d   (осталось %d)", task, TaskCount, left);
    return text;
}

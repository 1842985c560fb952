#pragma once

// Runs the whole program through its own message loop: WinMain with a resource module,
// and steps that act as the user (keys, clicks, menu, time) each time the loop is idle.

#include "win32/test_support.h"
#include "win32/windows.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

// Rectangles compare and print in the tests' expectations.
bool operator==(const RECT& a, const RECT& b);
void PrintTo(const RECT& rect, std::ostream* out);

using Step = std::function<void()>;
using Steps = std::vector<Step>;

class ProgramTest : public ::testing::Test {
protected:
    ProgramTest();

    // The program's exit code; the steps run in order, and when none is left the loop is
    // made to end (stalled() then tells that the program did not end by itself). A program
    // that ends before its last step fails the test.
    int run(Steps steps, const win32::ResourceModule& module = programResourceModule());

    win32::test::TestSession session;
};

// Steps can be written as one list made of several.
Steps operator+(Steps first, const Steps& second);
Steps repeated(int times, const Steps& steps);

// The program as the user sees it.
HWND vantrelWindow();
HWND control(int id);
HWND shownPictureWindow();
std::string windowText(HWND window);
std::string title();
int shownTask();
int barPosition();
std::string menuText(UINT id);
RECT windowRect(HWND window);
RECT childRect(HWND child);
bool checked(int id);
std::string answerKey(int n);

// What the main window drew since the log was last cleared.
std::vector<win32::test::DrawTextCall> mainDrawTexts();
// The text drawn in the 50-pixel font, or "" when none was.
std::string paintedScore();

// Steps of the user.
Step startByMenu();
Step startByPicture();
Step press(int id);
Step choose(int k);
Step typeAnswer(const char* text);
// Enters the key of the task shown, or an answer that is never right, for either kind of task.
Step enterAnswer(bool right);
// Presses OK on every task shown, in the order the program offers them, with the answer
// right or wrong as rightOn says for the task's number.
Steps answerAll(const std::function<bool(int task)>& rightOn);
Step wait(std::chrono::milliseconds duration);
// The close box of the main window's title bar.
Step closeMainWindow();
Step check(std::function<void()> expectations);
Step repaint();

// The main window's texts of a running test.
std::string taskTitle(int task, int left);
inline const char* const ExitQuestion = "Вы действительно хотите выйти из программы?";
inline const char* const MainMenuQuestion = "Вы действительно хотите выйти в главное меню?";
inline const char* const TimeOutMessage = "Ваше время на тест истекло.";

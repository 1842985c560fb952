#pragma once

#include "win32/windows.h"

#include <array>

inline constexpr int TaskCount = 40;

enum AnswerMode {
    AnswerByChoice = 0,
    AnswerTyped = 1,
};

struct TaskEntry {
    int number;
    int answerMode;
    // Choices shown, words in the body, or cells of the answer field (see answerMode).
    int count;
    int hasPicture;
};

inline constexpr std::array<TaskEntry, TaskCount> TaskTable{{
    {1, AnswerByChoice, 6, 1},  {2, AnswerTyped, 1, 0},     {3, AnswerByChoice, 5, 0},
    {4, AnswerTyped, 4, 0},     {5, AnswerByChoice, 5, 0},  {6, AnswerByChoice, 4, 0},
    {7, AnswerTyped, 10, 0},    {8, AnswerTyped, 10, 0},    {9, AnswerByChoice, 6, 1},
    {10, AnswerTyped, 4, 1},    {11, AnswerByChoice, 5, 1}, {12, AnswerTyped, 1, 0},
    {13, AnswerByChoice, 5, 1}, {14, AnswerTyped, 10, 1},   {15, AnswerTyped, 10, 0},
    {16, AnswerTyped, 4, 1},    {17, AnswerTyped, 10, 0},   {18, AnswerTyped, 10, 0},
    {19, AnswerByChoice, 6, 1}, {20, AnswerByChoice, 4, 0}, {21, AnswerTyped, 4, 1},
    {22, AnswerByChoice, 5, 1}, {23, AnswerTyped, 10, 0},   {24, AnswerTyped, 10, 0},
    {25, AnswerByChoice, 5, 1}, {26, AnswerByChoice, 5, 0}, {27, AnswerTyped, 4, 0},
    {28, AnswerTyped, 10, 0},   {29, AnswerByChoice, 5, 0}, {30, AnswerByChoice, 6, 1},
    {31, AnswerTyped, 4, 0},    {32, AnswerTyped, 10, 0},   {33, AnswerByChoice, 5, 0},
    {34, AnswerTyped, 4, 1},    {35, AnswerTyped, 1, 0},    {36, AnswerByChoice, 6, 0},
    {37, AnswerTyped, 1, 1},    {38, AnswerTyped, 4, 0},    {39, AnswerTyped, 10, 0},
    {40, AnswerTyped, 4, 1},
}};

// The buffers the readers load the strings into; the content keeps within them.
inline constexpr int TextBufferSize = 255;
inline constexpr int WordBodyBufferSize = 100;
inline constexpr int AnswerBufferSize = 100;

// The string ids of task n.
constexpr UINT promptId(int n) { return static_cast<UINT>(n); }
constexpr UINT bodyId(int n) { return static_cast<UINT>(TaskCount + n); }
constexpr UINT answerId(int n) { return static_cast<UINT>(2 * TaskCount + n); }

struct TaskPicture {
    HBITMAP bitmap;
    int width;
    int height;
};

// The look-ups take a task number from 1 to TaskCount. The string look-ups return what
// LoadStringA returns: the number of characters copied, 0 when the string is missing.
const TaskEntry& taskEntry(int n);
int loadPrompt(HINSTANCE instance, int n, char* buffer, int bufferSize);
int loadBody(HINSTANCE instance, int n, char* buffer, int bufferSize);
int loadAnswer(HINSTANCE instance, int n, char* buffer, int bufferSize);
// The caller owns the bitmap and deletes it; a picture that cannot be loaded comes back
// as a null bitmap of size 0 x 0.
TaskPicture loadTaskPicture(HINSTANCE instance, int n);

// The help dialog's text: one line, its sections separated by runs of blanks.
extern const char* const HelpText;

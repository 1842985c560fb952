#pragma once

#include "test_state.h"
#include "win32/windows.h"

inline constexpr UINT_PTR TimerId = 1;
inline constexpr UINT TickIntervalMs = 15000;
inline constexpr int TickLimit = 120;

// The one record of the test, kept by the controller for the life of the program.
extern TestState testState;

void startTest(HWND window);
void returnToMainMenu(HWND window);
void submitAnswer();
void goNext();
void goPrevious();
void onTimerTick();

void checkAnswer();
int nextUnanswered(int from);
int previousUnanswered(int from);
void finishTest();

void resetTestController();

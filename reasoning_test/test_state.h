#pragma once

#include "task_bank.h"

#include <array>

enum DisplayMode {
    ModePicture = 0,
    ModeText = 1,
    ModeResult = 2,
    ModeWords = 3,
};

struct TestState {
    int currentTask = 1;
    // Indexed by task number; element 0 is never used.
    std::array<bool, TaskCount + 1> answered{};
    int answeredCount = 0;
    int correctCount = 0;
    DisplayMode displayMode = ModePicture;
    bool testRunning = false;
    bool resultHidden = true;
};

int computeScore(int correctAnswers);

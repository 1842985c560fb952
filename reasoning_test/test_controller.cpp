#include "test_controller.h"

#include "presentation.h"
#include "resources/resource_ids.h"
#include "shell.h"
#include "task_bank.h"

TestState testState;

namespace {

// The bar's position is the only record of the time that has passed.
HWND progressBar = nullptr;

void createTimeIndicator(HWND window)
{
    RECT client;
    GetClientRect(window, &client);
    int width = client.right - client.left;
    progressBar = CreateWindowExA(0, PROGRESS_CLASSA, "Progress", WS_CHILD | WS_VISIBLE | WS_BORDER, client.left,
                                  client.bottom - 25, width, 25, window, nullptr, programInstance, nullptr);
    CreateWindowExA(0, "button", "", WS_CHILD | WS_VISIBLE | BS_GROUPBOX, client.left, client.bottom - 60, width, 60,
                    window, childId(IDC_FRAME), programInstance, nullptr);
    SendMessageA(progressBar, PBM_SETRANGE, 0, MAKELPARAM(0, TickLimit));
    SendMessageA(progressBar, PBM_SETSTEP, 1, 0);
}

void destroyTimeIndicator(HWND window)
{
    if (progressBar != nullptr) {
        DestroyWindow(progressBar);
        progressBar = nullptr;
    }
    if (HWND frame = GetDlgItem(window, IDC_FRAME))
        DestroyWindow(frame);
}

} // namespace

void startTest(HWND window)
{
    DestroyWindow(presentation.startPicture);
    presentation.startPicture = nullptr;
    testState.resultHidden = false;
    testState.answered = {};
    testState.currentTask = 1;
    testState.answeredCount = 0;
    ModifyMenuA(GetMenu(window), IDM_STARTTEST, MF_BYCOMMAND | MF_STRING, IDM_MAINMENU, "Главное Меню");
    testState.testRunning = true;
    if (SetTimer(window, TimerId, TickIntervalMs, nullptr) == 0) {
        MessageBoxA(window, "No Timers Available", "Warning", MB_ICONERROR | MB_OK);
        DestroyWindow(window);
        return;
    }
    createTimeIndicator(window);
    testState.correctCount = 0;
    showTask(testState.currentTask);
}

void returnToMainMenu(HWND window)
{
    if (testState.testRunning &&
        MessageBoxA(window, "Вы действительно хотите выйти в главное меню?", "",
                    MB_OKCANCEL | MB_ICONWARNING | MB_DEFBUTTON2) != IDOK)
        return;
    testState.resultHidden = true;
    testState.testRunning = false;
    createStartPicture(window);
    clearTaskControls();
    ModifyMenuA(GetMenu(window), IDM_MAINMENU, MF_BYCOMMAND | MF_STRING, IDM_STARTTEST, "Начать Тест");
    KillTimer(window, TimerId);
    destroyTimeIndicator(window);
    SetWindowTextA(window, "Vantrel");
}

void submitAnswer()
{
    checkAnswer();
    ++testState.answeredCount;
    if (testState.answeredCount == TaskCount) {
        finishTest();
        return;
    }
    testState.currentTask = nextUnanswered(testState.currentTask);
    showTask(testState.currentTask);
}

// An empty answer (nothing typed, nothing chosen) is recorded as a wrong one.
void checkAnswer()
{
    char answer[AnswerBufferSize] = "";
    if (HWND field = GetDlgItem(mainWindow, IDC_ANSWER)) {
        SendMessageA(field, WM_GETTEXT, AnswerBufferSize, reinterpret_cast<LPARAM>(answer));
    } else {
        for (int id = IDC_CHOICE1; id < IDC_CHOICE1 + MaxChoices; ++id)
            if (GetDlgItem(mainWindow, id) != nullptr && IsDlgButtonChecked(mainWindow, id) == BST_CHECKED)
                wsprintfA(answer, "%d", id - IDC_CHOICE1 + 1);
    }
    char correct[AnswerBufferSize] = "";
    loadAnswer(programInstance, testState.currentTask, correct, AnswerBufferSize);
    if (lstrcmpiA(answer, correct) == 0)
        ++testState.correctCount;
    testState.answered[testState.currentTask] = true;
    clearTaskControls();
}

int nextUnanswered(int from)
{
    int task = from;
    do
        task = task == TaskCount ? 1 : task + 1;
    while (testState.answered[task]);
    return task;
}

int previousUnanswered(int from)
{
    int task = from;
    do
        task = task == 1 ? TaskCount : task - 1;
    while (testState.answered[task]);
    return task;
}

void goNext()
{
    clearTaskControls();
    testState.currentTask = nextUnanswered(testState.currentTask);
    showTask(testState.currentTask);
}

void goPrevious()
{
    clearTaskControls();
    testState.currentTask = previousUnanswered(testState.currentTask);
    showTask(testState.currentTask);
}

void onTimerTick()
{
    SendMessageA(progressBar, PBM_STEPIT, 0, 0);
    if (SendMessageA(progressBar, PBM_GETPOS, 0, 0) == TickLimit) {
        KillTimer(mainWindow, TimerId);
        MessageBoxA(mainWindow, "Ваше время на тест истекло.", "", MB_ICONERROR | MB_OK);
        finishTest();
    }
}

void finishTest()
{
    KillTimer(mainWindow, TimerId);
    SetWindowTextA(mainWindow, "Vantrel");
    testState.testRunning = false;
    destroyTimeIndicator(mainWindow);
    clearTaskControls();
    testState.displayMode = ModeResult;
    InvalidateRect(mainWindow, nullptr, TRUE);
}

void resetTestController()
{
    testState = TestState{};
    progressBar = nullptr;
}

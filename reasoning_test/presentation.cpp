#include "presentation.h"

#include "resources/resource_ids.h"
#include "shell.h"
#include "task_bank.h"
#include "test_controller.h"

#include <algorithm>

PresentationState presentation;

namespace {

constexpr DWORD ChoiceStyle = WS_CHILD | WS_VISIBLE | BS_AUTORADIOBUTTON;
constexpr DWORD FirstChoiceStyle = ChoiceStyle | WS_GROUP | WS_TABSTOP;
constexpr DWORD AnswerStyle = WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP | ES_UPPERCASE | ES_LEFT;
constexpr int CellWidth = 18;
constexpr int LabelSize = 20;

HWND createChild(LPCSTR className, LPCSTR text, DWORD style, int x, int y, int width, int height, int id)
{
    return CreateWindowExA(0, className, text, style, x, y, width, height, mainWindow, childId(id), programInstance,
                           nullptr);
}

// Choice k, counted from 1. Only the first starts a group and is a tab stop, so that Tab
// enters the choices at the first and the arrow keys move among them. The ids after the
// sixth choice belong to other controls, so no task gets more than MaxChoices.
void createChoice(int k, LPCSTR text, int x, int width)
{
    createChild("button", text, k == 1 ? FirstChoiceStyle : ChoiceStyle, x, 140 + 20 * (k - 1), width, 15,
                IDC_CHOICE1 + k - 1);
}

void registerPictureClass()
{
    WNDCLASSA wc{};
    wc.lpfnWndProc = PictureWndProc;
    wc.hInstance = programInstance;
    wc.hIcon = LoadIconA(nullptr, IDI_APPLICATION);
    wc.hCursor = LoadCursorA(nullptr, IDC_ARROW);
    wc.hbrBackground = reinterpret_cast<HBRUSH>(static_cast<INT_PTR>(COLOR_MENU + 1));
    wc.lpszClassName = "Bitmap";
    RegisterClassA(&wc);
}

// The picture window touches the main window's right edge and is centred on it.
POINT picturePosition(const RECT& main)
{
    return {main.right, main.top + (main.bottom - main.top - presentation.bitmapHeight) / 2 - 10};
}

void openPictureWindow(int n, const RECT& main)
{
    registerPictureClass();
    testState.displayMode = ModePicture;
    TaskPicture picture = loadTaskPicture(programInstance, n);
    presentation.taskBitmap = picture.bitmap;
    presentation.bitmapWidth = picture.bitmap != nullptr ? picture.width : MissingPictureWidth;
    presentation.bitmapHeight = picture.bitmap != nullptr ? picture.height : MissingPictureHeight;
    POINT at = picturePosition(main);
    presentation.pictureWindow =
        CreateWindowExA(0, "Bitmap", "", WS_POPUP | WS_DISABLED | WS_BORDER, at.x, at.y,
                        presentation.bitmapWidth + 20, presentation.bitmapHeight + 20, mainWindow, nullptr,
                        programInstance, nullptr);
    ShowWindow(presentation.pictureWindow, SW_SHOWNORMAL);
    UpdateWindow(presentation.pictureWindow);
    SetFocus(mainWindow);
}

void createNumberedChoices(int count)
{
    for (int k = 1; k <= count && k <= MaxChoices; ++k) {
        char label[LabelSize];
        wsprintfA(label, "%d", k);
        createChoice(k, label, 140, 40);
    }
}

// Every piece of the body between blanks becomes one choice, in order.
void createWordChoices(int n)
{
    char body[WordBodyBufferSize] = "";
    loadBody(programInstance, n, body, WordBodyBufferSize);
    const char* word = body;
    for (int k = 1; k <= MaxChoices; ++k) {
        const char* end = word;
        while (*end != '\0' && *end != ' ')
            ++end;
        char label[LabelSize];
        lstrcpynA(label, word, std::min(static_cast<int>(end - word) + 1, LabelSize));
        createChoice(k, label, 110, 200);
        if (*end == '\0')
            break;
        word = end + 1;
    }
}

void createAnswerField(int count, const RECT& main)
{
    int width = CellWidth * count;
    createChild("edit", nullptr, AnswerStyle, (main.right - main.left - width) / 2, 220, width, 20, IDC_ANSWER);
}

void destroyChild(int id)
{
    if (HWND control = GetDlgItem(mainWindow, id))
        DestroyWindow(control);
}

void drawPromptAndLabel(HDC dc, RECT& text)
{
    char prompt[TextBufferSize] = "";
    loadPrompt(programInstance, testState.currentTask, prompt, TextBufferSize);
    DrawTextA(dc, prompt, -1, &text, DT_CENTER | DT_WORDBREAK);
    text.bottom -= 30;
    DrawTextA(dc, "Индикатор прошедшего времени...", -1, &text, DT_SINGLELINE | DT_BOTTOM | DT_CENTER);
}

void drawBody(HDC dc, RECT& text)
{
    char body[TextBufferSize] = "";
    loadBody(programInstance, testState.currentTask, body, TextBufferSize);
    DrawTextA(dc, body, -1, &text, DT_CENTER | DT_WORDBREAK);
}

// The font of the score is made for this paint only.
void drawResult(HDC dc, RECT& text)
{
    DrawTextA(dc, "Ваш уровень интеллекта сотавил\n", -1, &text, DT_CENTER | DT_WORDBREAK);
    HFONT font = CreateFontA(50, 0, 0, 0, FW_DONTCARE, FALSE, FALSE, FALSE, ANSI_CHARSET, OUT_DEFAULT_PRECIS,
                             CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE, "");
    HGDIOBJ previous = SelectObject(dc, font);
    text.top += 20;
    char score[16];
    wsprintfA(score, "%d", computeScore(testState.correctCount));
    DrawTextA(dc, score, -1, &text, DT_CENTER | DT_WORDBREAK);
    SelectObject(dc, previous);
    DeleteObject(font);
}

// What is drawn under the prompt follows the display mode that the task or the end of the
// test set.
void drawScreen(HWND window, HDC dc)
{
    RECT text;
    GetClientRect(window, &text);
    text.left += 20;
    text.top += 20;
    text.right -= 20;
    SetBkMode(dc, TRANSPARENT);
    if (testState.displayMode != ModeResult)
        drawPromptAndLabel(dc, text);
    text.top += 80;
    switch (testState.displayMode) {
    case ModePicture:
        DrawTextA(dc, "СМ. РИСУНОК  --->", -1, &text, DT_CENTER);
        break;
    case ModeText:
        drawBody(dc, text);
        break;
    case ModeWords:
        break;
    case ModeResult:
        drawResult(dc, text);
        break;
    }
}

} // namespace

void createStartPicture(HWND window)
{
    InvalidateRect(window, nullptr, TRUE);
    presentation.startPicture = CreateWindowExA(0, "button", "", WS_CHILD | WS_VISIBLE | BS_BITMAP, 40, 80, 210, 150,
                                                window, childId(IDM_STARTTEST), programInstance, nullptr);
    if (presentation.startBitmap != nullptr)
        DeleteObject(presentation.startBitmap);
    presentation.startBitmap = LoadBitmapA(programInstance, "bitmapbegin");
    SendMessageA(presentation.startPicture, BM_SETIMAGE, IMAGE_BITMAP,
                 reinterpret_cast<LPARAM>(presentation.startBitmap));
}

void showTask(int n)
{
    presentation.okButton = createChild("button", "OK", WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON, 123,
                                        303, 55, 30, IDC_OK);
    createChild("button", "----->", WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON, 215, 313, 75, 30, IDC_NEXT);
    createChild("button", "<-----", WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON, 3, 313, 75, 30, IDC_PREV);
    const TaskEntry& task = taskEntry(n);
    buildTaskControls(n, task.answerMode, task.count, task.hasPicture);
}

void buildTaskControls(int n, int mode, int count, int hasPicture)
{
    char title[64];
    wsprintfA(title, "IQ: Задание %d из %d   (осталось %d)", n, TaskCount, TaskCount - testState.answeredCount);
    SetWindowTextA(mainWindow, title);
    RECT main;
    GetWindowRect(mainWindow, &main);
    if (hasPicture) {
        openPictureWindow(n, main);
        if (mode == AnswerByChoice) {
            createNumberedChoices(count);
            InvalidateRect(mainWindow, nullptr, TRUE);
            return;
        }
    } else if (mode == AnswerByChoice) {
        testState.displayMode = ModeWords;
        createWordChoices(n);
        InvalidateRect(mainWindow, nullptr, TRUE);
        return;
    }
    if (!hasPicture)
        testState.displayMode = ModeText;
    createAnswerField(count, main);
    InvalidateRect(mainWindow, nullptr, TRUE);
}

void clearTaskControls()
{
    if (presentation.taskBitmap != nullptr) {
        DeleteObject(presentation.taskBitmap);
        presentation.taskBitmap = nullptr;
    }
    if (presentation.pictureWindow != nullptr) {
        DestroyWindow(presentation.pictureWindow);
        presentation.pictureWindow = nullptr;
    }
    destroyChild(IDC_ANSWER);
    for (int id = IDC_CHOICE1; id < IDC_CHOICE1 + MaxChoices; ++id)
        destroyChild(id);
    destroyChild(IDC_NEXT);
    destroyChild(IDC_PREV);
    if (presentation.okButton != nullptr) {
        DestroyWindow(presentation.okButton);
        presentation.okButton = nullptr;
    }
}

void placePictureWindow()
{
    if (!testState.testRunning || presentation.pictureWindow == nullptr)
        return;
    RECT main;
    GetWindowRect(mainWindow, &main);
    POINT at = picturePosition(main);
    MoveWindow(presentation.pictureWindow, at.x, at.y, presentation.bitmapWidth + 20, presentation.bitmapHeight + 20,
               TRUE);
}

void paintPicture()
{
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(presentation.pictureWindow, &paint);
    if (presentation.taskBitmap != nullptr) {
        HDC memory = CreateCompatibleDC(dc);
        HGDIOBJ previous = SelectObject(memory, presentation.taskBitmap);
        BitBlt(dc, 10, 10, presentation.bitmapWidth, presentation.bitmapHeight, memory, 0, 0, SRCCOPY);
        SelectObject(memory, previous);
        DeleteDC(memory);
    }
    EndPaint(presentation.pictureWindow, &paint);
}

void paintMain(HWND window)
{
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(window, &paint);
    if (testState.testRunning || (testState.displayMode == ModeResult && !testState.resultHidden))
        drawScreen(window, dc);
    EndPaint(window, &paint);
}

LRESULT CALLBACK PictureWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_PAINT:
        paintPicture();
        return 0;
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

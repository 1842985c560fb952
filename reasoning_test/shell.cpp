#include "shell.h"

#include "presentation.h"
#include "resources/resource_ids.h"
#include "task_bank.h"
#include "test_controller.h"

HINSTANCE programInstance = nullptr;
HWND mainWindow = nullptr;

namespace {

HACCEL accelerators = nullptr;

bool registerMainClass(HINSTANCE instance)
{
    WNDCLASSA wc{};
    wc.lpfnWndProc = MainWndProc;
    wc.hInstance = instance;
    wc.hIcon = LoadIconA(instance, "IconIQ");
    wc.hCursor = LoadCursorA(nullptr, IDC_ARROW);
    wc.hbrBackground = reinterpret_cast<HBRUSH>(static_cast<INT_PTR>(COLOR_MENU + 1));
    wc.lpszMenuName = "Menu";
    wc.lpszClassName = "Vantrel";
    return RegisterClassA(&wc) != 0;
}

// Leaving the program in the middle of a test is asked about first; only OK leaves.
bool mayLeave(HWND window)
{
    return !testState.testRunning ||
           MessageBoxA(window, "Вы действительно хотите выйти из программы?", "",
                       MB_OKCANCEL | MB_ICONWARNING | MB_DEFBUTTON2) == IDOK;
}

LRESULT onCreate(HWND window)
{
    accelerators = LoadAcceleratorsA(programInstance, "MYKEYS");
    if (accelerators == nullptr) {
        MessageBoxA(nullptr, "No Acceleraotrs Loaded", "Warning", MB_ICONERROR | MB_OK);
        return -1;
    }
    createStartPicture(window);
    InitCommonControls();
    SetFocus(window);
    return 0;
}

void onClose(HWND window)
{
    if (!mayLeave(window))
        return;
    if (presentation.pictureWindow != nullptr) {
        DestroyWindow(presentation.pictureWindow);
        presentation.pictureWindow = nullptr;
    }
    DestroyWindow(window);
}

} // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE previousInstance, LPSTR, int showCommand)
{
    programInstance = instance;
    if (previousInstance == nullptr && !registerMainClass(instance))
        return 0;
    HWND window = CreateWindowExA(0, "Vantrel", "Vantrel", WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX, CW_USEDEFAULT,
                                  CW_USEDEFAULT, 300, 460, nullptr, nullptr, instance, nullptr);
    if (window == nullptr)
        return 0;
    ShowWindow(window, showCommand);
    UpdateWindow(window);
    mainWindow = window;

    MSG msg;
    while (GetMessageA(&msg, nullptr, 0, 0)) {
        if (accelerators != nullptr && TranslateAcceleratorA(mainWindow, accelerators, &msg))
            continue;
        if (IsDialogMessageA(mainWindow, &msg))
            continue;
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
    return static_cast<int>(msg.wParam);
}

LRESULT CALLBACK MainWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_CREATE:
        return onCreate(window);
    case WM_DESTROY:
        DeleteObject(presentation.startBitmap);
        presentation.startBitmap = nullptr;
        PostQuitMessage(0);
        return 0;
    case WM_MOVE:
        placePictureWindow();
        return 0;
    case WM_PAINT:
        paintMain(window);
        return 0;
    case WM_CLOSE:
        onClose(window);
        return 0;
    case WM_COMMAND:
        switch (LOWORD(wParam)) {
        case IDM_EXIT:
            if (mayLeave(window))
                DestroyWindow(window);
            break;
        case IDM_ABOUTAUTHOR:
            DialogBoxParamA(programInstance, "AboutAuthor", window, AboutDlgProc, 0);
            break;
        case IDM_ABOUTPROGRAM:
            DialogBoxParamA(programInstance, "AboutProgram", window, AboutDlgProc, 0);
            break;
        case IDM_HELP:
            DialogBoxParamA(programInstance, "HelpBox", window, HelpDlgProc, 0);
            break;
        case IDM_STARTTEST:
            startTest(window);
            break;
        case IDM_MAINMENU:
            returnToMainMenu(window);
            break;
        case IDC_OK:
            submitAnswer();
            break;
        case IDC_NEXT:
            goNext();
            break;
        case IDC_PREV:
            goPrevious();
            break;
        }
        return 0;
    case WM_TIMER:
        onTimerTick();
        return 0;
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

INT_PTR CALLBACK AboutDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM)
{
    switch (message) {
    case WM_INITDIALOG:
        return TRUE;
    case WM_COMMAND:
        if (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL)
            EndDialog(dialog, 1);
        return FALSE;
    }
    return FALSE;
}

INT_PTR CALLBACK HelpDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM)
{
    switch (message) {
    case WM_INITDIALOG:
        SendDlgItemMessageA(dialog, IDC_HELPTEXT, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(HelpText));
        return TRUE;
    case WM_COMMAND:
        if (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL)
            EndDialog(dialog, 1);
        return FALSE;
    }
    return FALSE;
}

void resetProgramState()
{
    programInstance = nullptr;
    mainWindow = nullptr;
    accelerators = nullptr;
    presentation = PresentationState{};
    resetTestController();
}

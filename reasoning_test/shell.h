#pragma once

#include "win32/windows.h"

// The instance handle of the program and its main window, the parent of every control
// that the controller and the presentation create.
extern HINSTANCE programInstance;
extern HWND mainWindow;

LRESULT CALLBACK MainWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
INT_PTR CALLBACK AboutDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
INT_PTR CALLBACK HelpDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

// Puts the program's state back to how it is at launch, so that a test can run the
// program more than once in one process.
void resetProgramState();

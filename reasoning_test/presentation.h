#pragma once

#include "win32/windows.h"

// What the presentation holds while the program runs: the start picture with its bitmap,
// the OK button of the task shown, and the picture window with the task's bitmap and the
// size that places the window and that its paint copies.
struct PresentationState {
    HWND startPicture = nullptr;
    HBITMAP startBitmap = nullptr;
    HWND okButton = nullptr;
    HWND pictureWindow = nullptr;
    HBITMAP taskBitmap = nullptr;
    int bitmapWidth = 0;
    int bitmapHeight = 0;
};

extern PresentationState presentation;

// The inner size of the picture window when a task's picture cannot be loaded: the
// window then shows an empty frame of about the size of the bank's pictures.
inline constexpr int MissingPictureWidth = 200;
inline constexpr int MissingPictureHeight = 200;

void createStartPicture(HWND window);
void showTask(int n);
void buildTaskControls(int n, int mode, int count, int hasPicture);
void clearTaskControls();
void paintMain(HWND window);
void paintPicture();
void placePictureWindow();

LRESULT CALLBACK PictureWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// The menu parameter of CreateWindowExA that gives a child its control id.
inline HMENU childId(int id)
{
    return reinterpret_cast<HMENU>(static_cast<INT_PTR>(id));
}

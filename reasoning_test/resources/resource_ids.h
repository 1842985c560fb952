#pragma once

// Command ids of the menu, the accelerators and the start picture, and the ids of the
// controls that the program creates on the main window and in its dialogs.

inline constexpr int IDM_EXIT = 260;
inline constexpr int IDM_ABOUTAUTHOR = 261;
inline constexpr int IDM_ABOUTPROGRAM = 262;
inline constexpr int IDM_HELP = 263;
inline constexpr int IDM_STARTTEST = 264;
inline constexpr int IDM_MAINMENU = 265;

// Choice k of a task has the id IDC_CHOICE1 + k - 1, for k from 1 to MaxChoices.
inline constexpr int IDC_CHOICE1 = 266;
inline constexpr int MaxChoices = 6;

inline constexpr int IDC_OK = 272;
inline constexpr int IDC_ANSWER = 273;
inline constexpr int IDC_HELPTEXT = 274;
inline constexpr int IDC_NEXT = 275;
inline constexpr int IDC_PREV = 276;
inline constexpr int IDC_FRAME = 277;

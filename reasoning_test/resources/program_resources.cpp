#include "resources/resource_ids.h"
#include "resources/task_strings.h"
#include "win32/windows.h"

#include <iterator>
#include <vector>

// The resources of the program: the task bank's string table and pictures, the start
// picture, the author's portrait, the icon, the menu, the accelerators and the three
// dialog templates.

namespace {

// The start picture is the face of the button that starts the test, so its text is the
// words it shows; the portrait and the icon get short names.
constexpr win32::BitmapResource ShellBitmaps[] = {
    {"bitmapbegin", ":/bitmaps/bitmapbegin.bmp", "НОВЫЙ ТЕСТ"},
    {"MYFOTO", ":/bitmaps/MYFOTO.bmp", "Рисованный портрет автора: человек в очках, пиджаке и красном галстуке"},
};

constexpr win32::IconResource Icons[] = {
    {"IconIQ", ":/bitmaps/IconIQ.ico", "Значок программы: буквы IQ в жёлтом круге"},
};

constexpr win32::MenuItem FileMenu[] = {
    {"&Начать тест", IDM_STARTTEST},
    win32::MenuSeparator,
    {"В&ыход\tAlt+X", IDM_EXIT},
};

constexpr win32::MenuItem HelpMenu[] = {
    {"&Помощь...\tF1", IDM_HELP},
    {"Об &авторе", IDM_ABOUTAUTHOR},
    {"&О программе", IDM_ABOUTPROGRAM},
};

constexpr win32::MenuItem MenuBar[] = {
    win32::popup("&Файл", FileMenu),
    win32::popup("&Справка", HelpMenu),
};

constexpr win32::MenuResource Menus[] = {
    {"Menu", MenuBar},
};

constexpr ACCEL Keys[] = {
    {FVIRTKEY | FALT, 'X', IDM_EXIT},
    {FVIRTKEY, VK_F1, IDM_HELP},
};

constexpr win32::AcceleratorResource Accelerators[] = {
    {"MYKEYS", Keys},
};

constexpr DWORD DialogStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT;

constexpr win32::DialogControl AboutAuthorControls[] = {
    {"button", "OK", IDOK, BS_PUSHBUTTON | WS_TABSTOP, 26, 63, 48, 15},
    {"static", "MYFOTO", IDC_STATIC, SS_BITMAP, 25, 13, 0, 0},
};

constexpr win32::DialogControl AboutProgramControls[] = {
    {"button", "OK", IDOK, BS_PUSHBUTTON | WS_TABSTOP, 66, 83, 48, 15},
    {"static", "ICONIQ", IDC_STATIC, SS_ICON, 5, 10, 0, 0},
};

constexpr win32::DialogControl HelpControls[] = {
    {"button", "Close", IDOK, BS_PUSHBUTTON | WS_TABSTOP, 11, 147, 144, 14},
    {"static", "IconIQ", IDC_STATIC, SS_ICON | WS_GROUP, 13, 9, 16, 16},
    {"static", "IconIQ", IDC_STATIC, SS_ICON | WS_GROUP, 137, 9, 16, 16},
    {"edit", "", IDC_HELPTEXT, ES_MULTILINE | ES_READONLY | WS_VSCROLL | WS_BORDER | WS_TABSTOP, 6, 34, 154, 106},
};

constexpr win32::DialogResource Dialogs[] = {
    {"AboutAuthor", DialogStyle, "Об авторе...", "MS Sans Serif", 8, 18, 18, 100, 90, AboutAuthorControls},
    {"AboutProgram", DialogStyle, "О программе...", "MS Sans Serif", 8, 18, 18, 180, 110, AboutProgramControls},
    {"HelpBox", DialogStyle, "Помощь", "MS Sans Serif", 8, 18, 18, 166, 169, HelpControls},
};

std::vector<win32::BitmapResource> allBitmaps()
{
    std::vector<win32::BitmapResource> bitmaps(taskBitmaps().begin(), taskBitmaps().end());
    bitmaps.insert(bitmaps.end(), std::begin(ShellBitmaps), std::end(ShellBitmaps));
    return bitmaps;
}

} // namespace

const win32::ResourceModule& programResourceModule()
{
    static const std::vector<win32::BitmapResource> bitmaps = allBitmaps();
    static const win32::ResourceModule module{
        .strings = taskStrings(),
        .bitmaps = bitmaps,
        .icons = Icons,
        .menus = Menus,
        .accelerators = Accelerators,
        .dialogs = Dialogs,
    };
    return module;
}

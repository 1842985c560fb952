// The resources of the layer's tests, declared as a program declares its own.

#include "layer_fixture.h"
#include "ansi.h"

using win32::test::operator""_ansi;

namespace layer_test {

namespace {

constexpr win32::StringResource Strings[] = {
    {1, u8"Какая из шести фигур подходит?"_ansi},
    {2, "abcdef"},
    {81, u8"ответ"_ansi},
};

constexpr win32::MenuItem FileMenu[] = {
    {u8"&Начать тест"_ansi, IdmOpen},
    win32::MenuSeparator,
    {u8"В&ыход\tAlt+X"_ansi, IdmExit},
};

constexpr win32::MenuItem HelpMenu[] = {
    {u8"&Помощь...\tF1"_ansi, IdmHelp},
    {u8"&О программе"_ansi, IdmAbout},
};

constexpr win32::MenuItem MenuBar[] = {
    win32::popup(u8"&Файл"_ansi, FileMenu),
    win32::popup(u8"&Справка"_ansi, HelpMenu),
};

constexpr win32::MenuResource Menus[] = {{"Menu", MenuBar}};

constexpr ACCEL Keys[] = {
    {FVIRTKEY | FALT, 'X', IdmExit},
    {FVIRTKEY, VK_F1, IdmHelp},
};

constexpr win32::AcceleratorResource Accelerators[] = {{"MYKEYS", Keys}};

constexpr DWORD DialogStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT;

constexpr win32::DialogControl AboutControls[] = {
    {"button", "OK", IDOK, BS_DEFPUSHBUTTON | WS_TABSTOP, 26, 63, 48, 15},
    {"static", "TASK1", IDC_STATIC, SS_BITMAP, 25, 13, 0, 0},
};

constexpr win32::DialogControl HelpControls[] = {
    {"button", "Close", IDOK, BS_PUSHBUTTON | WS_TABSTOP, 11, 147, 144, 14},
    {"static", "IconIQ", IDC_STATIC, SS_ICON | WS_GROUP, 13, 9, 16, 16},
    {"edit", "", IdcHelpText, ES_MULTILINE | ES_READONLY | WS_VSCROLL | WS_BORDER | WS_TABSTOP, 6, 34, 154, 106},
};

constexpr win32::DialogResource Dialogs[] = {
    {"AboutAuthor", DialogStyle, u8"Об авторе..."_ansi, "MS Sans Serif", 8, 18, 18, 100, 90, AboutControls},
    {"HelpBox", DialogStyle, u8"Помощь"_ansi, "MS Sans Serif", 8, 18, 18, 166, 169, HelpControls},
};

} // namespace

const char* const Task1Description = u8"Красный квадрат."_ansi;
const char* const IconDescription = u8"Глаз."_ansi;

const win32::ResourceModule& testModule()
{
    static const std::string task1 = testBitmapPath("TASK1");
    static const std::string task11 = testBitmapPath("TASK11");
    static const win32::BitmapResource bitmaps[] = {{"TASK1", task1.c_str(), Task1Description},
                                                    {"TASK11", task11.c_str()}};
    static const win32::IconResource icons[] = {{"IconIQ", task1.c_str(), IconDescription}};
    static const win32::ResourceModule module{.strings = Strings,
                                              .bitmaps = bitmaps,
                                              .icons = icons,
                                              .menus = Menus,
                                              .accelerators = Accelerators,
                                              .dialogs = Dialogs};
    return module;
}

} // namespace layer_test

#pragma once

// A program's resources as readable C++ tables. A module is a set of tables; each module
// that is turned into an instance handle becomes one loadable module of the layer, and
// LoadStringA, LoadBitmapA, LoadIconA, LoadCursorA, LoadMenuA, LoadAcceleratorsA and
// DialogBoxParamA look in the module of the handle they are given.
//
// Names are matched regardless of case. A resource asked for by number
// (MAKEINTRESOURCEA(101)) is the entry named "#101". Texts are Windows-1251, so a table
// is compiled with the program's -fexec-charset=CP1251 like the rest of the program.

#include "win32/windows_types.h"

#include <cstddef>
#include <span>

namespace win32 {

struct StringResource {
    UINT id;
    const char* text;
};

// The path is any path QImage can read, normally one in Qt's resource system
// (":/bitmaps/TASK1.bmp"); BMP files of 1, 4, 8 and 24 bits per pixel. The description is
// the image's text alternative for a screen reader: what it shows, for a person who cannot
// see it (nullptr where there is none).
struct BitmapResource {
    const char* name;
    const char* path;
    const char* description = nullptr;
};

// An icon or a cursor image: an .ico, .bmp or .png file, as for bitmaps.
struct IconResource {
    const char* name;
    const char* path;
    const char* description = nullptr;
};

struct CursorResource {
    const char* name;
    const char* path;
    int hotX = 0;
    int hotY = 0;
};

// One entry of a menu: a command item (text and id), a separator (no text), or a
// pop-up (text and its own items). "&" marks the mnemonic, "\t" starts the shortcut text.
struct MenuItem {
    const char* text = nullptr;
    UINT id = 0;
    const MenuItem* items = nullptr;
    std::size_t itemCount = 0;
    UINT flags = 0;
};

inline constexpr MenuItem MenuSeparator{};

template <std::size_t N>
constexpr MenuItem popup(const char* text, const MenuItem (&items)[N])
{
    return MenuItem{text, 0, items, N, 0};
}

struct MenuResource {
    const char* name;
    std::span<const MenuItem> bar;
};

struct AcceleratorResource {
    const char* name;
    std::span<const ACCEL> entries;
};

// A control of a dialog template. Positions and sizes are in dialog units. WS_CHILD and
// WS_VISIBLE are always added, as the resource compiler does for its control statements.
// For SS_ICON and SS_BITMAP statics the text names the image, and the control takes the
// image's size, as on the platform.
struct DialogControl {
    const char* className;
    const char* text;
    int id;
    DWORD style;
    short x;
    short y;
    short cx;
    short cy;
    DWORD exStyle = 0;
};

// A dialog template. x and y place the dialog relative to its owner's client area
// (to the screen with DS_ABSALIGN); cx and cy are the client size. The font is used with
// DS_SETFONT; the layer's dialog base units are those of "MS Sans Serif" 8 pt.
struct DialogResource {
    const char* name;
    DWORD style;
    const char* caption;
    const char* fontFace;
    WORD pointSize;
    short x;
    short y;
    short cx;
    short cy;
    std::span<const DialogControl> controls;
    DWORD exStyle = 0;
};

struct ResourceModule {
    std::span<const StringResource> strings = {};
    std::span<const BitmapResource> bitmaps = {};
    std::span<const IconResource> icons = {};
    std::span<const CursorResource> cursors = {};
    std::span<const MenuResource> menus = {};
    std::span<const AcceleratorResource> accelerators = {};
    std::span<const DialogResource> dialogs = {};
};

// The instance handle of a module: the same module always gives the same handle, and
// any number of modules can be loaded at once. The module must outlive its use.
HINSTANCE instanceOf(const ResourceModule& module);

// The module behind an instance handle, or nullptr for a handle that names none.
const ResourceModule* moduleOf(HINSTANCE instance);

} // namespace win32

// The program's own resources; defined by the program, loaded by the process entry.
const win32::ResourceModule& programResourceModule();

#include "resource_script.h"

#include "win32/windows.h"

#include <cctype>
#include <cstdio>
#include <stdexcept>
#include <string>
#include <string_view>

namespace {

// A string as the resource compiler reads it: in quotes, with quotes doubled and
// backslashes, line breaks and tabs escaped.
std::string rcString(std::string_view text)
{
    std::string out = "\"";
    for (char c : text) {
        switch (c) {
        case '"': out += "\"\""; break;
        case '\\': out += "\\\\"; break;
        case '\n': out += "\\n"; break;
        case '\t': out += "\\t"; break;
        default: out += c;
        }
    }
    return out + "\"";
}

std::string rcString(const char* text)
{
    return rcString(std::string_view(text != nullptr ? text : ""));
}

std::string hex(DWORD value)
{
    char text[16];
    std::snprintf(text, sizeof text, "0x%08lX", static_cast<unsigned long>(value));
    return text;
}

// A table's name: "#101" is the number 101, anything else a name, which the resource
// compiler and the Load calls treat regardless of case, as the layer does. A name is
// written bare, since the compiler would join a quoted one to a string that ends the
// line before it.
std::string resourceName(const char* name)
{
    std::string_view text(name);
    bool number = text.size() > 1 && text.front() == '#';
    if (number)
        text.remove_prefix(1);
    for (char c : text)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_')
            throw std::runtime_error("a resource name that is not a word: " + std::string(name));
    if (text.empty() || (!number && std::isdigit(static_cast<unsigned char>(text.front()))))
        throw std::runtime_error("a resource name that is not a word: " + std::string(name));
    return std::string(text);
}

std::string imageFile(const char* path, const std::filesystem::path& imageFolder)
{
    constexpr std::string_view Prefix = ":/bitmaps/";
    std::string_view text(path);
    if (!text.starts_with(Prefix))
        throw std::runtime_error("an image outside " + std::string(Prefix) + ": " + std::string(text));
    return rcString((imageFolder / text.substr(Prefix.size())).generic_string());
}

void writeStrings(std::ostream& out, std::span<const win32::StringResource> strings)
{
    out << "STRINGTABLE\nBEGIN\n";
    for (const win32::StringResource& string : strings)
        out << "  " << string.id << ", " << rcString(string.text) << '\n';
    out << "END\n\n";
}

void writeImages(std::ostream& out, const win32::ResourceModule& module, const std::filesystem::path& imageFolder)
{
    for (const win32::BitmapResource& bitmap : module.bitmaps)
        out << resourceName(bitmap.name) << " BITMAP " << imageFile(bitmap.path, imageFolder) << '\n';
    for (const win32::IconResource& icon : module.icons)
        out << resourceName(icon.name) << " ICON " << imageFile(icon.path, imageFolder) << '\n';
    if (!module.cursors.empty())
        throw std::runtime_error("cursor resources are not written");
    out << '\n';
}

void writeMenuItems(std::ostream& out, std::span<const win32::MenuItem> items, const std::string& indent)
{
    out << indent << "BEGIN\n";
    for (const win32::MenuItem& item : items) {
        if (item.flags != 0)
            throw std::runtime_error("menu item flags are not written: " + std::string(item.text));
        if (item.items != nullptr) {
            out << indent << "  POPUP " << rcString(item.text) << '\n';
            writeMenuItems(out, {item.items, item.itemCount}, indent + "  ");
        } else if (item.text == nullptr) {
            out << indent << "  MENUITEM SEPARATOR\n";
        } else {
            out << indent << "  MENUITEM " << rcString(item.text) << ", " << item.id << '\n';
        }
    }
    out << indent << "END\n";
}

void writeMenus(std::ostream& out, std::span<const win32::MenuResource> menus)
{
    for (const win32::MenuResource& menu : menus) {
        out << resourceName(menu.name) << " MENU\n";
        writeMenuItems(out, menu.bar, "");
        out << '\n';
    }
}

void writeAccelerators(std::ostream& out, std::span<const win32::AcceleratorResource> tables)
{
    constexpr struct {
        BYTE flag;
        const char* option;
    } Options[] = {
        {FVIRTKEY, "VIRTKEY"}, {FNOINVERT, "NOINVERT"}, {FSHIFT, "SHIFT"}, {FCONTROL, "CONTROL"}, {FALT, "ALT"},
    };
    for (const win32::AcceleratorResource& table : tables) {
        out << resourceName(table.name) << " ACCELERATORS\nBEGIN\n";
        for (const ACCEL& entry : table.entries) {
            out << "  " << entry.key << ", " << entry.cmd;
            for (const auto& option : Options)
                if ((entry.fVirt & option.flag) != 0)
                    out << ", " << option.option;
            out << '\n';
        }
        out << "END\n\n";
    }
}

// A template with an extended style anywhere is written in the extended form, which
// alone carries the controls' extended styles.
bool needsExtendedForm(const win32::DialogResource& dialog)
{
    if (dialog.exStyle != 0)
        return true;
    for (const win32::DialogControl& control : dialog.controls)
        if (control.exStyle != 0)
            return true;
    return false;
}

void writeDialog(std::ostream& out, const win32::DialogResource& dialog)
{
    bool extended = needsExtendedForm(dialog);
    out << resourceName(dialog.name) << (extended ? " DIALOGEX " : " DIALOG ") << dialog.x << ", " << dialog.y
        << ", " << dialog.cx << ", " << dialog.cy << '\n';
    out << "STYLE " << hex(dialog.style) << '\n';
    if (extended)
        out << "EXSTYLE " << hex(dialog.exStyle) << '\n';
    out << "CAPTION " << rcString(dialog.caption) << '\n';
    if ((dialog.style & DS_SETFONT) != 0)
        out << "FONT " << dialog.pointSize << ", " << rcString(dialog.fontFace) << '\n';
    out << "BEGIN\n";
    // The tables leave WS_CHILD and WS_VISIBLE to be added, as the control statements
    // of a resource script do; they are written out here so that nothing depends on it.
    for (const win32::DialogControl& control : dialog.controls) {
        out << "  CONTROL " << rcString(control.text) << ", " << control.id << ", " << rcString(control.className)
            << ", " << hex(control.style | WS_CHILD | WS_VISIBLE) << ", " << control.x << ", " << control.y << ", "
            << control.cx << ", " << control.cy;
        if (extended)
            out << ", " << hex(control.exStyle);
        out << '\n';
    }
    out << "END\n\n";
}

} // namespace

void writeResourceScript(std::ostream& out, const win32::ResourceModule& module,
                         const std::filesystem::path& imageFolder)
{
    out << "// Written by tools/vantrel_rc from reasoning_test/resources; do not edit.\n\n";
    out << "LANGUAGE 0x19, 0x01\n\n";
    writeStrings(out, module.strings);
    writeImages(out, module, imageFolder);
    writeMenus(out, module.menus);
    writeAccelerators(out, module.accelerators);
    for (const win32::DialogResource& dialog : module.dialogs)
        writeDialog(out, dialog);
}

#pragma once

#include "win32/resource_module.h"

#include <filesystem>
#include <ostream>

// Writes a module's tables as a resource script for the resource compiler: strings,
// bitmaps, icons, menus, accelerators and dialog templates. Texts are written as the
// tables hold them, in Windows-1251, so the script is compiled with code page 1251.
// Bitmap and icon paths of Qt's resource system (":/bitmaps/TASK1.bmp") name files in
// imageFolder. Throws std::runtime_error for an entry the script cannot express.
void writeResourceScript(std::ostream& out, const win32::ResourceModule& module,
                         const std::filesystem::path& imageFolder);

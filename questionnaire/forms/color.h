#pragma once

#include <cstdint>

namespace forms {

// A colour as forms hold it: 0x00BBGGRR for a colour of its own, 0x800000nn for the
// platform's system colour nn.
using OLE_COLOR = std::uint32_t;

constexpr OLE_COLOR RGB(int red, int green, int blue)
{
    return OLE_COLOR(red & 0xFF) | OLE_COLOR(green & 0xFF) << 8 | OLE_COLOR(blue & 0xFF) << 16;
}

constexpr OLE_COLOR vbScrollBars = 0x80000000;
constexpr OLE_COLOR vbWindowBackground = 0x80000005;
constexpr OLE_COLOR vbHighlightText = 0x8000000E;
constexpr OLE_COLOR vbButtonFace = 0x8000000F;

} // namespace forms

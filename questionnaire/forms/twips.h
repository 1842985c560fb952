#pragma once

#include <cmath>

namespace forms {

// Forms measure in twips, 1/1440 inch. Qt's device-independent pixels are pixels at
// 96 dpi, where 15 twips make one; Qt scales them on high-dpi screens.
constexpr int TwipsPerPixel = 15;

inline int twipsToPixels(int twips)
{
    return int(std::lround(double(twips) / TwipsPerPixel));
}

} // namespace forms

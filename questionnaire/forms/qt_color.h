#pragma once

#include "forms/color.h"

#include <QColor>
#include <QPalette>

class QWidget;

namespace forms {

// Indices of the platform's system colours that the layer's palette reads.
inline constexpr int COLOR_WINDOW = 5;
inline constexpr int COLOR_WINDOWTEXT = 8;
inline constexpr int COLOR_HIGHLIGHT = 13;
inline constexpr int COLOR_HIGHLIGHTTEXT = 14;
inline constexpr int COLOR_BTNFACE = 15;
inline constexpr int COLOR_BTNSHADOW = 16;
inline constexpr int COLOR_GRAYTEXT = 17;
inline constexpr int COLOR_BTNTEXT = 18;
inline constexpr int COLOR_BTNHIGHLIGHT = 20;
inline constexpr int COLOR_3DDKSHADOW = 21;
inline constexpr int COLOR_3DLIGHT = 22;
inline constexpr int COLOR_INFOTEXT = 23;
inline constexpr int COLOR_INFOBK = 24;

// The platform's system colour of the index, from the layer's own scheme.
QColor systemColor(int index);

// A colour of the forms' own, or a system colour from the layer's scheme.
QColor toQColor(OLE_COLOR color);

void setPaletteColor(QWidget& widget, QPalette::ColorRole role, OLE_COLOR color);

} // namespace forms

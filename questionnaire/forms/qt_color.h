#pragma once

#include "forms/color.h"

#include <QColor>
#include <QPalette>

class QWidget;

namespace forms {

// System colours take their value from the application palette, the platform's scheme.
QColor toQColor(OLE_COLOR color);

void setPaletteColor(QWidget& widget, QPalette::ColorRole role, OLE_COLOR color);

} // namespace forms

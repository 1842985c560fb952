#include "forms/qt_color.h"

#include <QApplication>
#include <QPalette>
#include <QWidget>

namespace forms {

namespace {

constexpr OLE_COLOR SystemColorFlag = 0x80000000;

QPalette::ColorRole systemColorRole(OLE_COLOR color)
{
    switch (color) {
    case vbWindowBackground:
        return QPalette::Base;
    case vbHighlightText:
        return QPalette::HighlightedText;
    case vbScrollBars: // the platform paints scroll bars in its button face
    case vbButtonFace:
        return QPalette::Button;
    default:
        return QPalette::Window;
    }
}

} // namespace

QColor toQColor(OLE_COLOR color)
{
    if (color & SystemColorFlag)
        return QApplication::palette().color(systemColorRole(color));
    return QColor(int(color & 0xFF), int(color >> 8 & 0xFF), int(color >> 16 & 0xFF));
}

void setPaletteColor(QWidget& widget, QPalette::ColorRole role, OLE_COLOR color)
{
    QPalette palette = widget.palette();
    palette.setColor(role, toQColor(color));
    widget.setPalette(palette);
}

} // namespace forms

#include "forms/qt_color.h"

#include <QWidget>

#include <array>

namespace forms {

namespace {

constexpr OLE_COLOR SystemColorFlag = 0x80000000;

// The platform's system colours by their index, in the light scheme in which the
// questionnaire has always been drawn, so that no desktop's colours reach the forms.
constexpr std::array<OLE_COLOR, 25> SystemColors{
    RGB(239, 239, 239), RGB(58, 110, 165),  RGB(48, 140, 198),  RGB(239, 239, 239), RGB(239, 239, 239),
    RGB(255, 255, 255), RGB(0, 0, 0),       RGB(0, 0, 0),       RGB(0, 0, 0),       RGB(255, 255, 255),
    RGB(239, 239, 239), RGB(239, 239, 239), RGB(159, 159, 159), RGB(48, 140, 198),  RGB(255, 255, 255),
    RGB(239, 239, 239), RGB(159, 159, 159), RGB(190, 190, 190), RGB(0, 0, 0),       RGB(0, 0, 0),
    RGB(255, 255, 255), RGB(118, 118, 118), RGB(202, 202, 202), RGB(0, 0, 0),       RGB(255, 255, 220),
};

QColor fromOleColor(OLE_COLOR color)
{
    return QColor(int(color & 0xFF), int(color >> 8 & 0xFF), int(color >> 16 & 0xFF));
}

} // namespace

QColor systemColor(int index)
{
    if (index < 0 || index >= int(SystemColors.size()))
        return fromOleColor(SystemColors[COLOR_BTNFACE]);
    return fromOleColor(SystemColors[std::size_t(index)]);
}

QColor toQColor(OLE_COLOR color)
{
    if (color & SystemColorFlag)
        return systemColor(int(color & ~SystemColorFlag));
    return fromOleColor(color);
}

void setPaletteColor(QWidget& widget, QPalette::ColorRole role, OLE_COLOR color)
{
    QPalette palette = widget.palette();
    palette.setColor(role, toQColor(color));
    widget.setPalette(palette);
}

} // namespace forms

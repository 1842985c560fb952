#include "win32/gdi_objects.h"

#include "win32/gdi32.h"
#include "win32/text_codec.h"

#include <QFontMetrics>

namespace {

QFont::Weight qtWeight(int weight)
{
    if (weight <= 0)
        return QFont::Normal;
    return static_cast<QFont::Weight>(std::clamp(weight, 100, 900));
}

// A positive height asks for the character cell, a negative one for the character itself
// (the cell less its internal leading); Qt sizes a font by the latter.
void setPixelHeight(QFont& font, int height)
{
    if (height < 0) {
        font.setPixelSize(-height);
        return;
    }
    font.setPixelSize(height);
    const int cell = QFontMetrics(font).height();
    if (cell > height)
        font.setPixelSize(std::max(1, height * height / cell));
}

} // namespace

HFONT WINAPI CreateFontA(int height, int, int, int, int weight, DWORD italic, DWORD underline, DWORD strikeOut, DWORD,
                         DWORD, DWORD, DWORD, DWORD, LPCSTR faceName)
{
    QFont font = win32::defaultFont();
    const std::string face(win32::ansiView(faceName));
    if (!face.empty())
        font.setFamily(win32::fromAnsi(face));
    if (height != 0)
        setPixelHeight(font, height);
    font.setWeight(qtWeight(weight));
    font.setItalic(italic != 0);
    font.setUnderline(underline != 0);
    font.setStrikeOut(strikeOut != 0);
    return static_cast<HFONT>(win32::addGdiObject(win32::GdiObject{win32::FontObject{font, height, weight, face}, false}));
}

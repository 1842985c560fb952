#pragma once

// GDI objects behind HBITMAP, HFONT, HBRUSH and HGDIOBJ: Qt images, fonts and colours.

#include "win32/windows_types.h"

#include <QColor>
#include <QFont>
#include <QImage>

#include <cstddef>
#include <string>
#include <variant>

namespace win32 {

struct BitmapObject {
    QImage image;
    int bitsPerPixel = 0; // as the bitmap was stored
    QString description;  // its resource's text alternative, if any
};

struct FontObject {
    QFont font;
    int height = 0; // as asked for; 0 for the default height
    int weight = 0;
    std::string face;
};

struct BrushObject {
    QColor color; // invalid for the hollow brush
};

struct GdiObject {
    std::variant<BitmapObject, FontObject, BrushObject> value;
    bool stock = false;
};

HGDIOBJ addGdiObject(GdiObject object);
GdiObject* findGdiObject(HGDIOBJ handle);
BitmapObject* findBitmap(HGDIOBJ handle);
FontObject* findFont(HGDIOBJ handle);
// The text alternative of a bitmap loaded from a resource; empty for any other.
QString bitmapDescription(HGDIOBJ handle);

// The 1 x 1 bitmap a new memory device context starts with.
HBITMAP defaultBitmap();

QColor systemColor(int index);
// Class brushes may be a system colour index plus one, as the platform allows.
QColor brushColor(HBRUSH brush);
QColor colorFromRef(COLORREF color);

QFont fontFromHandle(HGDIOBJ font);
// The font of a device context that has no font selected, and of controls given none.
QFont defaultFont();

// GDI objects alive, stock objects included, and how many of them are fonts.
std::size_t gdiObjectCount();
std::size_t fontObjectCount();

void resetGdiObjects();

} // namespace win32

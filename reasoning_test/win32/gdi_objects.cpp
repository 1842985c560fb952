#include "win32/gdi_objects.h"

#include "win32/appearance.h"
#include "win32/gdi32.h"
#include "win32/handle_table.h"
#include "win32/user32.h"


#include <array>
#include <map>

namespace win32 {

namespace {

HandleTable<HGDIOBJ, GdiObject>& objects()
{
    static HandleTable<HGDIOBJ, GdiObject> table;
    return table;
}

std::map<int, HGDIOBJ>& stockObjects()
{
    static std::map<int, HGDIOBJ> stock;
    return stock;
}

// The classic desktop scheme, so that colours are the same on every machine.
constexpr std::array<COLORREF, 25> SystemColors{
    RGB(212, 208, 200), RGB(58, 110, 165),  RGB(10, 36, 106),   RGB(128, 128, 128), RGB(212, 208, 200),
    RGB(255, 255, 255), RGB(0, 0, 0),       RGB(0, 0, 0),       RGB(0, 0, 0),       RGB(255, 255, 255),
    RGB(212, 208, 200), RGB(212, 208, 200), RGB(128, 128, 128), RGB(10, 36, 106),   RGB(255, 255, 255),
    RGB(212, 208, 200), RGB(128, 128, 128), RGB(128, 128, 128), RGB(0, 0, 0),       RGB(212, 208, 200),
    RGB(255, 255, 255), RGB(64, 64, 64),    RGB(212, 208, 200), RGB(0, 0, 0),       RGB(255, 255, 225),
};

constexpr int DefaultBitmapStock = -1;

GdiObject stockObject(int index)
{
    switch (index) {
    case WHITE_BRUSH:
        return GdiObject{BrushObject{QColor(255, 255, 255)}, true};
    case LTGRAY_BRUSH:
        return GdiObject{BrushObject{QColor(192, 192, 192)}, true};
    case GRAY_BRUSH:
        return GdiObject{BrushObject{QColor(128, 128, 128)}, true};
    case BLACK_BRUSH:
        return GdiObject{BrushObject{QColor(0, 0, 0)}, true};
    case NULL_BRUSH:
        return GdiObject{BrushObject{QColor()}, true};
    case SYSTEM_FONT:
    case DEFAULT_GUI_FONT:
        return GdiObject{FontObject{defaultFont(), 0, FW_NORMAL, {}}, true};
    default: {
        QImage single(1, 1, QImage::Format_Mono);
        single.fill(0);
        return GdiObject{BitmapObject{single, 1, QString()}, true};
    }
    }
}

HGDIOBJ stockHandle(int index)
{
    auto& stock = stockObjects();
    if (const auto found = stock.find(index); found != stock.end())
        return found->second;
    const HGDIOBJ handle = addGdiObject(stockObject(index));
    stock.emplace(index, handle);
    return handle;
}

} // namespace

HGDIOBJ addGdiObject(GdiObject object) { return objects().add(std::make_unique<GdiObject>(std::move(object))); }

GdiObject* findGdiObject(HGDIOBJ handle) { return handle ? objects().find(handle) : nullptr; }

QString bitmapDescription(HGDIOBJ handle)
{
    const BitmapObject* bitmap = findBitmap(handle);
    return bitmap ? bitmap->description : QString();
}

BitmapObject* findBitmap(HGDIOBJ handle)
{
    GdiObject* object = findGdiObject(handle);
    return object ? std::get_if<BitmapObject>(&object->value) : nullptr;
}

FontObject* findFont(HGDIOBJ handle)
{
    GdiObject* object = findGdiObject(handle);
    return object ? std::get_if<FontObject>(&object->value) : nullptr;
}

HBITMAP defaultBitmap() { return static_cast<HBITMAP>(stockHandle(DefaultBitmapStock)); }

QColor colorFromRef(COLORREF color) { return QColor(GetRValue(color), GetGValue(color), GetBValue(color)); }

QColor systemColor(int index)
{
    if (index < 0 || index >= static_cast<int>(SystemColors.size()))
        return colorFromRef(SystemColors[COLOR_BTNFACE]);
    return colorFromRef(SystemColors[static_cast<std::size_t>(index)]);
}

QColor brushColor(HBRUSH brush)
{
    const auto value = reinterpret_cast<std::uintptr_t>(brush);
    if (value == 0)
        return QColor();
    if (value <= SystemColors.size())
        return systemColor(static_cast<int>(value) - 1);
    const GdiObject* object = findGdiObject(brush);
    const BrushObject* solid = object ? std::get_if<BrushObject>(&object->value) : nullptr;
    return solid ? solid->color : QColor();
}

QFont fontFromHandle(HGDIOBJ font)
{
    const FontObject* found = findFont(font);
    return found ? independentOfDesktop(found->font) : defaultFont();
}

QFont defaultFont()
{
    // The platform's system font for controls and device contexts: "MS Sans Serif" at
    // 8 points, 11 pixels at 96 dots per inch, or the sans serif that stands in for it.
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(11);
    return independentOfDesktop(font);
}

std::size_t gdiObjectCount()
{
    std::size_t count = 0;
    objects().forEach([&](HGDIOBJ, const GdiObject&) { ++count; });
    return count;
}

std::size_t fontObjectCount()
{
    std::size_t count = 0;
    objects().forEach([&](HGDIOBJ, const GdiObject& object) { count += std::holds_alternative<FontObject>(object.value); });
    return count;
}

void resetGdiObjects()
{
    objects().clear();
    stockObjects().clear();
}

} // namespace win32

HGDIOBJ WINAPI GetStockObject(int object) { return win32::stockHandle(object); }

BOOL WINAPI DeleteObject(HGDIOBJ object)
{
    const win32::GdiObject* found = win32::findGdiObject(object);
    if (!found)
        return FALSE;
    if (!found->stock)
        win32::objects().remove(object);
    return TRUE;
}

int WINAPI GetObjectA(HGDIOBJ object, int size, LPVOID buffer)
{
    const win32::BitmapObject* bitmap = win32::findBitmap(object);
    if (!bitmap)
        return 0;
    if (!buffer)
        return static_cast<int>(sizeof(BITMAP));
    if (size < static_cast<int>(sizeof(BITMAP)))
        return 0;
    const LONG width = bitmap->image.width();
    const LONG bits = bitmap->bitsPerPixel;
    *static_cast<BITMAP*>(buffer) =
        BITMAP{0, width, bitmap->image.height(), ((width * bits + 15) / 16) * 2, 1, static_cast<WORD>(bits), nullptr};
    return static_cast<int>(sizeof(BITMAP));
}

DWORD WINAPI GetSysColor(int index)
{
    const QColor color = win32::systemColor(index);
    return RGB(static_cast<BYTE>(color.red()), static_cast<BYTE>(color.green()), static_cast<BYTE>(color.blue()));
}

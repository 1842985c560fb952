#include "win32/device_context.h"

#include "win32/gdi32.h"
#include "win32/gdi_objects.h"
#include "win32/handle_table.h"
#include "win32/recording.h"
#include "win32/surfaces.h"
#include "win32/window.h"

namespace win32 {

namespace {

HandleTable<HDC, DeviceContext>& contexts()
{
    static HandleTable<HDC, DeviceContext> table;
    return table;
}

HDC addContext(DeviceContext context)
{
    context.font = GetStockObject(SYSTEM_FONT);
    context.brush = GetStockObject(WHITE_BRUSH);
    if (context.memory)
        context.bitmap = defaultBitmap();
    return contexts().add(std::make_unique<DeviceContext>(context));
}

} // namespace

HDC createWindowDC(HWND window, QRect clip)
{
    DeviceContext context;
    context.window = window;
    context.clip = clip;
    return addContext(context);
}

DeviceContext* findDC(HDC dc) { return dc ? contexts().find(dc) : nullptr; }

bool releaseDC(HDC dc)
{
    const std::unique_ptr<DeviceContext> context = contexts().take(dc);
    if (!context)
        return false;
    if (const Window* window = findWindow(context->window); window && window->client)
        window->client->update();
    return true;
}

QImage* targetImage(DeviceContext& dc)
{
    if (dc.memory) {
        BitmapObject* bitmap = findBitmap(dc.bitmap);
        if (!bitmap || dc.bitmap == defaultBitmap())
            return nullptr;
        // Qt cannot paint into a palette image; the stored depth stays what GetObjectA reports.
        if (bitmap->image.format() == QImage::Format_Indexed8 || bitmap->image.format() == QImage::Format_Mono ||
            bitmap->image.format() == QImage::Format_MonoLSB)
            bitmap->image = bitmap->image.convertToFormat(QImage::Format_RGB32);
        return &bitmap->image;
    }
    Window* window = findWindow(dc.window);
    return window && window->client ? &window->client->image() : nullptr;
}

void targetChanged(const DeviceContext& dc, QRect area)
{
    if (const Window* window = findWindow(dc.window); window && window->client)
        window->client->update(area);
}

void resetDeviceContexts() { contexts().clear(); }

} // namespace win32

HDC WINAPI CreateCompatibleDC(HDC)
{
    win32::DeviceContext context;
    context.memory = true;
    return win32::addContext(context);
}

BOOL WINAPI DeleteDC(HDC dc) { return win32::contexts().remove(dc) ? TRUE : FALSE; }

HGDIOBJ WINAPI SelectObject(HDC dc, HGDIOBJ object)
{
    using namespace win32;
    DeviceContext* context = findDC(dc);
    GdiObject* found = findGdiObject(object);
    if (!context || !found)
        return nullptr;
    HGDIOBJ previous = nullptr;
    if (std::holds_alternative<FontObject>(found->value)) {
        previous = std::exchange(context->font, object);
        recordFontSelected(context->window, object);
    } else if (std::holds_alternative<BrushObject>(found->value)) {
        previous = std::exchange(context->brush, object);
    } else if (context->memory) {
        previous = std::exchange(context->bitmap, object);
    }
    return previous;
}

int WINAPI SetBkMode(HDC dc, int mode)
{
    win32::DeviceContext* context = win32::findDC(dc);
    if (!context || (mode != TRANSPARENT && mode != OPAQUE))
        return 0;
    return std::exchange(context->bkMode, mode);
}

#include "win32/painting.h"

#include "win32/accessibility.h"
#include "win32/device_context.h"
#include "win32/gdi_objects.h"
#include "win32/geometry.h"
#include "win32/recording.h"
#include "win32/surfaces.h"
#include "win32/user32.h"
#include "win32/window.h"
#include "win32/window_class.h"

#include <QImage>

namespace win32 {

namespace {

RECT clientRect(const Window& window) { return RECT{0, 0, clientWidth(window), clientHeight(window)}; }

RECT unite(const RECT& a, const RECT& b)
{
    return RECT{std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right), std::max(a.bottom, b.bottom)};
}

RECT intersect(const RECT& a, const RECT& b)
{
    return RECT{std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right), std::min(a.bottom, b.bottom)};
}

bool isEmpty(const RECT& rect) { return rect.right <= rect.left || rect.bottom <= rect.top; }

QRect toQRect(const RECT& rect) { return QRect(rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top); }

bool findInTree(HWND handle, const std::function<bool(HWND)>& accepts, HWND& found)
{
    const Window* window = findWindow(handle);
    if (!window)
        return false;
    if (window->client && window->updateRect && IsWindowVisible(handle) && accepts(handle)) {
        found = handle;
        return true;
    }
    for (HWND child : window->children)
        if (findInTree(child, accepts, found))
            return true;
    return false;
}

} // namespace

HWND windowNeedingPaint(const std::function<bool(HWND)>& accepts)
{
    HWND found = nullptr;
    for (HWND handle : topLevelWindowHandles())
        if (findInTree(handle, accepts, found))
            return found;
    return nullptr;
}

QColor classBackgroundColor(const Window& window)
{
    const QColor color = brushColor(window.windowClass->background);
    return color.isValid() ? color : QColor(Qt::white);
}

} // namespace win32

BOOL WINAPI InvalidateRect(HWND handle, const RECT* rect, BOOL erase)
{
    using namespace win32;
    Window* window = findWindow(handle);
    if (!window)
        return FALSE;
    if (!window->client) {
        // A control paints itself through Qt.
        if (window->surface)
            window->surface->update();
        return TRUE;
    }
    const RECT area = rect ? intersect(*rect, clientRect(*window)) : clientRect(*window);
    if (isEmpty(area))
        return TRUE;
    window->updateRect = window->updateRect ? unite(*window->updateRect, area) : area;
    window->eraseNeeded = window->eraseNeeded || erase;
    return TRUE;
}

BOOL WINAPI ValidateRect(HWND handle, const RECT* rect)
{
    win32::Window* window = win32::findWindow(handle);
    if (!window)
        return FALSE;
    // The update region is kept as one rectangle: validating part of it keeps it whole,
    // validating all of it clears it.
    if (!rect || !window->updateRect ||
        (rect->left <= window->updateRect->left && rect->top <= window->updateRect->top &&
         rect->right >= window->updateRect->right && rect->bottom >= window->updateRect->bottom)) {
        window->updateRect.reset();
        window->eraseNeeded = false;
    }
    return TRUE;
}

HDC WINAPI BeginPaint(HWND handle, LPPAINTSTRUCT paint)
{
    using namespace win32;
    Window* window = findWindow(handle);
    if (!window || !paint)
        return nullptr;
    const RECT area = window->updateRect.value_or(RECT{0, 0, 0, 0});
    const bool erase = window->eraseNeeded;
    window->updateRect.reset();
    window->eraseNeeded = false;
    const HDC dc = createWindowDC(handle, toQRect(area));
    recordBeginPaint(handle);
    paintBegun(handle);
    *paint = PAINTSTRUCT{};
    paint->hdc = dc;
    paint->rcPaint = area;
    paint->fErase = TRUE;
    if (erase && dc)
        paint->fErase = SendMessageA(handle, WM_ERASEBKGND, reinterpret_cast<WPARAM>(dc), 0) ? FALSE : TRUE;
    return dc;
}

BOOL WINAPI EndPaint(HWND handle, const PAINTSTRUCT* paint)
{
    if (!paint || !win32::releaseDC(paint->hdc))
        return FALSE;
    win32::paintEnded(handle);
    return TRUE;
}

HDC WINAPI GetDC(HWND handle)
{
    const win32::Window* window = win32::findWindow(handle);
    if (!window || !window->client)
        return nullptr;
    return win32::createWindowDC(handle, QRect());
}

int WINAPI ReleaseDC(HWND, HDC dc) { return win32::releaseDC(dc) ? 1 : 0; }

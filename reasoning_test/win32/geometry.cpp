#include "win32/geometry.h"

#include "win32/metrics.h"
#include "win32/surfaces.h"
#include "win32/user32.h"
#include "win32/window.h"

#include <QMenuBar>

namespace win32 {

namespace {

int frameThickness(DWORD style, DWORD exStyle)
{
    if (style & WS_THICKFRAME)
        return metrics::SizingFrame;
    if ((style & WS_DLGFRAME) || (exStyle & WS_EX_DLGMODALFRAME))
        return metrics::FixedFrame;
    if (style & WS_BORDER)
        return metrics::Border;
    return 0;
}

bool hasCaption(DWORD style) { return (style & WS_CAPTION) == WS_CAPTION; }

int outerWidth(const RECT& rect) { return rect.right - rect.left; }
int outerHeight(const RECT& rect) { return rect.bottom - rect.top; }

} // namespace

Insets nonClientInsets(DWORD style, DWORD exStyle, bool hasMenu)
{
    int edge = frameThickness(style, exStyle);
    if (exStyle & WS_EX_CLIENTEDGE)
        edge += metrics::ClientEdge;
    Insets insets{edge, edge, edge, edge};
    if (hasCaption(style))
        insets.top += metrics::CaptionHeight;
    if (hasMenu && !(style & WS_CHILD))
        insets.top += metrics::MenuBarHeight;
    return insets;
}

Insets nonClientInsets(const Window& window) { return nonClientInsets(window.style, window.exStyle, window.menu != nullptr); }

Insets windowManagerInsets(const Window& window)
{
    if (window.isChild() || !hasCaption(window.style))
        return {};
    const int frame = frameThickness(window.style, window.exStyle);
    return Insets{frame, frame + metrics::CaptionHeight, frame, frame};
}

int clientWidth(const Window& window)
{
    const Insets insets = nonClientInsets(window);
    return std::max(0, outerWidth(window.rect) - insets.left - insets.right);
}

int clientHeight(const Window& window)
{
    const Insets insets = nonClientInsets(window);
    return std::max(0, outerHeight(window.rect) - insets.top - insets.bottom);
}

RECT windowRectOnScreen(const Window& window)
{
    RECT rect = window.rect;
    if (window.isChild()) {
        if (const Window* parent = findWindow(window.parent)) {
            const POINT origin = clientOriginOnScreen(*parent);
            rect.left += origin.x;
            rect.right += origin.x;
            rect.top += origin.y;
            rect.bottom += origin.y;
        }
    }
    return rect;
}

POINT clientOriginOnScreen(const Window& window)
{
    const RECT outer = windowRectOnScreen(window);
    const Insets insets = nonClientInsets(window);
    return POINT{outer.left + insets.left, outer.top + insets.top};
}

LPARAM moveParam(const Window& window)
{
    POINT origin = clientOriginOnScreen(window);
    if (window.isChild()) {
        const Insets insets = nonClientInsets(window);
        origin = POINT{window.rect.left + insets.left, window.rect.top + insets.top};
    }
    return MAKELPARAM(static_cast<WORD>(origin.x), static_cast<WORD>(origin.y));
}

void applyGeometry(Window& window)
{
    if (!window.surface)
        return;
    const Insets all = nonClientInsets(window);
    const Insets outside = windowManagerInsets(window);
    const QRect surfaceRect(window.rect.left + outside.left, window.rect.top + outside.top,
                            outerWidth(window.rect) - outside.left - outside.right,
                            outerHeight(window.rect) - outside.top - outside.bottom);
    if (auto* framed = dynamic_cast<FramedSurface*>(window.surface.data()))
        framed->setPlacedAt(surfaceRect.topLeft());
    if (window.isChild())
        window.surface->setGeometry(surfaceRect);
    else {
        window.surface->setFixedSize(surfaceRect.size());
        window.surface->setGeometry(surfaceRect);
    }
    const int left = all.left - outside.left;
    const int top = all.top - outside.top;
    if (window.menuBar)
        window.menuBar->setGeometry(left, top - metrics::MenuBarHeight, clientWidth(window), metrics::MenuBarHeight);
    if (window.client)
        window.client->setGeometry(left, top, clientWidth(window), clientHeight(window));
}

RECT initialRect(DWORD style, int x, int y, int width, int height)
{
    const bool child = (style & WS_CHILD) != 0;
    if (x == CW_USEDEFAULT) {
        x = child ? 0 : metrics::DefaultLeft;
        y = child ? 0 : metrics::DefaultTop;
    }
    if (width == CW_USEDEFAULT) {
        width = child ? 0 : 400;
        height = child ? 0 : 300;
    }
    return RECT{x, y, x + std::max(0, width), y + std::max(0, height)};
}

} // namespace win32

BOOL WINAPI GetClientRect(HWND window, LPRECT rect)
{
    const win32::Window* found = win32::findWindow(window);
    if (!found || !rect)
        return FALSE;
    *rect = RECT{0, 0, win32::clientWidth(*found), win32::clientHeight(*found)};
    return TRUE;
}

BOOL WINAPI GetWindowRect(HWND window, LPRECT rect)
{
    const win32::Window* found = win32::findWindow(window);
    if (!found || !rect)
        return FALSE;
    *rect = win32::windowRectOnScreen(*found);
    return TRUE;
}

BOOL WINAPI AdjustWindowRect(LPRECT rect, DWORD style, BOOL menu)
{
    if (!rect)
        return FALSE;
    const win32::Insets insets = win32::nonClientInsets(style, 0, menu != FALSE);
    rect->left -= insets.left;
    rect->top -= insets.top;
    rect->right += insets.right;
    rect->bottom += insets.bottom;
    return TRUE;
}

BOOL WINAPI ClientToScreen(HWND window, LPPOINT point)
{
    const win32::Window* found = win32::findWindow(window);
    if (!found || !point)
        return FALSE;
    const POINT origin = win32::clientOriginOnScreen(*found);
    point->x += origin.x;
    point->y += origin.y;
    return TRUE;
}

BOOL WINAPI ScreenToClient(HWND window, LPPOINT point)
{
    const win32::Window* found = win32::findWindow(window);
    if (!found || !point)
        return FALSE;
    const POINT origin = win32::clientOriginOnScreen(*found);
    point->x -= origin.x;
    point->y -= origin.y;
    return TRUE;
}

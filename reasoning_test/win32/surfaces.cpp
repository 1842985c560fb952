#include "win32/surfaces.h"

#include "win32/geometry.h"
#include "win32/message_queue.h"
#include "win32/user32.h"
#include "win32/window.h"
#include "win32/window_reading.h"

#include <QApplication>
#include <QCloseEvent>
#include <QEvent>
#include <QMoveEvent>
#include <QPainter>
#include <QWindow>

namespace win32 {

FramedSurface::FramedSurface(HWND window, QWidget* parent, Qt::WindowFlags flags)
    : QWidget(parent, flags), m_window(window)
{
    mapWidget(this, window);
}

void FramedSurface::paintEvent(QPaintEvent*)
{
    const Window* window = findWindow(m_window);
    if (!window)
        return;
    const Insets all = nonClientInsets(*window);
    const Insets outside = windowManagerInsets(*window);
    const int frame = all.left - outside.left;
    if (frame <= 0)
        return;
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::Button));
    painter.setPen(QColor(Qt::black));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

void FramedSurface::closeEvent(QCloseEvent* event)
{
    // The close box is a request to the window procedure, never a close by Qt.
    event->ignore();
    if (IsWindowEnabled(m_window))
        postToQueue(makeMessage(m_window, WM_SYSCOMMAND, SC_CLOSE, 0));
}

void FramedSurface::moveEvent(QMoveEvent* event)
{
    QWidget::moveEvent(event);
    Window* window = findWindow(m_window);
    const QPoint position = isWindow() ? geometry().topLeft() : pos();
    if (!window || window->isChild() || position == m_placedAt)
        return;
    // Moved by the user through the window manager: the outer rectangle follows.
    const Insets outside = windowManagerInsets(*window);
    const int width = window->rect.right - window->rect.left;
    const int height = window->rect.bottom - window->rect.top;
    window->rect.left = position.x() - outside.left;
    window->rect.top = position.y() - outside.top;
    window->rect.right = window->rect.left + width;
    window->rect.bottom = window->rect.top + height;
    m_placedAt = position;
    sendLater(m_window, WM_MOVE, 0, moveParam(*window));
}

void FramedSurface::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        passActivationOn();
    if (event->type() == QEvent::WindowStateChange && isWindow()) {
        const bool wasMinimized = static_cast<QWindowStateChangeEvent*>(event)->oldState() & Qt::WindowMinimized;
        if (wasMinimized != isMinimized())
            showOwnedWindows(m_window, wasMinimized);
    }
}

// Window managers activate what the user clicks, but the user works only in the modal box
// that is open, and never in a window that takes no focus (the offscreen platform even
// activates such a window when it is shown): the activation goes on to where it belongs.
void FramedSurface::passActivationOn()
{
    QWidget* modal = QApplication::activeModalWidget();
    if (modal && modal != this && !modal->isAncestorOf(this)) {
        modal->activateWindow();
        return;
    }
    if (!windowHandle() || !(windowHandle()->flags() & Qt::WindowDoesNotAcceptFocus))
        return;
    const Window* window = findWindow(m_window);
    const Window* owner = window ? findWindow(window->owner) : nullptr;
    if (owner && owner->surface)
        owner->surface->activateWindow();
}

ClientSurface::ClientSurface(HWND window, QWidget* parent) : QWidget(parent)
{
    mapWidget(this, window);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void ClientSurface::resizeImage(QSize size, QColor fill)
{
    if (m_image.size() == size)
        return;
    QImage resized(size.expandedTo(QSize(1, 1)), QImage::Format_RGB32);
    resized.fill(fill);
    if (!m_image.isNull()) {
        QPainter painter(&resized);
        painter.drawImage(0, 0, m_image);
    }
    m_image = resized;
}

void ClientSurface::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
    clientFocused(this);
}

void ClientSurface::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    painter.drawImage(event->rect(), m_image, event->rect());
}

} // namespace win32

#pragma once

// The Qt widgets of windows of program classes and of dialogs. A FramedSurface carries
// the non-client parts the layer draws (border, menu bar) and turns the title bar's close
// box and the user's moves into messages; a ClientSurface shows the client area from a
// backing image that the window's device contexts paint into.

#include "win32/windows_types.h"

#include <QImage>
#include <QWidget>

namespace win32 {

class FramedSurface : public QWidget {
public:
    FramedSurface(HWND window, QWidget* parent, Qt::WindowFlags flags);

    // Where the layer itself put the widget, so that a move the layer made is not taken
    // for one by the user.
    void setPlacedAt(QPoint position) { m_placedAt = position; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void passActivationOn();

    HWND m_window;
    QPoint m_placedAt;
};

class ClientSurface : public QWidget {
public:
    ClientSurface(HWND window, QWidget* parent);

    QImage& image() { return m_image; }
    void resizeImage(QSize size, QColor fill);

protected:
    void paintEvent(QPaintEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;

private:
    QImage m_image;
};

} // namespace win32

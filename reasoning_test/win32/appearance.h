#pragma once

// The layer's own look: what it creates wears the platform's standard colours and fonts
// and the layer's Qt style, whatever palette, fonts and style the desktop hands to Qt.

#include <QFont>
#include <QPalette>

class QWidget;

namespace win32 {

// Every colour role that a control or a paint reads, from the system colours.
QPalette systemPalette();

// The font with every attribute its own: Qt fills those that a font leaves open from the
// desktop's font.
QFont independentOfDesktop(QFont font);

// The platform's menu font, fitted to the menu bar's fixed height.
QFont menuFont();
// The platform's message-box font.
QFont messageFont();

// Gives a widget that Qt would dress in the desktop's palette and font the layer's:
// every top-level window, the menu bar, the menus and the message boxes.
void wearSystemLook(QWidget& widget, const QFont& font);

// The layer's style, palette and fonts for the whole application, which also reach the
// widgets that Qt makes by itself (a field's context menu, tool tips).
void applySystemLook();

} // namespace win32

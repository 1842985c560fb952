#pragma once

// The layer's own look: what it creates wears the layer's system colours, the fonts that
// the forms ask for or the layer names, and the layer's Qt style, whatever palette,
// fonts and style the desktop hands to Qt.

#include <QFont>
#include <QPalette>

class QWidget;

namespace forms {

// Every colour role that a control or a paint reads, from the system colours.
QPalette systemPalette();

// The platform's message-box and tool-tip font.
QFont messageFont();

// Gives a window that Qt would dress in the desktop's palette and font the layer's: the
// forms' windows and the message boxes. Their controls take both from them.
void wearSystemLook(QWidget& window);

// The layer's style, palette and fonts for the whole application, which also reach the
// widgets that Qt makes by itself (tool tips, a text box's context menu).
void applySystemLook();

} // namespace forms

#pragma once

// What assistive technology learns about the windows, through Qt's accessibility
// interfaces: roles and names the platform's controls would have, the text a window's
// paint draws, and the events that tell a screen reader what changed.

#include "win32/windows_types.h"

#include <QString>

#include <functional>

class QAccessibleEvent;
class QProgressBar;
class QRect;
class QWidget;

namespace win32 {

struct Window;

// Registers the interfaces for the layer's widgets with Qt; once per QApplication.
void installAccessibility();

// A paint of a window's client area, and what it draws, in drawing order.
void paintBegun(HWND window);
void textPainted(HWND window, const QString& text, const QRect& drawn);
// A picture, with its text alternative (empty where it has none).
void picturePainted(HWND window, const QString& description);
void paintEnded(HWND window);

// A top-level window's caption changed.
void captionChanged(const Window& window);

// Has a screen reader speak the text at once, as a notification from the widget.
void announce(QWidget* source, const QString& text);

// Every event the layer itself sends goes through here; tests watch it, since Qt passes
// events on only while an assistive technology listens.
void sendAccessibleEvent(QAccessibleEvent& event);
using AccessibleEventObserver = std::function<void(QAccessibleEvent&)>;
void setAccessibleEventObserver(AccessibleEventObserver observer);
// Whether anyone hears the events: an assistive technology, or the observer.
bool accessibilityHeard();

// The widget that had the focus before the widget took it; nullptr when it has not the
// focus or none had it.
const QWidget* focusBefore(const QWidget* widget);

// The text as a name: mnemonic marks gone, "&&" a plain "&", no blanks at the ends.
QString plainName(const QString& text);

} // namespace win32

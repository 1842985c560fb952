#pragma once

#include <functional>

class QAccessibleEvent;
class QWidget;

namespace forms {

// Registers the roles of the forms' windows and picture boxes with Qt; once per
// QApplication.
void installAccessibility();

// The control's name changed. A screen reader reads a control when the focus comes to it,
// and Qt's report of a changed name reaches none, so a control that holds the focus is
// told to assistive technology as a new object that has just taken the focus.
void nameChanged(QWidget* control);

// The program is about to move the focus to the control. A screen reader takes up events
// late and asks for a control's state only then, so an earlier report of a change the
// program made to the control (its text, its caret) can find it focused already; the reader
// then takes the focus for one it knew and reads nothing. The control is given a new object
// first, and the focus comes to one the reader has not seen.
void focusComing(QWidget* control);

// The program showed the control. What it says of itself in its description, such as the
// text a picture shows, is read at once as a notification, wherever the focus is.
void controlShown(QWidget* control);

// The form's window became the active one. A screen reader takes the window for the focus
// when it is activated and ignores a focus that moved before, as when the focus moved
// while a message box was closing: the focus is told again once the activation has been.
void windowActivated(QWidget* window);

// Every event the layer itself sends goes through here; tests watch it, since Qt passes
// events on only while an assistive technology listens.
void sendAccessibleEvent(QAccessibleEvent& event);
using AccessibleEventObserver = std::function<void(QAccessibleEvent&)>;
void setAccessibleEventObserver(AccessibleEventObserver observer);

} // namespace forms

#pragma once

#include "forms/color.h"
#include "forms/font.h"
#include "forms/picture.h"
#include "forms/property.h"

#include <string>

class QWidget;

namespace forms {

class Form;
enum class TextLayout;

enum MousePointerConstants { vbDefault = 0, vbCustom = 99 };

// What every control on a form has. Positions and sizes are in twips from the
// top-left corner of the form's client area; a control lies above the controls created
// before it on the same form.
class Control {
public:
    virtual ~Control();
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    Property<int> Left;
    Property<int> Top;
    Property<int> Width;
    Property<int> Height;
    Property<bool> Visible;
    // A disabled control takes no focus, no key and no click.
    Property<bool> Enabled;
    Property<int> TabIndex;
    Property<std::string> ToolTipText;
    // What assistive technology reads as the control's name and description.
    Property<std::string> AccessibleName;
    Property<std::string> AccessibleDescription;
    Property<MousePointerConstants> MousePointer;
    Property<Picture> MouseIcon;
    Property<OLE_COLOR> BackColor;
    Property<StdFont> Font;

    // Places the control in one step, as the four position properties would.
    void Move(int left, int top, int width, int height);
    // Gives the control the keyboard focus.
    void SetFocus();

    QWidget* widget() const;

protected:
    // The control owns the widget, which becomes a child of the form's window.
    Control(Form& form, QWidget* widget, OLE_COLOR backColor);

    virtual void applyBackColor(OLE_COLOR color) = 0;
    // Who lays out the control's text, which decides the font files it is read from.
    virtual TextLayout textLayout() const;

private:
    void place();
    void applyPointer();

    Form& m_form;
    QWidget* m_widget;
    int m_left = 0;
    int m_top = 0;
    int m_width = 0;
    int m_height = 0;
    int m_tabIndex = 0;
    MousePointerConstants m_mousePointer = vbDefault;
    Picture m_mouseIcon;
    OLE_COLOR m_backColor;
    StdFont m_font;
};

} // namespace forms

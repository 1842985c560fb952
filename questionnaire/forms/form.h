#pragma once

#include "forms/color.h"
#include "forms/picture.h"
#include "forms/property.h"

#include <string>
#include <vector>

class QWidget;

namespace forms {

class Control;
class FormWidget;

// A top-level window with a fixed client area in twips. Show loads the form on first
// use (its Form_Load runs) and shows it modeless; Hide hides it. Closing a form through
// its frame while no other form is shown ends the program, since it would go on
// without a window.
class Form {
public:
    Form();
    virtual ~Form();
    Form(const Form&) = delete;
    Form& operator=(const Form&) = delete;

    Property<std::string> Caption;
    Property<Picture> Icon;
    Property<OLE_COLOR> BackColor;
    // Where the client area opens on the screen, and its fixed size.
    Property<int> ClientLeft;
    Property<int> ClientTop;
    Property<int> ClientWidth;
    Property<int> ClientHeight;

    void Show();
    void Hide();

    QWidget* widget() const;

protected:
    virtual void Form_Load() {}

private:
    friend class Control;
    friend class FormWidget;

    void add(Control& control);
    void remove(Control& control);
    void arrangeTabOrder();
    void focusFirstControl();
    void place();
    void closedByUser();
    std::vector<const Control*> tabOrder() const;

    FormWidget* m_widget;
    std::vector<Control*> m_controls;
    bool m_loaded = false;
    Picture m_icon;
    OLE_COLOR m_backColor = vbButtonFace;
    int m_clientLeft = 0;
    int m_clientTop = 0;
    int m_clientWidth = 0;
    int m_clientHeight = 0;
};

} // namespace forms

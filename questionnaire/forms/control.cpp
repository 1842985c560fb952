#include "forms/control.h"

#include "forms/accessibility.h"
#include "forms/form.h"
#include "forms/picture_data.h"
#include "forms/qt_font.h"
#include "forms/twips.h"

#include <QWidget>

namespace forms {

Control::Control(Form& form, QWidget* widget, OLE_COLOR backColor)
    : Left([this] { return m_left; }, [this](int twips) { m_left = twips; place(); }),
      Top([this] { return m_top; }, [this](int twips) { m_top = twips; place(); }),
      Width([this] { return m_width; }, [this](int twips) { m_width = twips; place(); }),
      Height([this] { return m_height; }, [this](int twips) { m_height = twips; place(); }),
      Visible([this] { return m_widget->isVisibleTo(m_widget->parentWidget()); },
              [this](bool visible) {
                  m_widget->setVisible(visible);
                  if (visible)
                      controlShown(m_widget);
              }),
      Enabled([this] { return m_widget->isEnabled(); }, [this](bool enabled) { m_widget->setEnabled(enabled); }),
      TabIndex([this] { return m_tabIndex; },
               [this](int index) {
                   m_tabIndex = index;
                   m_form.arrangeTabOrder();
               }),
      ToolTipText([this] { return m_widget->toolTip().toStdString(); },
                  [this](const std::string& text) { m_widget->setToolTip(QString::fromStdString(text)); }),
      AccessibleName([this] { return m_widget->accessibleName().toStdString(); },
                     [this](const std::string& text) { m_widget->setAccessibleName(QString::fromStdString(text)); }),
      AccessibleDescription(
          [this] { return m_widget->accessibleDescription().toStdString(); },
          [this](const std::string& text) { m_widget->setAccessibleDescription(QString::fromStdString(text)); }),
      MousePointer([this] { return m_mousePointer; },
                   [this](MousePointerConstants pointer) {
                       m_mousePointer = pointer;
                       applyPointer();
                   }),
      MouseIcon([this] { return m_mouseIcon; },
                [this](const Picture& icon) {
                    m_mouseIcon = icon;
                    applyPointer();
                }),
      BackColor([this] { return m_backColor; },
                [this](OLE_COLOR color) {
                    m_backColor = color;
                    applyBackColor(color);
                }),
      Font([this] { return m_font; },
           [this](const StdFont& font) {
               m_font = font;
               m_widget->setFont(toQFont(font, textLayout()));
           }),
      m_form(form), m_widget(widget), m_backColor(backColor)
{
    // A control is visible unless the form says otherwise. Given to a window that is not
    // shown yet, it is shown along with the window; showing it now would make Qt polish it
    // and size it to fit its text in the default font, before it has its own font and place.
    m_widget->setParent(form.widget());
    form.add(*this);
}

Control::~Control()
{
    m_form.remove(*this);
    delete m_widget;
}

void Control::Move(int left, int top, int width, int height)
{
    m_left = left;
    m_top = top;
    m_width = width;
    m_height = height;
    place();
}

void Control::SetFocus()
{
    focusComing(m_widget);
    m_widget->setFocus(Qt::OtherFocusReason);
}

QWidget* Control::widget() const
{
    return m_widget;
}

TextLayout Control::textLayout() const
{
    return TextLayout::ByQt;
}

void Control::place()
{
    m_widget->setGeometry(twipsToPixels(m_left), twipsToPixels(m_top), twipsToPixels(m_width),
                          twipsToPixels(m_height));
}

void Control::applyPointer()
{
    if (m_mousePointer == vbCustom)
        m_widget->setCursor(toQCursor(m_mouseIcon));
    else
        m_widget->unsetCursor();
}

} // namespace forms

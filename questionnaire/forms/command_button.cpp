#include "forms/command_button.h"

#include "forms/accessibility.h"
#include "forms/button_widget.h"
#include "forms/qt_color.h"
#include "forms/qt_font.h"

namespace forms {

namespace {

ButtonWidget* buttonOf(const Control& control)
{
    return static_cast<ButtonWidget*>(control.widget());
}

} // namespace

CommandButton::CommandButton(Form& form)
    : Control(form, new ButtonWidget, vbButtonFace),
      Caption([this] { return buttonOf(*this)->text().toStdString(); },
              [this](const std::string& text) {
                  buttonOf(*this)->setText(QString::fromStdString(text));
                  nameChanged(buttonOf(*this));
              }),
      Style([this] { return m_style; },
            [this](ButtonStyle style) {
                m_style = style;
                applyFace();
            }),
      Click(form)
{
    QObject::connect(buttonOf(*this), &QPushButton::clicked, [this] { Click.raise(); });
}

// The button lays out its caption itself, without the font's line gap.
TextLayout CommandButton::textLayout() const
{
    return TextLayout::WithoutLineGap;
}

void CommandButton::applyBackColor(OLE_COLOR)
{
    applyFace();
}

void CommandButton::applyFace()
{
    if (m_style == vbButtonGraphical)
        buttonOf(*this)->setFaceColor(toQColor(BackColor));
    else
        buttonOf(*this)->setFaceColor(std::nullopt);
}

} // namespace forms

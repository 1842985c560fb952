#include "forms/command_button.h"

#include "forms/button_widget.h"
#include "forms/qt_color.h"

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
              [this](const std::string& text) { buttonOf(*this)->setText(QString::fromStdString(text)); }),
      Style([this] { return m_style; },
            [this](ButtonStyle style) {
                m_style = style;
                applyFace();
            }),
      Click(form)
{
    QObject::connect(buttonOf(*this), &QPushButton::clicked, [this] { Click.raise(); });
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

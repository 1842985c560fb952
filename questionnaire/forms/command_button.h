#pragma once

#include "forms/control.h"
#include "forms/event.h"

namespace forms {

// The graphical style paints the face in the button's BackColor; the standard style
// keeps the platform's button face.
enum ButtonStyle { vbButtonStandard = 0, vbButtonGraphical = 1 };

// A push button. Its caption is centred and word-wrapped over as many lines as its
// face needs.
class CommandButton : public Control {
public:
    explicit CommandButton(Form& form);

    Property<std::string> Caption;
    Property<ButtonStyle> Style;
    Event Click;

private:
    void applyBackColor(OLE_COLOR color) override;
    TextLayout textLayout() const override;
    void applyFace();

    ButtonStyle m_style = vbButtonStandard;
};

} // namespace forms

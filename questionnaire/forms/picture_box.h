#pragma once

#include "forms/control.h"

namespace forms {

// A box that shows its Picture from the top-left corner. It can hold the focus.
class PictureBox : public Control {
public:
    explicit PictureBox(Form& form);

    Property<forms::Picture> Picture;

private:
    void applyBackColor(OLE_COLOR color) override;

    forms::Picture m_picture;
};

} // namespace forms

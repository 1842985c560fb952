#pragma once

#include "forms/control.h"
#include "forms/event.h"

namespace forms {

// A label painted opaque in its BackColor. It takes no focus and tells the form when
// it is double-clicked.
class Label : public Control {
public:
    explicit Label(Form& form);

    Event DblClick;

private:
    void applyBackColor(OLE_COLOR color) override;
};

} // namespace forms

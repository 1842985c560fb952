#pragma once

#include <functional>

namespace forms {

class Form;

// Every call of a program handler goes through here, with the form that the handler
// belongs to. After End nothing runs any more; an End inside a handler unwinds it, and
// the handler that called it, up to the outermost call.
void runHandler(Form& form, const std::function<void()>& handler);

// The form whose handler is running, the innermost one when handlers nest; none
// outside every handler.
Form* handlingForm();

} // namespace forms

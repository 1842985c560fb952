#pragma once

#include <functional>

namespace forms {

class Form;

// An event of a control on a form: the form puts its handler in
// (`v1.Click = [this] { v1_Click(); }`), the layer raises it through the handler
// wrapper as a handler of that form.
class Event {
public:
    explicit Event(Form& form);
    Event& operator=(std::function<void()> handler);
    void raise() const;

private:
    Form& m_form;
    std::function<void()> m_handler;
};

} // namespace forms

#include "forms/event.h"

#include "forms/dispatch.h"

#include <utility>

namespace forms {

Event::Event(Form& form) : m_form(form) {}

Event& Event::operator=(std::function<void()> handler)
{
    m_handler = std::move(handler);
    return *this;
}

void Event::raise() const
{
    runHandler(m_form, m_handler);
}

} // namespace forms

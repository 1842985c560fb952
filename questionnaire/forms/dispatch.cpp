#include "forms/dispatch.h"

#include "forms/end.h"

namespace forms {

namespace {

int depth = 0;
Form* current = nullptr;

// Marks one handler call as running for its form, until it returns or unwinds.
class HandlerScope {
public:
    explicit HandlerScope(Form& form) : m_previous(current)
    {
        ++depth;
        current = &form;
    }
    ~HandlerScope()
    {
        --depth;
        current = m_previous;
    }
    HandlerScope(const HandlerScope&) = delete;
    HandlerScope& operator=(const HandlerScope&) = delete;

private:
    Form* m_previous;
};

} // namespace

void runHandler(Form& form, const std::function<void()>& handler)
{
    if (hasEnded() || !handler)
        return;
    const bool outermost = depth == 0;
    HandlerScope scope(form);
    try {
        handler();
    } catch (const Ended&) {
        if (!outermost)
            throw;
    }
}

Form* handlingForm()
{
    return current;
}

} // namespace forms

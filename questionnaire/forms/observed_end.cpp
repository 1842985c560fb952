#include "forms/observed_end.h"

#include "forms/end.h"

namespace forms {

namespace {

// One observer serves every ObservedEnd alive, so that an inner one sees the same run.
class Observer : public Termination {
public:
    [[noreturn]] void end() override
    {
        m_ended = true;
        throw Ended{};
    }
    bool ended() const override { return m_ended; }
    void startAfresh() { m_ended = false; }

private:
    bool m_ended = false;
};

Observer observer;
int observers = 0;
Termination* replaced = nullptr;

} // namespace

ObservedEnd::ObservedEnd()
{
    if (observers++ == 0)
        replaced = setTermination(&observer);
    observer.startAfresh();
}

ObservedEnd::~ObservedEnd()
{
    observer.startAfresh();
    if (--observers == 0)
        setTermination(replaced);
}

bool ObservedEnd::called() const
{
    return observer.ended();
}

} // namespace forms

#include "forms/end.h"

#include <cstdlib>

namespace forms {

namespace {

int observers = 0;
bool ended = false;

} // namespace

void End()
{
    if (observers == 0)
        std::_Exit(0); // like the platform's process termination: no destructors, no clean-up
    ended = true;
    throw Ended{};
}

ObservedEnd::ObservedEnd()
{
    ++observers;
    ended = false;
}

ObservedEnd::~ObservedEnd()
{
    --observers;
    ended = false;
}

bool ObservedEnd::called() const
{
    return ended;
}

bool hasEnded()
{
    return ended;
}

} // namespace forms

#include "forms/end.h"

#include <cstdlib>

namespace forms {

namespace {

class ProcessEnd : public Termination {
public:
    // Like the platform's process termination: no destructors, no clean-up.
    [[noreturn]] void end() override { std::_Exit(0); }
    bool ended() const override { return false; }
};

ProcessEnd processEnd;
Termination* termination = &processEnd;

} // namespace

void End()
{
    termination->end();
    // Every termination ends the process or unwinds; through a virtual call the compiler
    // cannot know that.
    std::abort();
}

Termination* setTermination(Termination* replacement)
{
    Termination* previous = termination;
    termination = replacement ? replacement : &processEnd;
    return previous;
}

bool hasEnded()
{
    return termination->ended();
}

} // namespace forms

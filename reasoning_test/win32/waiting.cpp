#include "win32/waiting.h"

#include "win32/message_loop.h"

namespace win32 {

namespace {

class EventWaiting : public Waiting {
public:
    bool programLoopIdle() override { return waitForEvents(); }
    bool modalLoopIdle(OpenBox&, BoxWait&) override { return waitForEvents(); }
};

EventWaiting eventWaiting;
Waiting* g_waiting = &eventWaiting;

} // namespace

Waiting* setWaiting(Waiting* waiting)
{
    Waiting* previous = g_waiting;
    g_waiting = waiting ? waiting : &eventWaiting;
    return previous;
}

bool programLoopIdle() { return g_waiting->programLoopIdle(); }

bool modalLoopIdle(OpenBox& box, BoxWait& wait) { return g_waiting->modalLoopIdle(box, wait); }

} // namespace win32

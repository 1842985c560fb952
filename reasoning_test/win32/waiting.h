#pragma once

// How a loop with nothing to do waits. The program's own blocks until Qt has an event or
// a timer falls due. A test puts its own in place, which hands an open message box or
// dialog to the test's responder and runs the test's next step in a program's own loop.

#include "win32/open_box.h"

namespace win32 {

// What a waiting keeps for a box while the box's loop runs: its idle rounds, and whether
// it was taken over for want of an answer.
struct BoxWait {
    int idleCalls = 0;
    bool unanswered = false;
};

class Waiting {
public:
    virtual ~Waiting() = default;
    // GetMessageA found nothing to do; each returns true to go on pumping.
    virtual bool programLoopIdle() = 0;
    // The loop of a message box or dialog found nothing to do.
    virtual bool modalLoopIdle(OpenBox& box, BoxWait& wait) = 0;
};

// Puts a waiting in place of the one in force and returns that one; nullptr puts the
// program's own back.
Waiting* setWaiting(Waiting* waiting);

bool programLoopIdle();
bool modalLoopIdle(OpenBox& box, BoxWait& wait);

} // namespace win32

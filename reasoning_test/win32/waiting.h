#pragma once

// How a loop with nothing to do waits. In production it blocks until Qt has an event or a
// timer falls due. In a test session, an open message box or dialog goes to the test's
// responder, and a program's own loop runs the test's next step.

#include "win32/test_support.h"

namespace win32 {

// A message box or dialog while its modal loop runs.
class OpenBox {
public:
    virtual ~OpenBox() = default;
    virtual test::Box view() const = 0;
    // Acts on a responder's answer (a button or control id, or PressEnter and the others).
    // Enter and Esc go through the keyboard, as a user's would.
    void respond(int response);
    // Ends the box as cancelled when its responder never closes it.
    virtual void forceClose() = 0;

protected:
    // The close box of the box's frame.
    virtual void closeBox() = 0;
    // A click on the button or control with this id.
    virtual void press(int id) = 0;
};

// How long a box has waited: the idle rounds of its loop, and whether the layer took it
// over for want of an answer.
struct BoxWait {
    int idleCalls = 0;
    bool unanswered = false;
};

bool programLoopIdle();
bool modalLoopIdle(OpenBox& box, BoxWait& wait);

void setTestMode(bool on);
bool testMode();
void resetWaiting();

} // namespace win32

#pragma once

// The one source of time for timers and message times. The program's clock reads a steady
// clock and wakes the Qt event loop precisely at the next deadline; a test puts a virtual
// clock in its place that moves only when told to, one deadline at a time.

#include <chrono>
#include <optional>

namespace win32 {

using Millis = std::chrono::milliseconds;

class Clock {
public:
    virtual ~Clock() = default;
    virtual Millis now() const = 0;
    // Time that is to pass without anyone waiting for it: the pump, with nothing else to
    // do, moves the clock towards its target, stopping at each timer deadline on the way
    // so that every tick is delivered at its own moment.
    virtual bool advancePending() const = 0;
    virtual void advanceTowards(std::optional<Millis> nextDeadline) = 0;
};

// Puts a clock in place of the one in force and returns that one; nullptr puts the
// steady clock back.
Clock* setClock(Clock* clock);

Millis clockNow();
bool advancePending();
void advanceTowards(std::optional<Millis> nextDeadline);

// Real time: makes the Qt event loop wake at the deadline (none: no wake needed).
void wakeAt(std::optional<Millis> deadline);

} // namespace win32

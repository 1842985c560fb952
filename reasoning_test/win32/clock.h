#pragma once

// The one source of time for timers and message times. Production reads a steady clock
// and wakes the Qt event loop precisely at the next deadline; tests use a virtual clock
// that moves only when told to, one deadline at a time.

#include <chrono>
#include <optional>

namespace win32 {

using Millis = std::chrono::milliseconds;

Millis clockNow();

void useRealClock();
void useVirtualClock();

// Virtual time: a pending advance moves the clock towards its target, stopping at each
// timer deadline on the way so that every tick is delivered at its own moment.
void requestAdvance(Millis duration);
bool advancePending();
void advanceTowards(std::optional<Millis> nextDeadline);

// Real time: makes the Qt event loop wake at the deadline (none: no wake needed).
void wakeAt(std::optional<Millis> deadline);

} // namespace win32

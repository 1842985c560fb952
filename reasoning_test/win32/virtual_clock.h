#pragma once

// The clock of a test session: virtual time that starts at zero and moves only when a
// test lets it pass.

#include "win32/clock.h"

namespace win32 {

// From now until useSteadyClock, time is virtual.
void useVirtualClock();
void useSteadyClock();

// Lets the duration pass, deadline by deadline, as the pump finds time to.
void requestAdvance(Millis duration);

} // namespace win32

#pragma once

// Window timers: each has its own schedule of deadlines, start + k * interval, read from
// the layer's clock. A due timer becomes one WM_TIMER when the pump finds nothing else.

#include "win32/clock.h"
#include "win32/windows_types.h"

#include <cstddef>
#include <functional>
#include <optional>

namespace win32 {

struct DueTimer {
    HWND window;
    UINT_PTR id;
    TIMERPROC proc;
};

// The earliest due timer whose window passes the filter; taking it schedules its next deadline.
std::optional<DueTimer> takeDueTimer(Millis now, const std::function<bool(HWND)>& accepts);
std::optional<Millis> nextTimerDeadline();

std::size_t timerCount();

void removeTimersOf(HWND window);
void setTimersAvailable(bool available);
void resetTimers();

} // namespace win32

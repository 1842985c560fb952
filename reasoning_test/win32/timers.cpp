#include "win32/timers.h"

#include "win32/user32.h"

#include <algorithm>
#include <vector>

namespace win32 {

namespace {

struct Timer {
    HWND window;
    UINT_PTR id;
    Millis interval;
    Millis deadline;
    TIMERPROC proc;
};

constexpr UINT MinimumInterval = 10;
constexpr UINT_PTR FirstThreadTimerId = 0x7F00;

struct TimerState {
    std::vector<Timer> timers;
    bool available = true;
    UINT_PTR nextThreadTimerId = FirstThreadTimerId;
};

TimerState g_state;

std::vector<Timer>::iterator findTimer(HWND window, UINT_PTR id)
{
    return std::find_if(g_state.timers.begin(), g_state.timers.end(),
                        [&](const Timer& timer) { return timer.window == window && timer.id == id; });
}

} // namespace

std::optional<DueTimer> takeDueTimer(Millis now, const std::function<bool(HWND)>& accepts)
{
    Timer* earliest = nullptr;
    for (Timer& timer : g_state.timers)
        if (timer.deadline <= now && accepts(timer.window) && (!earliest || timer.deadline < earliest->deadline))
            earliest = &timer;
    if (!earliest)
        return std::nullopt;
    earliest->deadline += earliest->interval;
    return DueTimer{earliest->window, earliest->id, earliest->proc};
}

std::optional<Millis> nextTimerDeadline()
{
    std::optional<Millis> next;
    for (const Timer& timer : g_state.timers)
        if (!next || timer.deadline < *next)
            next = timer.deadline;
    return next;
}

std::size_t timerCount() { return g_state.timers.size(); }

void removeTimersOf(HWND window)
{
    std::erase_if(g_state.timers, [&](const Timer& timer) { return timer.window == window; });
}

void setTimersAvailable(bool available) { g_state.available = available; }

void resetTimers() { g_state = TimerState{}; }

} // namespace win32

UINT_PTR WINAPI SetTimer(HWND window, UINT_PTR id, UINT elapse, TIMERPROC timerProc)
{
    using win32::g_state;
    if (!g_state.available || (window && !IsWindow(window)))
        return 0;
    if (!window)
        id = g_state.nextThreadTimerId++;
    const win32::Millis interval{std::max(elapse, win32::MinimumInterval)};
    const win32::Millis deadline = win32::clockNow() + interval;
    if (auto existing = win32::findTimer(window, id); existing != g_state.timers.end()) {
        *existing = win32::Timer{window, id, interval, deadline, timerProc};
    } else {
        g_state.timers.push_back(win32::Timer{window, id, interval, deadline, timerProc});
    }
    return id != 0 ? id : 1;
}

BOOL WINAPI KillTimer(HWND window, UINT_PTR id)
{
    auto found = win32::findTimer(window, id);
    if (found == win32::g_state.timers.end())
        return FALSE;
    win32::g_state.timers.erase(found);
    return TRUE;
}

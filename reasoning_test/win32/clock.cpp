#include "win32/clock.h"

#include <QTimer>

#include <algorithm>

namespace win32 {

namespace {

struct VirtualTime {
    bool active = false;
    Millis now{0};
    Millis target{0};
};

VirtualTime g_virtual;

Millis realNow()
{
    static const auto start = std::chrono::steady_clock::now();
    return std::chrono::duration_cast<Millis>(std::chrono::steady_clock::now() - start);
}

// A precise single-shot timer does nothing when it fires: it only ends the event loop's
// wait, and the pump then finds the timer that is due. Each deadline is computed from the
// timer's start, so waking late once does not shift the ticks after it.
QTimer& wakeTimer()
{
    static QTimer* timer = [] {
        auto* created = new QTimer;
        created->setSingleShot(true);
        created->setTimerType(Qt::PreciseTimer);
        return created;
    }();
    return *timer;
}

} // namespace

Millis clockNow() { return g_virtual.active ? g_virtual.now : realNow(); }

void useRealClock() { g_virtual = {}; }

void useVirtualClock() { g_virtual = VirtualTime{true, Millis{0}, Millis{0}}; }

void requestAdvance(Millis duration)
{
    g_virtual.target = std::max(g_virtual.target, g_virtual.now) + duration;
}

bool advancePending() { return g_virtual.active && g_virtual.target > g_virtual.now; }

void advanceTowards(std::optional<Millis> nextDeadline)
{
    Millis next = g_virtual.target;
    if (nextDeadline && *nextDeadline < next)
        next = std::max(*nextDeadline, g_virtual.now);
    g_virtual.now = next;
}

void wakeAt(std::optional<Millis> deadline)
{
    QTimer& timer = wakeTimer();
    if (!deadline) {
        timer.stop();
        return;
    }
    const auto wait = std::max<Millis::rep>(0, (*deadline - realNow()).count());
    timer.start(static_cast<int>(std::min<Millis::rep>(wait, 24 * 60 * 60 * 1000)));
}

} // namespace win32

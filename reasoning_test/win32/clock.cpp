#include "win32/clock.h"

#include <QTimer>

#include <algorithm>

namespace win32 {

namespace {

Millis realNow()
{
    static const auto start = std::chrono::steady_clock::now();
    return std::chrono::duration_cast<Millis>(std::chrono::steady_clock::now() - start);
}

// Real time passes by itself: there is never any to let pass.
class SteadyClock : public Clock {
public:
    Millis now() const override { return realNow(); }
    bool advancePending() const override { return false; }
    void advanceTowards(std::optional<Millis>) override {}
};

SteadyClock steadyClock;
Clock* g_clock = &steadyClock;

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

Clock* setClock(Clock* clock)
{
    Clock* previous = g_clock;
    g_clock = clock ? clock : &steadyClock;
    return previous;
}

Millis clockNow() { return g_clock->now(); }

bool advancePending() { return g_clock->advancePending(); }

void advanceTowards(std::optional<Millis> nextDeadline) { g_clock->advanceTowards(nextDeadline); }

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

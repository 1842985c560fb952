#include "win32/virtual_clock.h"

#include <algorithm>

namespace win32 {

namespace {

class VirtualClock : public Clock {
public:
    Millis now() const override { return m_now; }
    bool advancePending() const override { return m_target > m_now; }

    void advanceTowards(std::optional<Millis> nextDeadline) override
    {
        Millis next = m_target;
        if (nextDeadline && *nextDeadline < next)
            next = std::max(*nextDeadline, m_now);
        m_now = next;
    }

    void request(Millis duration) { m_target = std::max(m_target, m_now) + duration; }

private:
    Millis m_now{0};
    Millis m_target{0};
};

VirtualClock g_virtual;

} // namespace

void useVirtualClock()
{
    g_virtual = VirtualClock{};
    setClock(&g_virtual);
}

void useSteadyClock() { setClock(nullptr); }

void requestAdvance(Millis duration) { g_virtual.request(duration); }

} // namespace win32

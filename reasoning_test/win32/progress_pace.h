#pragma once

// The description of a progress bar for assistive technology: how far it has come and,
// once it has moved, how much time is left at the pace it has kept.

#include "win32/clock.h"

#include <QString>

#include <optional>

namespace win32 {

class ProgressPace {
public:
    QString describe(Millis now, int low, int high, int position);
    // The whole minutes left at the pace of the last description; none before the bar moved.
    std::optional<long long> minutesLeft() const { return m_minutesLeft; }

private:
    struct Mark {
        Millis time;
        int position;
    };
    std::optional<Mark> m_start;
    std::optional<long long> m_minutesLeft;
};

// Whether the time left is worth telling unasked when it has come down to these minutes:
// every five minutes, and as the last minute begins.
bool isMilestone(long long minutesLeft);

} // namespace win32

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

private:
    struct Mark {
        Millis time;
        int position;
    };
    std::optional<Mark> m_start;
};

} // namespace win32

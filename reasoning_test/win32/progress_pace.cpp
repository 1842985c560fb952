#include "win32/progress_pace.h"

namespace win32 {

// The pace is measured from the first position seen, or from where the bar last went
// back; the time left is rounded up to whole minutes, so that it never says less.
QString ProgressPace::describe(Millis now, int low, int high, int position)
{
    if (!m_start || position < m_start->position)
        m_start = Mark{now, position};
    const int moved = position - m_start->position;
    const Millis elapsed = now - m_start->time;
    if (moved <= 0 || elapsed <= Millis(0)) {
        m_minutesLeft.reset();
        return QStringLiteral(u"Прошло %1 из %2").arg(position - low).arg(high - low);
    }
    const double left = static_cast<double>(elapsed.count()) / moved * (high - position);
    m_minutesLeft = static_cast<long long>((left + 59999.0) / 60000.0);
    return QStringLiteral(u"Прошло %1 из %2, осталось %3 мин.").arg(position - low).arg(high - low).arg(*m_minutesLeft);
}

bool isMilestone(long long minutesLeft) { return minutesLeft == 1 || (minutesLeft > 0 && minutesLeft % 5 == 0); }

} // namespace win32

// The progress bar of the common controls, "msctls_progress32": a range (0 to 100 at
// first), a position kept within it, and a step (10 at first).

#include "win32/accessibility.h"
#include "win32/clock.h"
#include "win32/comctl32.h"
#include "win32/controls.h"
#include "win32/progress_pace.h"
#include "win32/user32.h"
#include "win32/window.h"
#include "win32/window_class.h"

#include <QAccessible>
#include <QProgressBar>

namespace win32 {

namespace {

class ProgressBar : public Control {
public:
    explicit ProgressBar(Window& window)
        : Control(new QProgressBar(hostFor(window))), m_bar(static_cast<QProgressBar*>(widget()))
    {
        m_bar->setTextVisible(false);
        m_bar->setFocusPolicy(Qt::NoFocus);
        m_bar->setOrientation((window.style & PBS_VERTICAL) ? Qt::Vertical : Qt::Horizontal);
        show();
    }

    std::optional<LRESULT> handle(Window&, UINT message, WPARAM wParam, LPARAM lParam) override
    {
        switch (message) {
        case PBM_SETRANGE:
            return setRange(LOWORD(static_cast<UINT_PTR>(lParam)), HIWORD(static_cast<UINT_PTR>(lParam)));
        case PBM_SETRANGE32:
            return setRange(static_cast<int>(wParam), static_cast<int>(lParam));
        case PBM_GETRANGE:
            if (auto* range = reinterpret_cast<PBRANGE*>(lParam))
                *range = PBRANGE{m_low, m_high};
            return wParam ? m_low : m_high;
        case PBM_SETPOS:
            return setPosition(static_cast<int>(wParam));
        case PBM_DELTAPOS:
            return setPosition(m_position + static_cast<int>(wParam));
        case PBM_SETSTEP:
            return std::exchange(m_step, static_cast<int>(wParam));
        case PBM_STEPIT:
            return stepIt();
        case PBM_GETPOS:
            return m_position;
        case WM_GETDLGCODE:
            return DLGC_STATIC;
        default:
            return std::nullopt;
        }
    }

    void textChanged(const Window&) override {}

private:
    LRESULT setRange(int low, int high)
    {
        const LRESULT previous = MAKELRESULT(static_cast<WORD>(m_low), static_cast<WORD>(m_high));
        m_low = low;
        m_high = high;
        m_position = std::clamp(m_position, std::min(m_low, m_high), std::max(m_low, m_high));
        show();
        return previous;
    }

    LRESULT setPosition(int position)
    {
        const int previous = m_position;
        m_position = std::clamp(position, std::min(m_low, m_high), std::max(m_low, m_high));
        show();
        return previous;
    }

    // Stepping past the end starts over from the beginning of the range.
    LRESULT stepIt()
    {
        const int previous = m_position;
        int next = m_position + m_step;
        if (next > m_high)
            next = m_low + (next - m_high);
        if (next < m_low)
            next = m_high - (m_low - next);
        m_position = std::clamp(next, m_low, std::max(m_low, m_high));
        show();
        return previous;
    }

    void show()
    {
        m_bar->setRange(std::min(m_low, m_high), std::max(m_low, m_high));
        m_bar->setValue(m_position);
        const std::optional<long long> before = m_pace.minutesLeft();
        const QString description = m_pace.describe(clockNow(), std::min(m_low, m_high), std::max(m_low, m_high), m_position);
        if (m_bar->accessibleDescription() != description)
            m_bar->setAccessibleDescription(description);
        const std::optional<long long> left = m_pace.minutesLeft();
        if (before && left && *left < *before && isMilestone(*left))
            announceTimeLeft();
    }

    // The time left is told unasked only at milestones: a bar that moves every few seconds
    // would otherwise be spoken all the time.
    void announceTimeLeft()
    {
        if (QAccessibleInterface* bar = QAccessible::queryAccessibleInterface(m_bar.data()))
            announce(m_bar, bar->text(QAccessible::Name));
    }

    QPointer<QProgressBar> m_bar;
    int m_low = 0;
    int m_high = 100;
    int m_position = 0;
    int m_step = 10;
    ProgressPace m_pace;
};

std::unique_ptr<Control> createProgressBar(Window& window) { return std::make_unique<ProgressBar>(window); }

} // namespace

void registerProgressBarClass() { registerBuiltInClass(PROGRESS_CLASSA, controlWindowProc, createProgressBar, nullptr); }

} // namespace win32

void WINAPI InitCommonControls() { win32::registerProgressBarClass(); }

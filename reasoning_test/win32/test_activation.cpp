// Which windows the window system activates, as Qt reports it to each top-level widget.

#include "win32/test_support.h"
#include "win32/window.h"

#include <QEvent>
#include <QGuiApplication>
#include <QWidget>

namespace win32::test {

namespace {

class ActivationWatcher : public QObject {
public:
    explicit ActivationWatcher(std::vector<HWND>& activated) : m_activated(activated)
    {
        QGuiApplication::instance()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::WindowActivate && watched->isWidgetType() &&
            static_cast<QWidget*>(watched)->isWindow())
            if (const HWND window = windowForWidget(watched))
                m_activated.push_back(window);
        return false;
    }

private:
    std::vector<HWND>& m_activated;
};

} // namespace

ActivationLog::ActivationLog() : m_watcher(std::make_unique<ActivationWatcher>(m_activated)) {}

ActivationLog::~ActivationLog() = default;

} // namespace win32::test

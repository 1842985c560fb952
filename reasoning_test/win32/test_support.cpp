#include "win32/test_support.h"

#include "win32/device_context.h"
#include "win32/focus.h"
#include "win32/gdi_objects.h"
#include "win32/icons.h"
#include "win32/keyboard_input.h"
#include "win32/menu.h"
#include "win32/message_loop.h"
#include "win32/message_queue.h"
#include "win32/qt_application.h"
#include "win32/test_paint_log.h"
#include "win32/test_waiting.h"
#include "win32/timers.h"
#include "win32/virtual_clock.h"
#include "win32/window.h"
#include "win32/window_class.h"

#include <QApplication>
#include <QWidget>

namespace win32::test {

namespace {

// The offscreen platform says so whenever a window asks it for what it cannot do; that is
// no news in a test.
QtMessageHandler g_qtMessageHandler = nullptr;

void quietOffscreenNotes(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (message.startsWith(QLatin1String("This plugin does not support")))
        return;
    if (g_qtMessageHandler)
        g_qtMessageHandler(type, context, message);
}

void resetLayer()
{
    destroyAllWindows();
    processQtEvents();
    resetQueue();
    resetTimers();
    resetFocus();
    resetKeyboard();
    resetMenus();
    resetDeviceContexts();
    resetGdiObjects();
    resetIcons();
    resetWindowClasses();
    startTestWaiting();
    paintLog().clear();
    setTimersAvailable(true);
}

} // namespace

void ensureApplication()
{
    if (!qApp) {
        static int argc = 1;
        static char name[] = "vantrel";
        static char* argv[] = {name, nullptr};
        new QApplication(argc, argv);
    }
    prepareQtApplication();
}

TestSession::TestSession()
{
    ensureApplication();
    static const bool quiet = [] {
        g_qtMessageHandler = qInstallMessageHandler(quietOffscreenNotes);
        return true;
    }();
    (void)quiet;
    startTestWaiting();
    startPaintLog();
    resetLayer();
    useVirtualClock();
}

TestSession::~TestSession()
{
    closeMenus();
    resetLayer();
    stopPaintLog();
    stopTestWaiting();
    useSteadyClock();
}

std::chrono::milliseconds now() { return clockNow(); }

void advance(std::chrono::milliseconds duration)
{
    requestAdvance(duration);
    const LoopFrame* loop = innermostLoop();
    if (loop && loop->kind() == LoopKind::Program)
        return;
    runUntilIdleInLoop();
}

void setTimersAvailable(bool available) { win32::setTimersAvailable(available); }

void runUntilIdle()
{
    const LoopFrame* loop = innermostLoop();
    if (loop && loop->kind() == LoopKind::Program)
        return;
    runUntilIdleInLoop();
}

std::vector<HWND> topLevelWindows() { return topLevelWindowHandles(); }

LayerCounts layerCounts()
{
    return {windowCount(), gdiObjectCount(), fontObjectCount(), timerCount(),
            std::size_t(QApplication::allWidgets().size())};
}

std::vector<HWND> children(HWND window)
{
    const Window* found = findWindow(window);
    return found ? found->children : std::vector<HWND>{};
}

QWidget* widgetOf(HWND window)
{
    const Window* found = findWindow(window);
    return found ? found->surface.data() : nullptr;
}

} // namespace win32::test

// The intelligence test's clock as it runs for real: the layer's production clock and
// timers, the Qt event loop waiting in between. 200 ticks of 50 ms give how late a tick
// comes on average; 120 ticks of 15 s would be that much late each at most, since every
// deadline is counted from the timer's start. The 30 minutes must end within 100 ms, with
// nothing else happening, while a message box is open, and while every core is busy.

#include "rows.h"

#include "win32/qt_application.h"
#include "win32/windows.h"

#include <QApplication>
#include <QDialog>

#include <atomic>
#include <chrono>
#include <cmath>
#include <string>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

constexpr int Ticks = 200;
constexpr UINT TickMillis = 50;
constexpr int TestTicks = 120;
constexpr double TestTickMillis = 15000;
constexpr double GoalMillis = 100;

struct Run {
    bool openBox = false;
    Clock::time_point started;
    Clock::time_point last;
    int ticks = 0;
    bool boxShown = false;
};

Run* g_run = nullptr;

void closeOpenBox()
{
    if (auto* box = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
        box->reject();
}

LRESULT CALLBACK ClockWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message != WM_TIMER)
        return DefWindowProcA(window, message, wParam, lParam);
    Run& run = *g_run;
    run.last = Clock::now();
    if (++run.ticks == Ticks) {
        KillTimer(window, 1);
        closeOpenBox();
        PostQuitMessage(0);
    } else if (run.openBox && !run.boxShown) {
        // The box's own loop delivers the remaining ticks to this window.
        run.boxShown = true;
        MessageBoxA(window, "Clock", "", MB_OKCANCEL | MB_ICONWARNING | MB_DEFBUTTON2);
    }
    return 0;
}

// How late, on average, each tick came: the time from the timer's start to the last
// tick, less the ticks' own time, over the ticks.
double driftPerTick(HWND window, bool openBox)
{
    Run run;
    run.openBox = openBox;
    g_run = &run;
    run.started = Clock::now();
    SetTimer(window, 1, TickMillis, nullptr);
    MSG msg;
    while (GetMessageA(&msg, nullptr, 0, 0)) {
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
    g_run = nullptr;
    const double elapsed = std::chrono::duration<double, std::milli>(run.last - run.started).count();
    return (elapsed - double(Ticks) * TickMillis) / Ticks;
}

// Keeps every core busy while it lives.
class BusyCores {
public:
    BusyCores()
    {
        for (unsigned k = 0; k < std::max(1u, std::thread::hardware_concurrency()); ++k)
            m_threads.emplace_back([this] {
                while (!m_stop.load(std::memory_order_relaxed)) {
                }
            });
    }
    ~BusyCores()
    {
        m_stop = true;
        for (std::thread& thread : m_threads)
            thread.join();
    }

private:
    std::atomic<bool> m_stop{false};
    std::vector<std::thread> m_threads;
};

bool report(const std::string& condition, double drift)
{
    const double lateAtEnd = drift * TestTicks;
    const bool met = std::fabs(lateAtEnd) <= GoalMillis;
    bench::printRow("clock, 120 x 15 s " + condition + " (from 200 x 50 ms: " + bench::format("%+.3f", drift) +
                        " ms a tick)",
                    bench::format("30 min %+.1f ms", lateAtEnd), bench::format("%.0f ms", TestTicks * TestTickMillis),
                    "", "within 100 ms", met);
    return met;
}

} // namespace

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", QByteArray("offscreen"));
    QApplication application(argc, argv);
    win32::prepareQtApplication();

    WNDCLASSA windowClass{};
    windowClass.lpfnWndProc = ClockWndProc;
    windowClass.lpszClassName = "ClockBench";
    RegisterClassA(&windowClass);
    const HWND window = CreateWindowExA(0, "ClockBench", "Clock", WS_OVERLAPPEDWINDOW, 0, 0, 300, 200, nullptr,
                                        nullptr, nullptr, nullptr);
    ShowWindow(window, SW_SHOW);

    bool met = report("alone", driftPerTick(window, false));
    met = report("with a message box open", driftPerTick(window, true)) && met;
    {
        const BusyCores busy;
        met = report("with every core busy", driftPerTick(window, false)) && met;
    }
    DestroyWindow(window);
    return met ? 0 : 1;
}

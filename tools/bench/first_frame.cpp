// Starts a program on the X display of DISPLAY and watches, from outside, when its
// window is mapped and when it first draws into it. The display must have no window
// manager, so that a program's top-level window is a child of the root window.
//
//   first_frame startup RUNS NAME=DIR=PROGRAM ...
//     runs the programs in turn, RUNS rounds, each round starting with the next program;
//     prints per program: NAME, then median, 25th and 75th percentile of the time from
//     exec to the window mapped (ms), the same to the first paint, and the median peak
//     resident memory up to the first paint (KiB).
//   first_frame idle SECONDS DIR PROGRAM X Y
//     starts the program, clicks at (X, Y) of its window once it has painted until the
//     window title changes, waits until the program has settled (a second without drawing
//     and with almost no CPU time), and then for SECONDS with nothing happening; prints
//     the CPU time and the wake-ups of all its threads over that time, per minute, and
//     the number of times it drew on the screen.
//
// The first paint is the first damage that the X server reports inside the window: a
// damage object on the root window reports the drawing of every window on the screen,
// and a window with no background of its own, as Qt makes them, gets none before its
// program draws.

#include <xcb/damage.h>
#include <xcb/xcb.h>
#include <xcb/xtest.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

double millisSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

[[noreturn]] void fail(const std::string& message)
{
    std::fprintf(stderr, "first_frame: %s\n", message.c_str());
    std::exit(2);
}

struct Program {
    std::string name;
    std::string directory;
    std::string path;
};

struct Rect {
    int x = 0, y = 0, width = 0, height = 0;
    bool intersects(const xcb_rectangle_t& r) const
    {
        return r.x < x + width && x < r.x + r.width && r.y < y + height && y < r.y + r.height;
    }
};

class Screen {
public:
    Screen()
    {
        m_connection = xcb_connect(nullptr, nullptr);
        if (xcb_connection_has_error(m_connection))
            fail("cannot connect to the X display");
        m_root = xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data->root;
        const xcb_query_extension_reply_t* damage = xcb_get_extension_data(m_connection, &xcb_damage_id);
        if (!damage || !damage->present)
            fail("the X server has no DAMAGE extension");
        m_damageEvent = damage->first_event + XCB_DAMAGE_NOTIFY;
        free(xcb_damage_query_version_reply(m_connection, xcb_damage_query_version(m_connection, 1, 1), nullptr));
        const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(m_connection, m_root, XCB_CW_EVENT_MASK, &mask);
        xcb_damage_create(m_connection, xcb_generate_id(m_connection), m_root, XCB_DAMAGE_REPORT_LEVEL_RAW_RECTANGLES);
        sync();
        drain();
    }
    ~Screen() { xcb_disconnect(m_connection); }

    xcb_connection_t* connection() const { return m_connection; }
    xcb_window_t root() const { return m_root; }
    uint8_t damageEvent() const { return m_damageEvent; }

    // The next event, or nothing when the time is over.
    std::unique_ptr<xcb_generic_event_t, decltype(&free)> next(Clock::time_point until)
    {
        for (;;) {
            if (xcb_generic_event_t* event = xcb_poll_for_event(m_connection))
                return {event, &free};
            if (xcb_connection_has_error(m_connection))
                fail("the X connection broke");
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - Clock::now()).count();
            if (left <= 0)
                return {nullptr, &free};
            pollfd fd{xcb_get_file_descriptor(m_connection), POLLIN, 0};
            poll(&fd, 1, int(left));
        }
    }

    void sync() { free(xcb_get_input_focus_reply(m_connection, xcb_get_input_focus(m_connection), nullptr)); }

    void drain()
    {
        while (xcb_generic_event_t* event = xcb_poll_for_event(m_connection))
            free(event);
    }

    Rect geometry(xcb_window_t window)
    {
        xcb_get_geometry_reply_t* reply =
            xcb_get_geometry_reply(m_connection, xcb_get_geometry(m_connection, window), nullptr);
        if (!reply)
            return {};
        const Rect rect{reply->x, reply->y, reply->width, reply->height};
        free(reply);
        return rect;
    }

    std::string title(xcb_window_t window)
    {
        const char name[] = "_NET_WM_NAME";
        xcb_intern_atom_reply_t* atom =
            xcb_intern_atom_reply(m_connection, xcb_intern_atom(m_connection, 0, sizeof name - 1, name), nullptr);
        if (!atom)
            return {};
        xcb_get_property_reply_t* reply = xcb_get_property_reply(
            m_connection, xcb_get_property(m_connection, 0, window, atom->atom, XCB_GET_PROPERTY_TYPE_ANY, 0, 1024),
            nullptr);
        free(atom);
        if (!reply)
            return {};
        std::string text(static_cast<const char*>(xcb_get_property_value(reply)), xcb_get_property_value_length(reply));
        free(reply);
        return text;
    }

    void click(int x, int y)
    {
        xcb_test_fake_input(m_connection, XCB_MOTION_NOTIFY, 0, XCB_CURRENT_TIME, m_root, int16_t(x), int16_t(y), 0);
        xcb_test_fake_input(m_connection, XCB_BUTTON_PRESS, 1, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
        xcb_test_fake_input(m_connection, XCB_BUTTON_RELEASE, 1, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
        xcb_flush(m_connection);
    }

private:
    xcb_connection_t* m_connection = nullptr;
    xcb_window_t m_root = 0;
    uint8_t m_damageEvent = 0;
};

struct Started {
    pid_t pid = 0;
    xcb_window_t window = 0;
    Rect rect;
    double mapMillis = 0;
    double paintMillis = 0;
};

// Starts the program and returns once it has drawn into its window.
Started start(Screen& screen, const Program& program)
{
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addchdir_np(&actions, program.directory.c_str());
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    char* argv[] = {const_cast<char*>(program.path.c_str()), nullptr};

    Started started;
    const auto exec = Clock::now();
    if (posix_spawn(&started.pid, program.path.c_str(), &actions, nullptr, argv, environ) != 0)
        fail("cannot start " + program.path);
    posix_spawn_file_actions_destroy(&actions);

    const auto until = exec + std::chrono::seconds(20);
    while (auto event = screen.next(until)) {
        const uint8_t type = event->response_type & 0x7f;
        if (type == XCB_MAP_NOTIFY && !started.window) {
            const auto* map = reinterpret_cast<xcb_map_notify_event_t*>(event.get());
            if (map->override_redirect)
                continue;
            started.mapMillis = millisSince(exec);
            started.window = map->window;
            started.rect = screen.geometry(map->window);
        } else if (type == screen.damageEvent() && started.window) {
            const auto* damage = reinterpret_cast<xcb_damage_notify_event_t*>(event.get());
            if (started.rect.intersects(damage->area)) {
                started.paintMillis = millisSince(exec);
                return started;
            }
        }
    }
    kill(started.pid, SIGKILL);
    fail(program.name + " showed no window in 20 s");
}

// Ends the program and waits until its window is gone; the peak resident memory, KiB.
long stop(Screen& screen, const Started& started)
{
    kill(started.pid, SIGKILL);
    int status = 0;
    rusage usage{};
    wait4(started.pid, &status, 0, &usage);
    const auto until = Clock::now() + std::chrono::seconds(20);
    for (;;) {
        const auto event = screen.next(until);
        if (!event)
            fail("a window of a killed program was not destroyed in 20 s");
        if ((event->response_type & 0x7f) == XCB_DESTROY_NOTIFY &&
            reinterpret_cast<xcb_destroy_notify_event_t*>(event.get())->window == started.window)
            break;
    }
    // The server repaints the root window where the window was while it destroys it, so
    // that repaint's damage is among what a round trip after the DestroyNotify brings; it
    // goes before the next program starts.
    screen.sync();
    screen.drain();
    return usage.ru_maxrss;
}

double percentile(std::vector<double> values, double p)
{
    std::sort(values.begin(), values.end());
    const double at = p * double(values.size() - 1);
    const auto low = std::size_t(at);
    const std::size_t high = std::min(low + 1, values.size() - 1);
    return values[low] + (values[high] - values[low]) * (at - double(low));
}

int startup(int runs, const std::vector<Program>& programs)
{
    Screen screen;
    std::vector<std::vector<double>> maps(programs.size()), paints(programs.size()), memory(programs.size());
    for (int round = 0; round < runs; ++round) {
        for (std::size_t k = 0; k < programs.size(); ++k) {
            const std::size_t i = (k + std::size_t(round)) % programs.size();
            const Started started = start(screen, programs[i]);
            maps[i].push_back(started.mapMillis);
            paints[i].push_back(started.paintMillis);
            memory[i].push_back(double(stop(screen, started)));
        }
    }
    for (std::size_t i = 0; i < programs.size(); ++i)
        std::printf("%s %.2f %.2f %.2f %.2f %.2f %.2f %.0f\n", programs[i].name.c_str(), percentile(maps[i], 0.5),
                    percentile(maps[i], 0.25), percentile(maps[i], 0.75), percentile(paints[i], 0.5),
                    percentile(paints[i], 0.25), percentile(paints[i], 0.75), percentile(memory[i], 0.5));
    return 0;
}

struct Usage {
    double cpuMillis = 0;
    long switches = 0;
};

// CPU time and context switches of every thread of the process.
Usage usageOf(pid_t pid)
{
    Usage usage;
    const std::string tasks = "/proc/" + std::to_string(pid) + "/task";
    DIR* directory = opendir(tasks.c_str());
    if (!directory)
        fail("cannot read " + tasks);
    while (dirent* entry = readdir(directory)) {
        if (entry->d_name[0] == '.')
            continue;
        const std::string task = tasks + "/" + entry->d_name;
        std::ifstream schedstat(task + "/schedstat");
        double nanoseconds = 0;
        schedstat >> nanoseconds;
        usage.cpuMillis += nanoseconds / 1e6;
        std::ifstream status(task + "/status");
        for (std::string line; std::getline(status, line);) {
            if (line.rfind("voluntary_ctxt_switches:", 0) == 0 || line.rfind("nonvoluntary_ctxt_switches:", 0) == 0)
                usage.switches += std::atol(line.substr(line.find(':') + 1).c_str());
        }
    }
    closedir(directory);
    return usage;
}

// Clicks at (X, Y) of the window until its title changes. A click that comes before the
// program takes input is lost, so it is given again; but only after a while, since a
// slow one must not be doubled.
void clickUntilTitleChanges(Screen& screen, const Started& started, int x, int y)
{
    const std::string before = screen.title(started.window);
    const auto until = Clock::now() + std::chrono::seconds(30);
    while (Clock::now() < until) {
        screen.click(started.rect.x + x, started.rect.y + y);
        const auto again = std::min(until, Clock::now() + std::chrono::seconds(3));
        while (Clock::now() < again) {
            if (screen.title(started.window) != before)
                return;
            screen.next(Clock::now() + std::chrono::milliseconds(20));
        }
    }
    fail("the click did not change the window title in 30 s");
}

// The task's controls and picture window appear and paint, and Qt's worker threads finish
// what the first task gave them: settled is a whole second without an X event and with
// under 2 ms of CPU time.
void awaitSettled(Screen& screen, pid_t pid)
{
    const auto until = Clock::now() + std::chrono::seconds(30);
    while (Clock::now() < until) {
        const double cpuMillis = usageOf(pid).cpuMillis;
        bool quiet = true;
        const auto second = Clock::now() + std::chrono::seconds(1);
        while (screen.next(second))
            quiet = false;
        if (quiet && usageOf(pid).cpuMillis - cpuMillis < 2.0)
            return;
    }
    fail("the program did not settle in 30 s");
}

int idle(double seconds, const Program& program, int x, int y)
{
    Screen screen;
    const Started started = start(screen, program);
    clickUntilTitleChanges(screen, started, x, y);
    awaitSettled(screen, started.pid);

    const Usage first = usageOf(started.pid);
    const auto end = Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
    int draws = 0;
    while (auto event = screen.next(end))
        draws += (event->response_type & 0x7f) == screen.damageEvent();
    const Usage last = usageOf(started.pid);
    stop(screen, started);
    const double perMinute = 60.0 / seconds;
    std::printf("%.2f %.1f %d\n", (last.cpuMillis - first.cpuMillis) * perMinute,
                double(last.switches - first.switches) * perMinute, draws);
    return 0;
}

Program parseProgram(const std::string& argument)
{
    const auto first = argument.find('=');
    const auto second = argument.find('=', first + 1);
    if (first == std::string::npos || second == std::string::npos)
        fail("a program is NAME=DIR=PROGRAM, not " + argument);
    return {argument.substr(0, first), argument.substr(first + 1, second - first - 1), argument.substr(second + 1)};
}

} // namespace

int main(int argc, char* argv[])
{
    const std::vector<std::string> args(argv + 1, argv + argc);
    if (args.size() >= 3 && args[0] == "startup") {
        std::vector<Program> programs;
        for (std::size_t i = 2; i < args.size(); ++i)
            programs.push_back(parseProgram(args[i]));
        return startup(std::atoi(args[1].c_str()), programs);
    }
    if (args.size() == 6 && args[0] == "idle")
        return idle(std::atof(args[1].c_str()), Program{"idle", args[2], args[3]}, std::atoi(args[4].c_str()),
                    std::atoi(args[5].c_str()));
    std::fprintf(stderr, "usage: first_frame startup RUNS NAME=DIR=PROGRAM ... | idle SECONDS DIR PROGRAM X Y\n");
    return 2;
}

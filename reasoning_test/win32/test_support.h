#pragma once

// The seams of the layer for tests: a virtual clock, a responder for message boxes and
// dialogs, running the loop until idle, steps for a program's own message loop, input
// through Qt, and a record of what device contexts were asked to draw.
//
// Everything goes through the one pump that serves GetMessageA, the modal loops of
// message boxes and dialogs, and runUntilIdle. Nothing here waits for real time.

#include "win32/modifiers.h"
#include "win32/open_box.h"
#include "win32/windows_types.h"

#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class QObject;
class QWidget;
class QPoint;

namespace win32::test {

// While a session lives the layer is in test mode: a QApplication exists (made on first
// use, on the platform that QT_QPA_PLATFORM names), the clock is virtual and starts at
// zero, boxes go to the responder, and device contexts record their calls. Its end
// destroys every window left, unregisters every class and clears queue, timers and records,
// so that each test starts from nothing. One session at a time.
class TestSession {
public:
    TestSession();
    ~TestSession();
    TestSession(const TestSession&) = delete;
    TestSession& operator=(const TestSession&) = delete;
};

// The tests' QApplication, made on first use on the platform that QT_QPA_PLATFORM names
// and prepared as the program's entry prepares it. A session makes it; a test of the
// layer as the program runs it, without a session, makes it with this.
void ensureApplication();

// --- Time -----------------------------------------------------------------------------

// Virtual time since the session began.
std::chrono::milliseconds now();

// Lets time pass. Every timer that falls due in the span is delivered at its own moment,
// in order, each through the loop that runs at that moment, and that loop runs until idle
// before time moves on; so 30 minutes pass at once with all 120 ticks of a 15 s timer.
// Called from a test or a responder it returns when the time has passed. Called from a
// step of a program's own loop (whenIdle) it returns at once and the program's
// GetMessageA lets the time pass, tick by tick, before the next step runs.
void advance(std::chrono::milliseconds duration);

// Makes SetTimer fail (return 0) while false, as when the system has no timers left.
void setTimersAvailable(bool available);

// --- Running --------------------------------------------------------------------------

// Runs the pump until nothing is left to do: Qt's pending events, posted and input
// messages, paints and due timers. Messages are handled by the innermost open box or
// dialog if there is one (its dialog keys included), otherwise translated and dispatched.
void runUntilIdle();

// Steps for a program that runs its own message loop (WinMain): each time GetMessageA
// finds nothing to do, the next step runs. What a step does (input, time) is delivered by
// the program's loop after the step returns. When no step is left, GetMessageA posts
// WM_QUIT so that the program ends instead of waiting, and stalled() becomes true.
void whenIdle(std::vector<std::function<void()>> steps);
bool stalled();
// The steps not run yet: those left when the program ended by itself.
std::size_t stepsLeft();

// --- Boxes and dialogs ----------------------------------------------------------------

using win32::Box;
using win32::BoxKind;

// What a responder does with the box it is shown. A positive value presses the button
// with that result (IDOK, IDCANCEL) of a message box, or clicks the control with that id
// in a dialog. The others act as the user would, through Qt.
inline constexpr int KeepOpen = 0;     // the responder acted itself; ask again when idle
inline constexpr int PressEnter = -1;
inline constexpr int PressEscape = -2;
inline constexpr int CloseBox = -3;    // the close box of the title bar

// Called when a box or dialog is open and its loop is idle; it may inspect the box, send
// input to a dialog, let time pass (advance), and then answers. A box opened while
// another is open reaches the responder too. Without a responder, or after 100 KeepOpen
// answers for one box, the box is closed with Esc and the box is marked unanswered.
using Responder = std::function<int(const Box&)>;
void setResponder(Responder responder);

// A responder that gives the answers in order, one per box, then KeepOpen.
Responder replies(std::vector<int> answers);

// Every box and dialog shown in the session, in the order they opened.
const std::vector<Box>& boxesShown();
int unansweredBoxes();

// --- Input through Qt -----------------------------------------------------------------

using win32::keys::Alt;
using win32::keys::Control;
using win32::keys::Modifier;
using win32::keys::NoModifier;
using win32::keys::Shift;

// A key press and release, delivered as a keyboard delivers it: to an open menu, else the
// open message box, else the window with the keyboard focus. Letters are the virtual keys
// 'A' to 'Z'; with Alt, a letter key of the Russian layout (Alt+'A' is Alt+Ф).
void pressKey(int virtualKey, unsigned modifiers = NoModifier);

// Types Windows-1251 text one character at a time, with the key and character a keyboard
// gives for each (Russian letters as on the Russian layout).
void typeText(const char* text);

// Puts the text on the clipboard and presses Ctrl+V.
void pasteText(const char* text);

// A left mouse click in the middle of a window, delivered as the window system delivers
// it; the window manager's part (the window clicked becomes active) is played too.
void click(HWND window);
// The same click on a widget of a window, at a point of the widget.
void clickAt(QWidget* widget, QPoint position);
// A right click in the middle of a window.
void rightClick(HWND window);
// A click on the menu bar's pop-up at this index ("Файл" is 0), as a mouse opens it.
bool clickMenuBarItem(HWND window, int index);

// Chooses a menu bar item by its command id, as a mouse does: opens nothing, sends the command.
bool chooseMenuItem(HWND window, UINT id);

// The index of the menu bar's pop-up that is open, or -1; closes it with closeMenus().
int openMenuIndex(HWND window);
// The index of the menu bar's pop-up that is selected, open or not, or -1.
int selectedMenuBarIndex(HWND window);
void closeMenus();

// --- Activation -----------------------------------------------------------------------

// The top-level windows that became the active window while the log lives, in the order
// the window system made them active (the layer's own requests to it included).
class ActivationLog {
public:
    ActivationLog();
    ~ActivationLog();
    ActivationLog(const ActivationLog&) = delete;
    ActivationLog& operator=(const ActivationLog&) = delete;

    const std::vector<HWND>& activated() const { return m_activated; }

private:
    std::unique_ptr<QObject> m_watcher;
    std::vector<HWND> m_activated;
};

// --- Painting -------------------------------------------------------------------------

struct DrawTextCall {
    HWND window;      // the window painted, or nullptr for a memory context
    std::string text; // as given, Windows-1251 (length -1 taken up to the zero)
    RECT rect;
    UINT format;
    int fontHeight;   // of the font selected at the time; 0 for the context's default font
    int bkMode;
};

struct FontSelection {
    HWND window;
    HFONT font;
    int height;
    int weight;
    std::string face;
};

struct BitBltCall {
    HWND window;      // destination window, or nullptr for a memory context
    int x;
    int y;
    int width;
    int height;
    HBITMAP source;   // the bitmap selected into the source context
    int sourceX;
    int sourceY;
    DWORD rasterOperation;
};

struct PaintLog {
    std::vector<HWND> paints; // each BeginPaint, in order
    std::vector<DrawTextCall> drawTexts;
    std::vector<FontSelection> fonts;
    std::vector<BitBltCall> bitBlts;
    void clear();
};

// What every device context was asked to do in the session (it still draws as well).
PaintLog& paintLog();

// --- Looking at windows ---------------------------------------------------------------

std::vector<HWND> topLevelWindows();

// What the layer holds, to show that nothing is left behind: windows, GDI objects (fonts
// among them), timers, and the Qt widgets behind windows and controls.
struct LayerCounts {
    std::size_t windows;
    std::size_t gdiObjects;
    std::size_t fonts;
    std::size_t timers;
    std::size_t qtWidgets;
    bool operator==(const LayerCounts&) const = default;
};
LayerCounts layerCounts();
std::vector<HWND> children(HWND window);
QWidget* widgetOf(HWND window);

} // namespace win32::test

// --- Accessibility --------------------------------------------------------------------

namespace win32::test {

// A window as assistive technology reads it through Qt's accessibility interfaces.
struct AccessibleNode {
    std::string role;        // as AT-SPI names it: "frame", "label", "radio button", ...
    std::string name;        // Windows-1251
    std::string description; // Windows-1251
    std::string shortcut;    // Windows-1251
    std::string value;       // the current value of a bar or slider, else empty
    bool checked = false;
    bool hidden = false;
    std::vector<AccessibleNode> children;
};

enum class Hidden { Skip, Include };

AccessibleNode accessibleTree(HWND window, Hidden hidden = Hidden::Skip);
// The nodes of a tree, depth first, with a role (and a name, unless it is nullptr).
std::vector<const AccessibleNode*> findNodes(const AccessibleNode& tree, const char* role, const char* name = nullptr);

struct AccessibleEventRecord {
    std::string kind; // "name-changed", "text-changed", "created", "destroyed", ...
    std::string role; // of the object the event is about
    std::string name; // its name when the event was sent, Windows-1251
};

// The events the layer sends while the log lives.
class AccessibleEventLog {
public:
    AccessibleEventLog();
    ~AccessibleEventLog();
    AccessibleEventLog(const AccessibleEventLog&) = delete;
    AccessibleEventLog& operator=(const AccessibleEventLog&) = delete;

    const std::vector<AccessibleEventRecord>& events() const { return m_events; }
    void clear() { m_events.clear(); }

private:
    std::vector<AccessibleEventRecord> m_events;
};

} // namespace win32::test

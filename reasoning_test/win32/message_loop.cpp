#include "win32/message_loop.h"

#include "win32/clock.h"
#include "win32/keyboard_input.h"
#include "win32/message_queue.h"
#include "win32/painting.h"
#include "win32/text_codec.h"
#include "win32/timers.h"
#include "win32/user32.h"
#include "win32/waiting.h"
#include "win32/window.h"

#include <QCoreApplication>
#include <QEventLoop>

#include <vector>

namespace win32 {

namespace {

std::vector<const LoopFrame*>& loopFrames()
{
    static std::vector<const LoopFrame*> frames;
    return frames;
}

bool inRange(UINT message, const TakeOptions& options)
{
    if (options.filterMin == 0 && options.filterMax == 0)
        return true;
    return message >= options.filterMin && message <= options.filterMax;
}

bool windowAccepted(HWND window, const TakeOptions& options)
{
    return !options.window || isSelfOrDescendant(options.window, window);
}

// One look at every source of messages, in the platform's order.
bool findMessage(MSG& msg, const TakeOptions& options)
{
    const auto accepts = [&](const MSG& candidate) {
        return inRange(candidate.message, options) && windowAccepted(candidate.hwnd, options);
    };
    if (std::optional<QueuedMessage> queued = takeFromQueue(accepts)) {
        msg = queued->msg;
        if (queued->key)
            setCurrentKeyInput(*queued->key, msg);
        return true;
    }
    if (options.takeQuit && quitRequested()) {
        msg = makeMessage(nullptr, WM_QUIT, static_cast<WPARAM>(*quitRequested()), 0);
        clearQuit();
        return true;
    }
    if (inRange(WM_PAINT, options))
        if (const HWND window = windowNeedingPaint([&](HWND candidate) { return windowAccepted(candidate, options); })) {
            msg = makeMessage(window, WM_PAINT, 0, 0);
            return true;
        }
    if (inRange(WM_TIMER, options))
        if (std::optional<DueTimer> due =
                takeDueTimer(clockNow(), [&](HWND window) { return windowAccepted(window, options); })) {
            msg = makeMessage(due->window, WM_TIMER, due->id, reinterpret_cast<LPARAM>(due->proc));
            return true;
        }
    return false;
}

bool isKeyMessage(UINT message)
{
    return message == WM_KEYDOWN || message == WM_KEYUP || message == WM_SYSKEYDOWN || message == WM_SYSKEYUP;
}

char characterForVirtualKey(WPARAM virtualKey, bool shift)
{
    if (virtualKey >= 'A' && virtualKey <= 'Z')
        return static_cast<char>(shift ? virtualKey : virtualKey - 'A' + 'a');
    if ((virtualKey >= '0' && virtualKey <= '9') || virtualKey == VK_SPACE || virtualKey == VK_RETURN ||
        virtualKey == VK_ESCAPE || virtualKey == VK_TAB || virtualKey == VK_BACK)
        return static_cast<char>(virtualKey);
    return '\0';
}

// The characters that TranslateMessage makes of a key press. The window system gives
// Delete the text 0x7F, but the platform's keyboard layouts make no character of it.
std::string charactersOfKey(const MSG& msg)
{
    if (msg.wParam == VK_DELETE)
        return {};
    if (const std::optional<QString> text = textOfKeyMessage(msg))
        return toAnsi(*text);
    if (const char derived = characterForVirtualKey(msg.wParam, GetKeyState(VK_SHIFT) < 0))
        return std::string(1, derived);
    return {};
}

} // namespace

void processQtEvents()
{
    if (!QCoreApplication::instance())
        return;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

Take takeMessage(MSG& msg, const TakeOptions& options, const std::function<bool()>& finished,
                 const std::function<bool()>& onIdle)
{
    bool lookedTwice = false;
    for (;;) {
        processQtEvents();
        if (deliverPendingSends())
            lookedTwice = false;
        if (finished && finished())
            return Take::Finished;
        if (findMessage(msg, options))
            return Take::Message;
        // Qt may have queued more while its events ran; nothing twice in a row is idle.
        if (!lookedTwice) {
            lookedTwice = true;
            continue;
        }
        lookedTwice = false;
        if (advancePending()) {
            advanceTowards(nextTimerDeadline());
            continue;
        }
        if (!onIdle || !onIdle())
            return Take::Idle;
    }
}

bool waitForEvents()
{
    wakeAt(nextTimerDeadline());
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    return true;
}

LoopFrame::LoopFrame(LoopKind kind, std::function<void(MSG&)> handle) : m_kind(kind), m_handle(std::move(handle))
{
    loopFrames().push_back(this);
}

LoopFrame::~LoopFrame() { std::erase(loopFrames(), this); }

const LoopFrame* innermostLoop() { return loopFrames().empty() ? nullptr : loopFrames().back(); }

bool runModalLoop(const std::function<bool()>& finished, const std::function<void(MSG&)>& handle,
                  const std::function<bool()>& onIdle)
{
    const LoopFrame frame(LoopKind::Modal, handle);
    MSG msg{};
    for (;;) {
        const Take taken = takeMessage(msg, TakeOptions{}, finished, onIdle);
        if (taken != Take::Message)
            return true;
        if (msg.message == WM_QUIT) {
            postQuit(static_cast<int>(msg.wParam));
            return false;
        }
        handle(msg);
    }
}

void runUntilIdleInLoop()
{
    const LoopFrame* loop = innermostLoop();
    MSG msg{};
    TakeOptions options;
    options.takeQuit = false;
    while (takeMessage(msg, options, nullptr, nullptr) == Take::Message) {
        if (loop) {
            loop->handle(msg);
        } else {
            TranslateMessage(&msg);
            DispatchMessageA(&msg);
        }
    }
}

} // namespace win32

BOOL WINAPI GetMessageA(LPMSG msg, HWND window, UINT filterMin, UINT filterMax)
{
    if (!msg || (window && !IsWindow(window)))
        return -1;
    win32::TakeOptions options;
    options.window = window;
    options.filterMin = filterMin;
    options.filterMax = filterMax;
    win32::takeMessage(*msg, options, nullptr, win32::programLoopIdle);
    return msg->message == WM_QUIT ? FALSE : TRUE;
}

BOOL WINAPI TranslateMessage(const MSG* msg)
{
    if (!msg || !win32::isKeyMessage(msg->message))
        return FALSE;
    if (msg->message == WM_KEYUP || msg->message == WM_SYSKEYUP)
        return TRUE;
    const std::string characters = win32::charactersOfKey(*msg);
    const UINT charMessage = msg->message == WM_SYSKEYDOWN ? WM_SYSCHAR : WM_CHAR;
    if (msg->message == WM_SYSKEYDOWN && !(msg->lParam & (LPARAM{1} << 29)))
        return TRUE;
    for (const char character : characters)
        win32::postTranslated(win32::makeMessage(msg->hwnd, charMessage, static_cast<WPARAM>(static_cast<unsigned char>(character)),
                                                 msg->lParam));
    return TRUE;
}

LRESULT WINAPI DispatchMessageA(const MSG* msg)
{
    if (!msg || !msg->hwnd)
        return 0;
    if (msg->message == WM_TIMER && msg->lParam) {
        const auto proc = reinterpret_cast<TIMERPROC>(msg->lParam);
        proc(msg->hwnd, WM_TIMER, msg->wParam, msg->time);
        return 0;
    }
    const LRESULT result = SendMessageA(msg->hwnd, msg->message, msg->wParam, msg->lParam);
    // A procedure that handles WM_PAINT without painting would get it forever.
    if (msg->message == WM_PAINT)
        ValidateRect(msg->hwnd, nullptr);
    return result;
}

LRESULT WINAPI SendMessageA(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    win32::Window* found = win32::findWindow(window);
    return found ? win32::sendToProc(*found, message, wParam, lParam) : 0;
}

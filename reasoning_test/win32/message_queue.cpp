#include "win32/message_queue.h"

#include "win32/clock.h"
#include "win32/user32.h"

#include <QCursor>

#include <deque>
#include <vector>

namespace win32 {

namespace {

struct PendingSend {
    HWND window;
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
};

struct QueueState {
    std::deque<QueuedMessage> translated;
    std::deque<QueuedMessage> messages;
    std::optional<int> quit;
    std::deque<PendingSend> sends;
};

QueueState g_queue;

// GCC 12 at -O2 takes the QString inside the nested optional for uninitialised when
// the message is copied out; it is not, and the warning is switched off here only.
// Other compilers have no such warning and would warn about the unknown option.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif
std::optional<QueuedMessage> takeFrom(std::deque<QueuedMessage>& queue,
                                      const std::function<bool(const MSG&)>& accepts)
{
    for (auto it = queue.begin(); it != queue.end(); ++it) {
        if (!accepts(it->msg))
            continue;
        QueuedMessage found = *it;
        queue.erase(it);
        return found;
    }
    return std::nullopt;
}
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic pop
#endif

} // namespace

MSG makeMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    const QPoint cursor = QCursor::pos();
    return MSG{window, message, wParam, lParam, static_cast<DWORD>(clockNow().count()), POINT{cursor.x(), cursor.y()}};
}

void postToQueue(const MSG& msg, std::optional<KeyInput> key) { g_queue.messages.push_back({msg, std::move(key)}); }

void postTranslated(const MSG& msg) { g_queue.translated.push_back({msg, std::nullopt}); }

std::optional<QueuedMessage> takeFromQueue(const std::function<bool(const MSG&)>& accepts)
{
    if (auto found = takeFrom(g_queue.translated, accepts))
        return found;
    return takeFrom(g_queue.messages, accepts);
}

void postQuit(int exitCode) { g_queue.quit = exitCode; }

std::optional<int> quitRequested() { return g_queue.quit; }

void clearQuit() { g_queue.quit.reset(); }

void sendLater(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    g_queue.sends.push_back({window, message, wParam, lParam});
}

bool deliverPendingSends()
{
    bool sent = false;
    while (!g_queue.sends.empty()) {
        const PendingSend send = g_queue.sends.front();
        g_queue.sends.pop_front();
        SendMessageA(send.window, send.message, send.wParam, send.lParam);
        sent = true;
    }
    return sent;
}

void removeMessagesFor(HWND window)
{
    const auto addressed = [&](const QueuedMessage& queued) { return queued.msg.hwnd == window; };
    std::erase_if(g_queue.translated, addressed);
    std::erase_if(g_queue.messages, addressed);
    std::erase_if(g_queue.sends, [&](const PendingSend& send) { return send.window == window; });
}

void resetQueue() { g_queue = QueueState{}; }

} // namespace win32

BOOL WINAPI PostMessageA(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (window && !IsWindow(window))
        return FALSE;
    win32::postToQueue(win32::makeMessage(window, message, wParam, lParam));
    return TRUE;
}

void WINAPI PostQuitMessage(int exitCode) { win32::postQuit(exitCode); }

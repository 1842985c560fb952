#pragma once

// The one pump behind every loop: GetMessageA, the modal loops of message
// boxes and dialogs, and a test's runUntilIdle. Each round runs Qt's pending events, sends
// the notifications decoded from them, then takes, in this order, a translated character
// or a posted or input message, the quit message, a paint, a due timer; with nothing left
// a pending virtual advance moves time to the next deadline, and only then is the loop idle.

#include "win32/windows_types.h"

#include <functional>

namespace win32 {

struct TakeOptions {
    HWND window = nullptr;
    UINT filterMin = 0;
    UINT filterMax = 0;
    bool takeQuit = true;
};

enum class Take { Message, Idle, Finished };

// onIdle does what the loop does with nothing to do (wait, answer a box, run a test's
// step) and returns true to go on pumping, false to report Take::Idle.
Take takeMessage(MSG& msg, const TakeOptions& options, const std::function<bool()>& finished,
                 const std::function<bool()>& onIdle);

// Blocks until Qt has an event or the next timer falls due.
bool waitForEvents();

// The loops that are running, innermost last, so that time passing and running until
// idle hand messages to the loop that would take them.
enum class LoopKind { Program, Modal };

class LoopFrame {
public:
    LoopFrame(LoopKind kind, std::function<void(MSG&)> handle);
    ~LoopFrame();
    LoopFrame(const LoopFrame&) = delete;
    LoopFrame& operator=(const LoopFrame&) = delete;

    LoopKind kind() const { return m_kind; }
    void handle(MSG& msg) const { m_handle(msg); }

private:
    LoopKind m_kind;
    std::function<void(MSG&)> m_handle;
};

const LoopFrame* innermostLoop();

// Runs a modal loop until finished; returns false when it ended because of WM_QUIT,
// which is posted again for the loop outside it.
bool runModalLoop(const std::function<bool()>& finished, const std::function<void(MSG&)>& handle,
                  const std::function<bool()>& onIdle);

void runUntilIdleInLoop();
void processQtEvents();

} // namespace win32

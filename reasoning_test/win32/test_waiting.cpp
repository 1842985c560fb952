#include "win32/test_waiting.h"

#include "win32/message_loop.h"
#include "win32/message_queue.h"
#include "win32/test_support.h"
#include "win32/user32.h"
#include "win32/waiting.h"

#include <QWidget>

#include <cstdio>
#include <deque>

namespace win32 {

namespace {

constexpr int KeepOpenLimit = 100;
constexpr int ForceCloseLimit = 2 * KeepOpenLimit;

// Acts on a responder's answer. Enter and Esc go through the keyboard, as a user's would.
void respond(OpenBox& box, int response)
{
    switch (response) {
    case test::PressEnter:
        test::pressKey(VK_RETURN);
        return;
    case test::PressEscape:
        test::pressKey(VK_ESCAPE);
        return;
    case test::CloseBox:
        box.closeBox();
        return;
    default:
        if (QWidget* button = box.button(response))
            test::clickAt(button, button->rect().center());
        return;
    }
}

class TestWaiting : public Waiting {
public:
    bool programLoopIdle() override
    {
        if (steps.empty()) {
            // A test's program would wait for a user who never comes: it is ended instead.
            stalled = true;
            postQuit(0);
            return true;
        }
        const std::function<void()> step = std::move(steps.front());
        steps.pop_front();
        const LoopFrame frame(LoopKind::Program, [](MSG&) {});
        step();
        return true;
    }

    bool modalLoopIdle(OpenBox& box, BoxWait& wait) override
    {
        if (++wait.idleCalls == 1)
            boxes.push_back(box.view());
        if (!responder || wait.idleCalls > KeepOpenLimit) {
            closeUnanswered(box, wait);
            return true;
        }
        // The responder may be called again for a box it opens itself, so it is copied.
        const test::Responder answering = responder;
        const int response = answering(box.view());
        if (response != test::KeepOpen)
            respond(box, response);
        return true;
    }

    test::Responder responder;
    std::deque<std::function<void()>> steps;
    bool stalled = false;
    std::vector<test::Box> boxes;
    int unanswered = 0;

private:
    void closeUnanswered(OpenBox& box, BoxWait& wait)
    {
        if (!wait.unanswered) {
            wait.unanswered = true;
            ++unanswered;
            std::fprintf(stderr, "win32 test: a box was left unanswered and is closed with Esc: %s\n",
                         box.view().caption.c_str());
        }
        if (wait.idleCalls > ForceCloseLimit)
            box.forceClose();
        else
            respond(box, test::PressEscape);
    }
};

TestWaiting& state()
{
    static TestWaiting waiting;
    return waiting;
}

} // namespace

void startTestWaiting()
{
    state() = TestWaiting{};
    setWaiting(&state());
}

void stopTestWaiting()
{
    setWaiting(nullptr);
    state() = TestWaiting{};
}

} // namespace win32

namespace win32::test {

void whenIdle(std::vector<std::function<void()>> steps)
{
    auto& queue = state().steps;
    for (auto& step : steps)
        queue.push_back(std::move(step));
}

bool stalled() { return state().stalled; }

std::size_t stepsLeft() { return state().steps.size(); }

void setResponder(Responder responder) { state().responder = std::move(responder); }

Responder replies(std::vector<int> answers)
{
    auto remaining = std::make_shared<std::deque<int>>(answers.begin(), answers.end());
    return [remaining](const Box&) {
        if (remaining->empty())
            return KeepOpen;
        const int answer = remaining->front();
        remaining->pop_front();
        return answer;
    };
}

const std::vector<Box>& boxesShown() { return state().boxes; }

int unansweredBoxes() { return state().unanswered; }

} // namespace win32::test

#pragma once

#include <string>

namespace forms {

class Form;

// The forms' message box is the platform's default one: one OK button, no icon and
// the application's title.
enum class MsgBoxButtons { OKOnly };
enum class MsgBoxIcon { None };
enum VbMsgBoxResult { vbOK = 1 };

struct MsgBoxRequest {
    std::string prompt;
    std::string title;
    MsgBoxButtons buttons = MsgBoxButtons::OKOnly;
    MsgBoxIcon icon = MsgBoxIcon::None;
    // The form whose handler shows the box; none outside every handler.
    const Form* owner = nullptr;
};

// Shows a modal message box, owned by the form whose handler calls it, and returns
// when the user has dismissed it.
VbMsgBoxResult MsgBox(const std::string& prompt);

// Whatever answers message boxes: Qt in production, the test in tests.
class MsgBoxResponder {
public:
    virtual ~MsgBoxResponder() = default;
    virtual VbMsgBoxResult respond(const MsgBoxRequest& request) = 0;
};

// Installs a responder for its lifetime; the one installed before comes back after.
class ScopedMsgBoxResponder {
public:
    explicit ScopedMsgBoxResponder(MsgBoxResponder& responder);
    ~ScopedMsgBoxResponder();
    ScopedMsgBoxResponder(const ScopedMsgBoxResponder&) = delete;
    ScopedMsgBoxResponder& operator=(const ScopedMsgBoxResponder&) = delete;

private:
    MsgBoxResponder* m_previous;
};

} // namespace forms

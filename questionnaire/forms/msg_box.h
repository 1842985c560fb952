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

// Puts a responder in place of the one in force and returns that one; nullptr puts Qt's
// back. Tests install theirs with ScopedMsgBoxResponder.
MsgBoxResponder* setMsgBoxResponder(MsgBoxResponder* responder);

} // namespace forms

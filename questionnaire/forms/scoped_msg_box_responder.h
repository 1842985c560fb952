#pragma once

#include "forms/msg_box.h"

namespace forms {

// Installs a responder for its lifetime; the one installed before comes back after.
class ScopedMsgBoxResponder {
public:
    explicit ScopedMsgBoxResponder(MsgBoxResponder& responder) : m_previous(setMsgBoxResponder(&responder)) {}
    ~ScopedMsgBoxResponder() { setMsgBoxResponder(m_previous); }
    ScopedMsgBoxResponder(const ScopedMsgBoxResponder&) = delete;
    ScopedMsgBoxResponder& operator=(const ScopedMsgBoxResponder&) = delete;

private:
    MsgBoxResponder* m_previous;
};

} // namespace forms

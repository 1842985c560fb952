#pragma once

namespace forms {

// Ends the program at once: no question, no further handler, nothing written.
[[noreturn]] void End();

// Tests observe End instead of losing their process. While an ObservedEnd exists, End
// records the call and unwinds to the layer's handler wrapper, which from then on runs
// no handler at all. A new ObservedEnd starts afresh, as a new run of the program would.
class ObservedEnd {
public:
    ObservedEnd();
    ~ObservedEnd();
    ObservedEnd(const ObservedEnd&) = delete;
    ObservedEnd& operator=(const ObservedEnd&) = delete;

    bool called() const;
};

// True once an observed End has run.
bool hasEnded();

// What an observed End throws; only the handler wrapper catches it.
struct Ended {};

} // namespace forms

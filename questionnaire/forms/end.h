#pragma once

namespace forms {

// Ends the program at once: no question, no further handler, nothing written.
[[noreturn]] void End();

// What End does. The program's own ends the process; a test puts an observer in its
// place (ObservedEnd), which records the call and unwinds to the layer's handler wrapper.
class Termination {
public:
    virtual ~Termination() = default;
    [[noreturn]] virtual void end() = 0;
    // True once end has run and the process lives on.
    virtual bool ended() const = 0;
};

// Puts a termination in place of the one in force and returns that one; nullptr puts
// the process's own back.
Termination* setTermination(Termination* termination);

// True once an End has run that did not end the process: from then on no handler runs.
bool hasEnded();

// What an observed End throws; only the handler wrapper catches it.
struct Ended {};

} // namespace forms

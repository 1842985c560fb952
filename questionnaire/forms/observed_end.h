#pragma once

// Tests observe End instead of losing their process. While an ObservedEnd exists, End
// records the call and unwinds to the layer's handler wrapper, which from then on runs
// no handler at all. A new ObservedEnd starts afresh, as a new run of the program would.

namespace forms {

class ObservedEnd {
public:
    ObservedEnd();
    ~ObservedEnd();
    ObservedEnd(const ObservedEnd&) = delete;
    ObservedEnd& operator=(const ObservedEnd&) = delete;

    bool called() const;
};

} // namespace forms

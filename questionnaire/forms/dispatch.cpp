#include "forms/dispatch.h"

#include "forms/end.h"

namespace forms {

namespace {

int depth = 0;

struct DepthGuard {
    DepthGuard() { ++depth; }
    ~DepthGuard() { --depth; }
};

} // namespace

void runHandler(const std::function<void()>& handler)
{
    if (hasEnded() || !handler)
        return;
    const bool outermost = depth == 0;
    DepthGuard guard;
    try {
        handler();
    } catch (const Ended&) {
        if (!outermost)
            throw;
    }
}

} // namespace forms

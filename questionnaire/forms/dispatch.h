#pragma once

#include <functional>

namespace forms {

// Every call of a program handler goes through here. After End nothing runs any more;
// an End inside a handler unwinds it, and the handler that called it, up to the
// outermost call.
void runHandler(const std::function<void()>& handler);

} // namespace forms

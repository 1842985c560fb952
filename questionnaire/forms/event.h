#pragma once

#include <functional>

namespace forms {

// An event of a control: the form puts its handler in (`v1.Click = [this] { v1_Click(); }`),
// the layer raises it through the handler wrapper.
class Event {
public:
    Event& operator=(std::function<void()> handler);
    void raise() const;

private:
    std::function<void()> m_handler;
};

} // namespace forms

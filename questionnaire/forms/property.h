#pragma once

#include <functional>
#include <utility>

namespace forms {

// A control's property as the program reads and writes it: `v1.Caption = text`,
// `if (v1.Caption == text)`. Every read asks the control afresh.
template <typename T>
class Property {
public:
    Property(std::function<T()> get, std::function<void(const T&)> set)
        : m_get(std::move(get)), m_set(std::move(set)) {}
    Property(const Property&) = delete;

    operator T() const { return m_get(); }
    T value() const { return m_get(); }

    Property& operator=(const T& value)
    {
        m_set(value);
        return *this;
    }
    Property& operator=(const Property& other)
    {
        m_set(other.m_get());
        return *this;
    }

    friend bool operator==(const Property& property, const T& value) { return property.m_get() == value; }

private:
    std::function<T()> m_get;
    std::function<void(const T&)> m_set;
};

} // namespace forms

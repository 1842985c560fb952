#pragma once

// Objects behind handles. A handle is a number that is never reused in the process, so a
// stale or foreign handle finds nothing instead of a dangling object.

#include <cstdint>
#include <map>
#include <memory>

namespace win32 {

std::uintptr_t nextHandleValue();

template <typename Handle, typename Object>
class HandleTable {
public:
    Handle add(std::unique_ptr<Object> object)
    {
        const std::uintptr_t value = nextHandleValue();
        m_objects.emplace(value, std::move(object));
        return reinterpret_cast<Handle>(value);
    }

    Object* find(Handle handle) const
    {
        const auto found = m_objects.find(reinterpret_cast<std::uintptr_t>(handle));
        return found == m_objects.end() ? nullptr : found->second.get();
    }

    // Hands the object back to the caller, so that it can outlive its handle briefly.
    std::unique_ptr<Object> take(Handle handle)
    {
        const auto found = m_objects.find(reinterpret_cast<std::uintptr_t>(handle));
        if (found == m_objects.end())
            return nullptr;
        std::unique_ptr<Object> object = std::move(found->second);
        m_objects.erase(found);
        return object;
    }

    bool remove(Handle handle) { return take(handle) != nullptr; }

    void clear() { m_objects.clear(); }

    // In creation order, since handle values only grow.
    template <typename Visit>
    void forEach(Visit visit) const
    {
        for (const auto& [value, object] : m_objects)
            visit(reinterpret_cast<Handle>(value), *object);
    }

private:
    std::map<std::uintptr_t, std::unique_ptr<Object>> m_objects;
};

} // namespace win32

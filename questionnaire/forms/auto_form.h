#pragma once

#include <memory>

namespace forms {

// The one instance of a form class that the program names as the form itself, as in
// `Form2.Show()`. The form is created when it is first used.
class AutoFormBase {
public:
    virtual void Unload() = 0;

protected:
    AutoFormBase() = default;
    ~AutoFormBase() = default;
    void created();
};

template <typename FormClass>
class AutoForm : public AutoFormBase {
public:
    FormClass& operator*() { return instance(); }
    FormClass* operator->() { return &instance(); }
    void Show() { instance().Show(); }

    bool isLoaded() const { return m_instance != nullptr; }
    void Unload() override { m_instance.reset(); }

private:
    FormClass& instance()
    {
        if (!m_instance) {
            m_instance = std::make_unique<FormClass>();
            created();
        }
        return *m_instance;
    }

    std::unique_ptr<FormClass> m_instance;
};

// Destroys every form instance, as the program's Qt side shuts down.
void unloadAllForms();

} // namespace forms

#pragma once

#include <memory>
#include <string>

namespace forms {

// The project's own properties, as its project file states them.
struct Project {
    std::string Title;
    std::string Version;
};

// The running program: sets up Qt with Russian texts on Qt's own dialog buttons and the
// project's title and version, starts fontconfig, and runs the event loop. The program
// ends only through End.
class App {
public:
    App(int& argc, char** argv, Project project);
    ~App();
    App(const App&) = delete;
    App& operator=(const App&) = delete;

    int run();

    static const std::string& Title();

private:
    struct QtState;
    static std::unique_ptr<QtState> startQt(int& argc, char** argv);
    std::unique_ptr<QtState> m_qt;
};

} // namespace forms

#include "win32/process.h"

namespace win32 {

namespace {

HINSTANCE g_instance = nullptr;

std::string& commandLine()
{
    static std::string text;
    return text;
}

} // namespace

void setProcessInstance(HINSTANCE instance) { g_instance = instance; }

HINSTANCE processInstance() { return g_instance; }

void setProcessCommandLine(std::string text) { commandLine() = std::move(text); }

LPSTR processCommandLine() { return commandLine().data(); }

} // namespace win32

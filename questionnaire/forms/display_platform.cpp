#include "forms/display_platform.h"

#include <QByteArray>
#include <QtGlobal>

#include <cstdio>
#include <string_view>

namespace forms {

namespace {

bool namesPlatform(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i)
        if (const std::string_view argument = argv[i]; argument == "-platform" || argument == "--platform")
            return true;
    return !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
}

} // namespace

void chooseDisplayPlatform(int argc, char** argv)
{
    if (namesPlatform(argc, argv))
        return;
    // Qt 6 prefers Wayland on a Wayland session, where no window may place itself.
    if (!qEnvironmentVariableIsEmpty("DISPLAY")) {
        qputenv("QT_QPA_PLATFORM", "xcb");
    } else if (!qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")) {
        qputenv("QT_QPA_PLATFORM", "wayland");
        std::fputs("kviron: no X server (DISPLAY is not set), so the program runs on Wayland, where a window "
                   "cannot place itself: each window and message box opens wherever the compositor puts it, "
                   "not where the last one was.\n",
                   stderr);
    }
}

} // namespace forms

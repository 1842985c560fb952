#include "win32/display_platform.h"

#include <QByteArray>
#include <QtGlobal>

#include <cstdio>
#include <string_view>

namespace win32 {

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
        std::fputs("vantrel: no X server (DISPLAY is not set), so the program runs on Wayland, where a window "
                   "cannot place itself: the picture window does not stay beside the main window and may take "
                   "the keyboard from it, and dialogs and message boxes open wherever the compositor puts them.\n",
                   stderr);
    }
}

} // namespace win32

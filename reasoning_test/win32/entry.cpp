// The process entry: Qt first, then the program's WinMain with its resources' instance.

#include "win32/display_platform.h"
#include "win32/qt_application.h"
#include "win32/resource_module.h"
#include "win32/text_codec.h"
#include "win32/user32.h"

#include <QApplication>
#include <QStringList>

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

namespace {

// Qt ends a program that it cannot give a display (no DISPLAY, or an X server that does
// not answer) with abort(), which leaves a core dump as if the program had crashed. While
// the application starts, a fatal message from Qt is printed as Qt prints it and the
// process ends with status 1 instead.
class StartFailureExits {
public:
    StartFailureExits() : m_previous(qInstallMessageHandler(handle)) { s_previous = m_previous; }
    ~StartFailureExits() { qInstallMessageHandler(m_previous); }
    StartFailureExits(const StartFailureExits&) = delete;
    StartFailureExits& operator=(const StartFailureExits&) = delete;

private:
    static void handle(QtMsgType type, const QMessageLogContext& context, const QString& message)
    {
        if (s_previous)
            s_previous(type, context, message);
        else
            std::fprintf(stderr, "%s\n", qPrintable(message));
        if (type == QtFatalMsg)
            std::_Exit(1);
    }

    QtMessageHandler m_previous;
    static inline QtMessageHandler s_previous = nullptr;
};

} // namespace

int main(int argc, char* argv[])
{
    win32::chooseDisplayPlatform(argc, argv);
    // Qt takes fonts, colours, icons and the order of dialog buttons from the desktop's
    // theme by default; the program's are the platform's, whatever the desktop.
    QApplication::setDesktopSettingsAware(false);
    std::optional<StartFailureExits> starting(std::in_place);
    QApplication application(argc, argv);
    starting.reset();
    win32::prepareQtApplication();
    // The program gets its arguments as the platform passes them: one Windows-1251 line
    // without the program's name.
    std::string commandLine = win32::toAnsi(QApplication::arguments().mid(1).join(QLatin1Char(' ')));
    return WinMain(win32::instanceOf(programResourceModule()), nullptr, commandLine.data(), SW_SHOWDEFAULT);
}

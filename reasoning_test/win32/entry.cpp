// The process entry: Qt first, then the program's WinMain with its resources' instance.

#include "win32/process.h"
#include "win32/qt_application.h"
#include "win32/resource_module.h"
#include "win32/text_codec.h"
#include "win32/user32.h"

#include <QApplication>
#include <QStringList>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    win32::prepareQtApplication();
    // The program gets its arguments as the platform passes them: one Windows-1251 line
    // without the program's name.
    win32::setProcessCommandLine(win32::toAnsi(QApplication::arguments().mid(1).join(QLatin1Char(' '))));
    const HINSTANCE instance = win32::instanceOf(programResourceModule());
    win32::setProcessInstance(instance);
    return WinMain(instance, nullptr, win32::processCommandLine(), SW_SHOWDEFAULT);
}

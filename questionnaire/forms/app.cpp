#include "forms/app.h"

#include "forms/accessibility.h"
#include "forms/auto_form.h"
#include "forms/display_platform.h"
#include "forms/qt_appearance.h"
#include "forms/qt_font.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include <cstdio>
#include <cstdlib>
#include <optional>

namespace forms {

namespace {

Project project;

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

struct App::QtState {
    QtState(int& argc, char** argv) : application(argc, argv) { starting.reset(); }

    std::optional<StartFailureExits> starting{std::in_place};
    QApplication application;
    QTranslator translator;
    // Started once the application is: while Qt loads its libraries and plugins, a
    // second thread slows it more than it gains. Declared last, it is joined first,
    // before the application that uses fontconfig goes.
    std::jthread fontconfig = startFontconfig();
};

std::unique_ptr<App::QtState> App::startQt(int& argc, char** argv)
{
    chooseDisplayPlatform(argc, argv);
    // Qt takes fonts, colours, icons and the order of dialog buttons from the desktop's
    // theme by default; the program's are the platform's, whatever the desktop.
    QApplication::setDesktopSettingsAware(false);
    return std::make_unique<QtState>(argc, argv);
}

App::App(int& argc, char** argv, Project properties) : m_qt(startQt(argc, argv))
{
    project = std::move(properties);
    // Linux has no version resource in the executable; Qt's application version holds it.
    QCoreApplication::setApplicationVersion(QString::fromStdString(project.Version));
    // Closing a window does not end the program by itself; the forms end it through End.
    QApplication::setQuitOnLastWindowClosed(false);
    if (m_qt->translator.load(QStringLiteral("qtbase_ru"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&m_qt->translator);
    applySystemLook();
    installAccessibility();
}

App::~App()
{
    // The forms' windows must go before the QApplication that they belong to.
    unloadAllForms();
}

int App::run()
{
    return QApplication::exec();
}

const std::string& App::Title()
{
    return project.Title;
}

} // namespace forms

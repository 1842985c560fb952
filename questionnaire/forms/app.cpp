#include "forms/app.h"

#include "forms/accessibility.h"
#include "forms/auto_form.h"
#include "forms/qt_font.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace forms {

namespace {

Project project;

} // namespace

struct App::QtState {
    QtState(int& argc, char** argv) : application(argc, argv) {}
    QApplication application;
    QTranslator translator;
};

App::App(int& argc, char** argv, Project properties) : m_qt(std::make_unique<QtState>(argc, argv))
{
    project = std::move(properties);
    // Linux has no version resource in the executable; Qt's application version holds it.
    QCoreApplication::setApplicationVersion(QString::fromStdString(project.Version));
    // Closing a window does not end the program by itself; the forms end it through End.
    QApplication::setQuitOnLastWindowClosed(false);
    if (m_qt->translator.load(QStringLiteral("qtbase_ru"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&m_qt->translator);
    installFontSubstitutes();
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

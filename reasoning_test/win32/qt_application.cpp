#include "win32/qt_application.h"

#include "win32/accessibility.h"
#include "win32/appearance.h"
#include "win32/keyboard_input.h"

#include <QApplication>
#include <QFont>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace win32 {

void prepareQtApplication()
{
    static bool prepared = false;
    if (prepared || !qApp)
        return;
    prepared = true;
    // The platform's dialog font is not here; a sans serif with Cyrillic letters stands in.
    QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"), {QStringLiteral("Nimbus Sans"), QStringLiteral("DejaVu Sans")});
    auto* translator = new QTranslator(qApp);
    if (translator->load(QLocale(QLocale::Russian), QStringLiteral("qtbase"), QStringLiteral("_"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(translator);
    QApplication::setQuitOnLastWindowClosed(false);
    applySystemLook();
    ensureInputFilter();
    installAccessibility();
}

} // namespace win32

#include "win32/qt_application.h"

#include "win32/accessibility.h"
#include "win32/gdi_objects.h"
#include "win32/keyboard_input.h"
#include "win32/user32.h"

#include <QApplication>
#include <QFont>
#include <QLibraryInfo>
#include <QLocale>
#include <QPalette>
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
    // Controls wear the platform's face colour, so that they sit well on class brushes.
    QPalette palette = QApplication::palette();
    palette.setColor(QPalette::Window, systemColor(COLOR_BTNFACE));
    palette.setColor(QPalette::Button, systemColor(COLOR_BTNFACE));
    QApplication::setPalette(palette);
    ensureInputFilter();
    installAccessibility();
}

} // namespace win32

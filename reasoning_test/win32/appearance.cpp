#include "win32/appearance.h"

#include "win32/gdi_objects.h"
#include "win32/metrics.h"
#include "win32/user32.h"

#include <QApplication>
#include <QFontInfo>
#include <QFontMetrics>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QToolTip>
#include <QWidget>

#include <array>
#include <utility>

namespace win32 {

namespace {

// The system colour of each palette role. Qt would take them from the desktop's theme.
constexpr std::array<std::pair<QPalette::ColorRole, int>, 20> RoleColors{{
    {QPalette::Window, COLOR_BTNFACE},
    {QPalette::WindowText, COLOR_WINDOWTEXT},
    {QPalette::Base, COLOR_WINDOW},
    {QPalette::AlternateBase, COLOR_BTNFACE},
    {QPalette::Text, COLOR_WINDOWTEXT},
    {QPalette::PlaceholderText, COLOR_GRAYTEXT},
    {QPalette::Button, COLOR_BTNFACE},
    {QPalette::ButtonText, COLOR_BTNTEXT},
    {QPalette::BrightText, COLOR_BTNHIGHLIGHT},
    {QPalette::Light, COLOR_BTNHIGHLIGHT},
    {QPalette::Midlight, COLOR_3DLIGHT},
    {QPalette::Mid, COLOR_BTNSHADOW},
    {QPalette::Dark, COLOR_BTNSHADOW},
    {QPalette::Shadow, COLOR_3DDKSHADOW},
    {QPalette::Highlight, COLOR_HIGHLIGHT},
    {QPalette::HighlightedText, COLOR_HIGHLIGHTTEXT},
    {QPalette::Link, COLOR_HIGHLIGHT},
    {QPalette::LinkVisited, COLOR_HIGHLIGHT},
    {QPalette::ToolTipBase, COLOR_INFOBK},
    {QPalette::ToolTipText, COLOR_INFOTEXT},
}};

// A disabled control's texts are grey and its field shows the face, as the platform draws it.
constexpr std::array<std::pair<QPalette::ColorRole, int>, 4> DisabledColors{{
    {QPalette::WindowText, COLOR_GRAYTEXT},
    {QPalette::Text, COLOR_GRAYTEXT},
    {QPalette::ButtonText, COLOR_GRAYTEXT},
    {QPalette::Base, COLOR_BTNFACE},
}};

// A menu bar item is its text's line and five pixels of the style's margins.
constexpr int MenuLineHeight = metrics::MenuBarHeight - 5;

// The platform's menu and message fonts are not here: the sans serif that Qt gives a bare
// X session, 9 points, stands in for both, named here so that no desktop font replaces it.
QFont interfaceFont()
{
    QFont font(QStringLiteral("Sans Serif"));
    font.setStyleHint(QFont::SansSerif);
    font.setPointSize(9);
    return font;
}

// Fusion as the platform's boxes and dialogs have it. Qt's message box puts its buttons at
// the right and its platform theme gives standard buttons icons; the platform centres a
// message box's buttons and draws no icon on them.
class SystemStyle : public QProxyStyle {
public:
    SystemStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override
    {
        if (hint == SH_MessageBox_CenterButtons)
            return 1;
        if (hint == SH_DialogButtonBox_ButtonsHaveIcons)
            return 0;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

} // namespace

QFont independentOfDesktop(QFont font)
{
    font.setResolveMask(QFont::AllPropertiesResolved);
    return font;
}

QPalette systemPalette()
{
    QPalette palette;
    for (const auto& [role, color] : RoleColors)
        palette.setColor(role, systemColor(color));
    for (const auto& [role, color] : DisabledColors)
        palette.setColor(QPalette::Disabled, role, systemColor(color));
    return palette;
}

QFont menuFont()
{
    // A face taller than the one the bar was measured with, such as the only sans serif
    // of a machine with no other fonts, is made smaller until its line fits the bar.
    QFont font = interfaceFont();
    for (int pixels = QFontInfo(font).pixelSize(); QFontMetrics(font).height() > MenuLineHeight && pixels > 1;)
        font.setPixelSize(--pixels);
    return independentOfDesktop(font);
}

QFont messageFont() { return independentOfDesktop(interfaceFont()); }

void wearSystemLook(QWidget& widget, const QFont& font)
{
    widget.setPalette(systemPalette());
    widget.setFont(font);
}

void applySystemLook()
{
    // Qt takes the style that the desktop's theme or QT_STYLE_OVERRIDE names; the
    // controls are drawn as they were designed in Fusion.
    QApplication::setStyle(new SystemStyle);
    QApplication::setPalette(systemPalette());
    QApplication::setFont(messageFont());
    QToolTip::setPalette(systemPalette());
    QToolTip::setFont(messageFont());
}

} // namespace win32

#include "win32/accessibility.h"

#include "win32/accessible_interfaces.h"
#include "win32/surfaces.h"
#include "win32/window.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QPointer>
#include <QProgressBar>

namespace win32 {

namespace {

AccessibleEventObserver& observer()
{
    static AccessibleEventObserver watching;
    return watching;
}

bool isLayerHost(const QWidget* widget)
{
    return dynamic_cast<const ClientSurface*>(widget) || dynamic_cast<const FramedSurface*>(widget);
}

// Widgets are told apart by what they are, never by the window they are mapped to: Qt may
// ask for a control's interface while the control is still being made, and it keeps the
// first answer for the widget's whole life.
QAccessibleInterface* layerInterface(const QString&, QObject* object)
{
    if (auto* action = qobject_cast<QAction*>(object))
        return menuItemInterface(action);
    if (auto* surface = dynamic_cast<FramedSurface*>(object)) {
        const HWND handle = windowForWidget(surface);
        const Window* window = findWindow(handle);
        return window && !window->isChild() ? frameInterface(surface, handle) : nullptr;
    }
    if (auto* client = dynamic_cast<ClientSurface*>(object))
        return clientInterface(client);
    if (auto* button = qobject_cast<QAbstractButton*>(object); button && isLayerHost(button->parentWidget()))
        return buttonInterface(button);
    if (auto* bar = qobject_cast<QProgressBar*>(object); bar && isLayerHost(bar->parentWidget()))
        return progressInterface(bar);
    return nullptr;
}

struct FocusChange {
    QPointer<QWidget> before;
    QPointer<QWidget> now;
};

FocusChange& lastFocusChange()
{
    static FocusChange change;
    return change;
}

} // namespace

void installAccessibility()
{
    static bool installed = false;
    if (!installed) {
        QAccessible::installFactory(layerInterface);
        QObject::connect(qApp, &QApplication::focusChanged,
                         [](QWidget* before, QWidget* now) { lastFocusChange() = FocusChange{before, now}; });
    }
    installed = true;
}

const QWidget* focusBefore(const QWidget* widget)
{
    const FocusChange& change = lastFocusChange();
    return change.now == widget ? change.before.data() : nullptr;
}

void captionChanged(const Window& window)
{
    if (window.isChild() || !window.surface)
        return;
    QAccessibleEvent event(window.surface.data(), QAccessible::NameChanged);
    sendAccessibleEvent(event);
}

void sendAccessibleEvent(QAccessibleEvent& event)
{
    if (observer())
        observer()(event);
    QAccessible::updateAccessibility(&event);
}

void setAccessibleEventObserver(AccessibleEventObserver watching) { observer() = std::move(watching); }

bool accessibilityHeard() { return QAccessible::isActive() || observer(); }

QString plainName(const QString& text)
{
    QString plain;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text.at(i) == QLatin1Char('&') && i + 1 < text.size())
            ++i;
        plain += text.at(i);
    }
    return plain.trimmed();
}

} // namespace win32

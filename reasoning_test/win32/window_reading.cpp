#include "win32/window_reading.h"

#include "win32/accessibility.h"
#include "win32/accessible_leaf.h"
#include "win32/painted_text.h"
#include "win32/surfaces.h"
#include "win32/text_codec.h"
#include "win32/user32.h"
#include "win32/window.h"
#include "win32/window_class.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QPointer>
#include <QRadioButton>
#include <QTimer>
#include <QWidget>

#include <unordered_map>

namespace win32 {

namespace {

bool isVisible(const Window& window) { return window.surface && window.surface->isVisible(); }

bool holdsFocus(const QWidget* client)
{
    const HWND window = windowForWidget(client);
    return window && GetFocus() == window && client->isVisible();
}

QString accessibleName(QWidget* widget)
{
    QAccessibleInterface* object = QAccessible::queryAccessibleInterface(widget);
    return object ? object->text(QAccessible::Name) : QString();
}

// The pictures a window's controls show, and the choices among its radio buttons.
void addControls(const Window& window, QStringList& parts)
{
    QStringList choices;
    for (HWND handle : window.children) {
        const Window* child = findWindow(handle);
        if (!child || !child->control || !isVisible(*child))
            continue;
        if (qobject_cast<QRadioButton*>(child->surface))
            choices.append(accessibleName(child->surface));
        else if (const auto* button = qobject_cast<QAbstractButton*>(child->surface); button && !button->icon().isNull())
            parts.append(accessibleName(child->surface));
        else if (isOfClass(*child, "static") && !child->surface->accessibleName().isEmpty())
            parts.append(child->surface->accessibleName());
    }
    if (!choices.isEmpty())
        parts.append(choices.join(QLatin1String(", ")));
}

// The windows without a caption that show a picture beside their owner belong to what the
// owner shows.
void addOwnedPictures(HWND owner, QStringList& parts)
{
    for (HWND handle : topLevelWindowHandles()) {
        const Window* window = findWindow(handle);
        if (window && window->owner == owner && isVisible(*window) && (window->style & WS_CAPTION) != WS_CAPTION &&
            window->client)
            parts.append(pictureDescriptions(window->client));
    }
}

// A part that does not end a sentence is ended with a full stop, so that the speech pauses.
QString joined(const QStringList& parts)
{
    QString text;
    for (QString part : parts) {
        part = part.trimmed();
        if (part.isEmpty())
            continue;
        if (!text.isEmpty())
            text += QLatin1Char(' ');
        text += part;
        if (!QStringLiteral(".!?:;").contains(part.back()))
            text += QLatin1Char('.');
    }
    return text;
}

QString readingOf(const QWidget* client)
{
    const Window* window = findWindow(windowForWidget(client));
    if (!window)
        return QString();
    QStringList parts{fromAnsi(window->text)};
    parts.append(readableTexts(client));
    parts.append(pictureDescriptions(client));
    addControls(*window, parts);
    addOwnedPictures(window->handle, parts);
    return joined(parts);
}

// One reading, as the window showed it when it was made; each change makes a new one, a
// new object to assistive technology, since a screen reader speaks an object when the focus
// comes to it and stays silent when the focus seems to stay where it was.
class Reading : public AccessibleLeaf {
public:
    Reading(QWidget* client, QString text) : AccessibleLeaf(client), m_text(std::move(text)) {}

    bool isValid() const override { return client(); }
    QString text(QAccessible::Text kind) const override { return kind == QAccessible::Name ? m_text : QString(); }

    QRect rect() const override
    {
        return client() ? QRect(client()->mapToGlobal(QPoint(0, 0)), client()->size()) : QRect();
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = AccessibleLeaf::state();
        state.focusable = true;
        state.focused = client() && focusedReading(client()) == this;
        return state;
    }

    const QString& reading() const { return m_text; }

    // Whether assistive technology has been told that this reading has the focus since the
    // window last took it.
    bool told = false;

private:
    QString m_text;
};

std::unordered_map<const QWidget*, QAccessible::Id>& readings()
{
    static std::unordered_map<const QWidget*, QAccessible::Id> table;
    return table;
}

Reading* currentReading(const QWidget* client)
{
    const auto found = readings().find(client);
    if (found == readings().end() || !found->second)
        return nullptr;
    return static_cast<Reading*>(QAccessible::accessibleInterface(found->second));
}

void forget(const QWidget* client)
{
    const auto found = readings().find(client);
    if (found == readings().end())
        return;
    if (found->second)
        QAccessible::deleteAccessibleInterface(found->second);
    readings().erase(found);
}

// The client area's reading from now on; nullptr for none.
void replaceReading(QWidget* client, Reading* reading)
{
    const auto [found, added] = readings().try_emplace(client, 0);
    if (added)
        QObject::connect(client, &QObject::destroyed, [client] { forget(client); });
    if (found->second)
        QAccessible::deleteAccessibleInterface(found->second);
    found->second = reading ? QAccessible::registerAccessibleInterface(reading) : 0;
}

void sendFocus(Reading& reading)
{
    reading.told = true;
    QAccessibleEvent event(&reading, QAccessible::Focus);
    sendAccessibleEvent(event);
}

// Only a top-level window's own paint changes its reading. A picture beside it is read with
// its next paint: the picture is shown before the window draws the texts it goes with, and
// read at once it would be read with the old ones.
QWidget* readClient(HWND handle)
{
    const Window* window = findWindow(handle);
    return window && !window->isChild() ? window->client.data() : nullptr;
}

} // namespace

QAccessibleInterface* focusedReading(const QWidget* client)
{
    return client && holdsFocus(client) ? currentReading(client) : nullptr;
}

// The reading is made only for someone who hears it: it asks every control its name.
void readingMayHaveChanged(HWND window)
{
    QWidget* client = readClient(window);
    if (!client || !accessibilityHeard())
        return;
    QString text = readingOf(client);
    if (Reading* shown = currentReading(client); shown && shown->reading() == text) {
        if (!shown->told && holdsFocus(client))
            sendFocus(*shown);
        return;
    }
    Reading* reading = text.isEmpty() ? nullptr : new Reading(client, std::move(text));
    replaceReading(client, reading);
    if (reading && holdsFocus(client))
        sendFocus(*reading);
}

// Qt tells of the client area's own focus after the widget has taken it; the reading's
// focus follows once that has been told. A window that waits for its paint is read when it
// has painted, since what it shows is about to change.
void clientFocused(QWidget* client)
{
    if (Reading* reading = currentReading(client))
        reading->told = false;
    QTimer::singleShot(0, client, [client] {
        const Window* window = findWindow(windowForWidget(client));
        Reading* reading = static_cast<Reading*>(focusedReading(client));
        if (reading && !reading->told && window && !window->updateRect)
            sendFocus(*reading);
    });
}

} // namespace win32

#include "forms/accessibility.h"

#include "forms/form_widget.h"
#include "forms/picture_widget.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPointer>
#include <QTimer>

#include <unordered_map>

namespace forms {

namespace {

// Qt takes a plain widget for a client area ("filler"): a form is a frame, named by its
// caption, and a picture box is an image, named and described by what the form says of it.
QAccessibleInterface* formsInterface(const QString&, QObject* object)
{
    if (auto* form = dynamic_cast<FormWidget*>(object))
        return new QAccessibleWidget(form, QAccessible::Window);
    if (auto* picture = dynamic_cast<PictureWidget*>(object))
        return new QAccessibleWidget(picture, QAccessible::Graphic);
    return nullptr;
}

// A text with no widget of its own, which a screen reader speaks when it shows.
class Notification : public QAccessibleInterface {
public:
    Notification(QWidget* source, QString text) : m_source(source), m_text(std::move(text)) {}

    bool isValid() const override { return m_source; }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return m_source ? m_source->window()->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(m_source.data()); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* focusChild() const override { return nullptr; }
    QAccessible::Role role() const override { return QAccessible::Notification; }
    QString text(QAccessible::Text kind) const override { return kind == QAccessible::Name ? m_text : QString(); }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override { return QRect(); }
    QAccessible::State state() const override
    {
        QAccessible::State state;
        state.readOnly = true;
        return state;
    }

private:
    QPointer<QWidget> m_source;
    QString m_text;
};

AccessibleEventObserver& observer()
{
    static AccessibleEventObserver watching;
    return watching;
}

// Each control keeps only its latest notification.
void replaceNotification(QWidget* control, Notification* notification)
{
    static std::unordered_map<const QWidget*, QAccessible::Id> latest;
    const auto [found, added] = latest.try_emplace(control, 0);
    if (added)
        QObject::connect(control, &QObject::destroyed, [control] {
            const auto gone = latest.find(control);
            QAccessible::deleteAccessibleInterface(gone->second);
            latest.erase(gone);
        });
    else
        QAccessible::deleteAccessibleInterface(found->second);
    found->second = QAccessible::registerAccessibleInterface(notification);
}

} // namespace

void installAccessibility()
{
    static bool installed = false;
    if (!installed)
        QAccessible::installFactory(formsInterface);
    installed = true;
}

// Told once the program's handler has set every caption it sets.
void nameChanged(QWidget* control)
{
    if (!control->hasFocus())
        return;
    QTimer::singleShot(0, control, [control] {
        if (!control->hasFocus())
            return;
        QAccessibleInterface* old = QAccessible::queryAccessibleInterface(control);
        if (old)
            QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(old));
        QAccessibleEvent focus(control, QAccessible::Focus);
        sendAccessibleEvent(focus);
    });
}

void focusComing(QWidget* control)
{
    if (control->hasFocus())
        return;
    if (QAccessibleInterface* old = QAccessible::queryAccessibleInterface(control))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(old));
}

void windowActivated(QWidget* window)
{
    QTimer::singleShot(0, window, [window] {
        QWidget* focus = window->focusWidget();
        if (!window->isActiveWindow() || !focus || !focus->hasFocus())
            return;
        QAccessibleEvent focused(focus, QAccessible::Focus);
        sendAccessibleEvent(focused);
    });
}

void controlShown(QWidget* control)
{
    if (control->accessibleDescription().isEmpty() || !control->isVisible() ||
        !control->isActiveWindow())
        return;
    const QString name = control->accessibleName();
    auto* notification = new Notification(
        control, name.isEmpty() ? control->accessibleDescription() : name + QStringLiteral(". ") + control->accessibleDescription());
    replaceNotification(control, notification);
    QAccessibleEvent shown(notification, QAccessible::ObjectShow);
    sendAccessibleEvent(shown);
}

void sendAccessibleEvent(QAccessibleEvent& event)
{
    if (observer())
        observer()(event);
    QAccessible::updateAccessibility(&event);
}

void setAccessibleEventObserver(AccessibleEventObserver watching) { observer() = std::move(watching); }

} // namespace forms

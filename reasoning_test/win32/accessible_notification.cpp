// A notification: a short text that a screen reader speaks when it shows, wherever the
// focus is, with no object of the program's own behind it.

#include "win32/accessibility.h"

#include <QAccessible>
#include <QPointer>
#include <QWidget>

#include <unordered_map>

namespace win32 {

namespace {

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

// Each source keeps only its latest notification.
std::unordered_map<const QWidget*, QAccessible::Id>& latest()
{
    static std::unordered_map<const QWidget*, QAccessible::Id> table;
    return table;
}

} // namespace

void announce(QWidget* source, const QString& text)
{
    const auto [found, added] = latest().try_emplace(source, 0);
    if (added)
        QObject::connect(source, &QObject::destroyed, [source] {
            const auto gone = latest().find(source);
            QAccessible::deleteAccessibleInterface(gone->second);
            latest().erase(gone);
        });
    else
        QAccessible::deleteAccessibleInterface(found->second);
    auto* notification = new Notification(source, text);
    found->second = QAccessible::registerAccessibleInterface(notification);
    QAccessibleEvent shown(notification, QAccessible::ObjectShow);
    sendAccessibleEvent(shown);
}

} // namespace win32

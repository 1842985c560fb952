#pragma once

// A piece of a client area that has no widget of its own, such as a drawn text or what the
// whole window shows: an object without children, read-only text, whose parent is the client
// area's own interface.

#include <QAccessible>
#include <QAccessibleInterface>
#include <QPointer>
#include <QWidget>
#include <QWindow>

namespace win32 {

class AccessibleLeaf : public QAccessibleInterface {
public:
    explicit AccessibleLeaf(QWidget* client) : m_client(client) {}

    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return m_client ? m_client->window()->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(m_client.data()); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* focusChild() const override { return nullptr; }
    QAccessible::Role role() const override { return QAccessible::StaticText; }
    void setText(QAccessible::Text, const QString&) override {}

    QAccessible::State state() const override
    {
        QAccessible::State state;
        state.readOnly = true;
        state.invisible = !m_client || !m_client->isVisible();
        return state;
    }

    QWidget* client() const { return m_client.data(); }

private:
    QPointer<QWidget> m_client;
};

} // namespace win32

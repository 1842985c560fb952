// The accessibility tree and events, as tests read them.

#include "win32/accessibility.h"
#include "win32/test_support.h"
#include "win32/text_codec.h"

#include <QAccessible>
#include <QWidget>

namespace win32::test {

namespace {

std::string roleName(QAccessible::Role role)
{
    switch (role) {
    case QAccessible::Window: return "frame";
    case QAccessible::Dialog: return "dialog";
    case QAccessible::AlertMessage: return "alert";
    case QAccessible::Client: return "filler";
    case QAccessible::StaticText: return "label";
    case QAccessible::Button: return "push button";
    case QAccessible::RadioButton: return "radio button";
    case QAccessible::CheckBox: return "check box";
    case QAccessible::EditableText: return "text";
    case QAccessible::ProgressBar: return "progress bar";
    case QAccessible::Graphic: return "image";
    case QAccessible::MenuBar: return "menu bar";
    case QAccessible::PopupMenu: return "menu";
    case QAccessible::MenuItem: return "menu item";
    case QAccessible::Separator: return "separator";
    case QAccessible::Grouping: return "panel";
    case QAccessible::ScrollBar: return "scroll bar";
    case QAccessible::StatusBar: return "status bar";
    case QAccessible::Notification: return "notification";
    default: return "role " + std::to_string(static_cast<int>(role));
    }
}

std::string eventName(QAccessible::Event type)
{
    switch (type) {
    case QAccessible::NameChanged: return "name-changed";
    case QAccessible::DescriptionChanged: return "description-changed";
    case QAccessible::TextUpdated: return "text-changed";
    case QAccessible::ObjectCreated: return "created";
    case QAccessible::ObjectDestroyed: return "destroyed";
    case QAccessible::ValueChanged: return "value-changed";
    case QAccessible::Focus: return "focus";
    case QAccessible::ObjectShow: return "shown";
    default: return "event " + std::to_string(static_cast<int>(type));
    }
}

AccessibleNode describe(QAccessibleInterface& object, Hidden hidden)
{
    AccessibleNode node;
    node.role = roleName(object.role());
    node.name = toAnsi(object.text(QAccessible::Name));
    node.description = toAnsi(object.text(QAccessible::Description));
    node.shortcut = toAnsi(object.text(QAccessible::Accelerator));
    if (const QAccessibleValueInterface* value = object.valueInterface())
        node.value = value->currentValue().toString().toStdString();
    node.checked = object.state().checked;
    node.hidden = object.state().invisible;
    for (int i = 0; i < object.childCount(); ++i) {
        QAccessibleInterface* child = object.child(i);
        if (!child || !child->isValid() || (hidden == Hidden::Skip && child->state().invisible))
            continue;
        node.children.push_back(describe(*child, hidden));
    }
    return node;
}

void collect(const AccessibleNode& node, const char* role, const char* name, std::vector<const AccessibleNode*>& found)
{
    if (node.role == role && (!name || node.name == name))
        found.push_back(&node);
    for (const AccessibleNode& child : node.children)
        collect(child, role, name, found);
}

} // namespace

AccessibleNode accessibleTree(HWND window, Hidden hidden)
{
    QAccessibleInterface* object = QAccessible::queryAccessibleInterface(widgetOf(window));
    return object ? describe(*object, hidden) : AccessibleNode{};
}

std::vector<const AccessibleNode*> findNodes(const AccessibleNode& tree, const char* role, const char* name)
{
    std::vector<const AccessibleNode*> found;
    collect(tree, role, name, found);
    return found;
}

AccessibleEventLog::AccessibleEventLog()
{
    setAccessibleEventObserver([this](QAccessibleEvent& event) {
        QAccessibleInterface* object = event.accessibleInterface();
        m_events.push_back(AccessibleEventRecord{eventName(event.type()), object ? roleName(object->role()) : "",
                                                 object ? toAnsi(object->text(QAccessible::Name)) : ""});
    });
}

AccessibleEventLog::~AccessibleEventLog() { setAccessibleEventObserver(nullptr); }

} // namespace win32::test

// Buttons and menu items as assistive technology sees them.

#include "win32/accessibility.h"
#include "win32/accessible_interfaces.h"
#include "win32/painted_text.h"

#include "win32/text_codec.h"
#include "win32/user32.h"
#include "win32/window.h"

#include <QAbstractButton>
#include <QAccessibleWidget>
#include <QAction>
#include <QCheckBox>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>

namespace win32 {

namespace {

QString beforeTab(const QString& text) { return text.section(QLatin1Char('\t'), 0, 0); }
QString afterTab(const QString& text) { return text.section(QLatin1Char('\t'), 1); }

// A button that shows only a picture is named by the picture's text alternative; without
// one, when the menu of its window has an item that sends the same command, that item's
// text names the button too.
QString commandName(HWND button)
{
    const Window* window = findWindow(button);
    const HMENU menu = window ? GetMenu(topLevelOf(button)) : nullptr;
    char text[256] = "";
    if (!menu || GetMenuStringA(menu, static_cast<UINT>(window->id), text, sizeof text, MF_BYCOMMAND) <= 0)
        return QString();
    return plainName(beforeTab(fromAnsi(text)));
}

// A caption of signs alone, such as an arrow drawn with dashes, says nothing when read
// aloud. As the platform's programs keep the tip of a command in the string with the
// command's id, such a button is named by the string with its id, where there is one.
QString stringNamed(HWND button, const QString& caption)
{
    if (caption.isEmpty() || std::any_of(caption.begin(), caption.end(), [](QChar c) { return c.isLetterOrNumber(); }))
        return QString();
    const Window* window = findWindow(button);
    char text[256] = "";
    if (!window || window->id <= 0 || LoadStringA(window->instance, static_cast<UINT>(window->id), text, sizeof text) <= 0)
        return QString();
    return fromAnsi(text);
}

// The layer's buttons check themselves only as the platform's rules say, so Qt sees radio
// buttons without auto-exclusivity and would call them check boxes; here each kind of
// "button" has its own role.
class ButtonInterface : public QAccessibleWidget {
public:
    explicit ButtonInterface(QAbstractButton* button) : QAccessibleWidget(button, QAccessible::Button) {}

    QAccessible::Role role() const override
    {
        if (qobject_cast<QRadioButton*>(button()))
            return QAccessible::RadioButton;
        if (qobject_cast<QCheckBox*>(button()))
            return QAccessible::CheckBox;
        return QAccessible::Button;
    }

    QString text(QAccessible::Text kind) const override
    {
        if (kind != QAccessible::Name)
            return QAccessibleWidget::text(kind);
        const QString name = plainName(button()->text());
        if (const QString named = stringNamed(windowForWidget(button()), name); !named.isEmpty())
            return named;
        if (!name.isEmpty())
            return name;
        return button()->accessibleName().isEmpty() ? commandName(windowForWidget(button())) : button()->accessibleName();
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.pressed = button()->isDown();
        if (button()->isCheckable()) {
            state.checkable = true;
            state.checked = button()->isChecked();
        }
        if (const auto* push = qobject_cast<QPushButton*>(button()))
            state.defaultButton = push->isDefault();
        return state;
    }

    // A radio button is labelled by the heading of the area it is in, the question its group
    // answers, which a screen reader reads when the focus enters the group. Qt has no relation
    // that tells a screen reader which buttons are of one group, so the label goes while the
    // focus moves within the group, where it would be read again on every arrow key.
    QList<std::pair<QAccessibleInterface*, QAccessible::Relation>> relations(QAccessible::Relation match) const override
    {
        auto found = QAccessibleWidget::relations(match);
        if (!qobject_cast<QRadioButton*>(button()) || !(match & QAccessible::Label))
            return found;
        const QWidget* before = focusBefore(button());
        if (qobject_cast<const QRadioButton*>(before) && before->parentWidget() == button()->parentWidget())
            return found;
        if (QAccessibleInterface* heading = paintedText(button()->parentWidget(), 0))
            found.append({heading, QAccessible::Label});
        return found;
    }

    QStringList actionNames() const override
    {
        return QStringList{button()->isCheckable() ? toggleAction() : pressAction()} + QAccessibleWidget::actionNames();
    }

    void doAction(const QString& action) override
    {
        // A click, as the mouse gives it: the platform's rules check the button.
        if (action == pressAction() || action == toggleAction())
            button()->click();
        else
            QAccessibleWidget::doAction(action);
    }

private:
    QAbstractButton* button() const { return static_cast<QAbstractButton*>(widget()); }
};

// Screen readers speak a progress bar's every step unasked and have no command to read it
// on request; a status bar they read when asked and never unasked. So the bar is a status
// bar, named by its caption and by how far it has come and how much time is left; the
// milestones of the time left are announced by the bar itself.
class ProgressInterface : public QAccessibleWidget {
public:
    explicit ProgressInterface(QProgressBar* bar) : QAccessibleWidget(bar, QAccessible::StatusBar) {}

    QString text(QAccessible::Text kind) const override
    {
        if (kind != QAccessible::Name)
            return QAccessibleWidget::text(kind);
        const QString caption = widget()->accessibleName();
        const QString progress = widget()->accessibleDescription();
        return caption.isEmpty() || progress.isEmpty() ? caption + progress : caption + QStringLiteral(". ") + progress;
    }
};

// The menu bar of a window whose menu holds the action, directly or in a pop-up.
QMenuBar* menuBarOf(const QAction* action)
{
    for (QObject* owner = action->parent(); owner; owner = owner->parent())
        if (auto* bar = qobject_cast<QMenuBar*>(owner))
            return windowForWidget(bar->parentWidget()) ? bar : nullptr;
    return nullptr;
}

// Qt would read a menu item's whole text, "В&ыход\tAlt+X", as its name. The text after the
// tab is the shortcut that the accelerators give, and it is told as the item's shortcut.
class MenuItemInterface : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    explicit MenuItemInterface(QAction* action) : m_action(action) {}

    bool isValid() const override { return m_action && owner(); }
    QObject* object() const override { return m_action; }
    QWindow* window() const override { return owner() ? owner()->window()->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(owner()); }
    int childCount() const override { return m_action && m_action->menu() ? 1 : 0; }
    QAccessibleInterface* child(int index) const override
    {
        return index == 0 && childCount() == 1 ? QAccessible::queryAccessibleInterface(m_action->menu()) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        return childCount() == 1 && child && child->object() == m_action->menu() ? 0 : -1;
    }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* focusChild() const override { return nullptr; }

    QAccessible::Role role() const override
    {
        return m_action && m_action->isSeparator() ? QAccessible::Separator : QAccessible::MenuItem;
    }

    QString text(QAccessible::Text kind) const override
    {
        if (!m_action)
            return QString();
        if (kind == QAccessible::Name)
            return plainName(beforeTab(m_action->text()));
        if (kind == QAccessible::Accelerator)
            return afterTab(m_action->text());
        return QString();
    }
    void setText(QAccessible::Text, const QString&) override {}

    QRect rect() const override
    {
        QWidget* widget = owner();
        if (!widget)
            return QRect();
        QRect area;
        if (auto* bar = qobject_cast<QMenuBar*>(widget))
            area = bar->actionGeometry(m_action);
        else if (auto* menu = qobject_cast<QMenu*>(widget))
            area = menu->actionGeometry(m_action);
        return QRect(widget->mapToGlobal(area.topLeft()), area.size());
    }

    QAccessible::State state() const override
    {
        QAccessible::State state;
        QWidget* widget = owner();
        if (!m_action || !widget)
            return state;
        state.disabled = !m_action->isEnabled();
        state.focusable = true;
        state.invisible = !widget->isVisible();
        state.hasPopup = m_action->menu() != nullptr;
        state.checkable = m_action->isCheckable();
        state.checked = m_action->isChecked();
        const QAction* active = nullptr;
        if (auto* bar = qobject_cast<QMenuBar*>(widget))
            active = bar->activeAction();
        else if (auto* menu = qobject_cast<QMenu*>(widget))
            active = menu->activeAction();
        state.focused = state.selected = active == m_action;
        return state;
    }

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this) : nullptr;
    }

    QStringList actionNames() const override
    {
        if (!m_action || m_action->isSeparator() || !m_action->isEnabled())
            return {};
        return {m_action->menu() ? showMenuAction() : pressAction()};
    }

    void doAction(const QString& action) override
    {
        if (!actionNames().contains(action))
            return;
        if (!m_action->menu()) {
            m_action->trigger();
        } else if (auto* bar = qobject_cast<QMenuBar*>(owner())) {
            bar->setActiveAction(m_action);
        } else if (auto* menu = qobject_cast<QMenu*>(owner())) {
            menu->setActiveAction(m_action);
            m_action->menu()->popup(rect().topRight());
        }
    }

    // Qt joins the bindings with ";", and screen readers read them as "mnemonic;full path;
    // accelerator": the shortcut goes third, where it is spoken with the item.
    QStringList keyBindingsForAction(const QString& action) const override
    {
        const QString shortcut = text(QAccessible::Accelerator);
        return action == pressAction() && !shortcut.isEmpty() ? QStringList{QString(), QString(), shortcut}
                                                               : QStringList{};
    }

private:
    QWidget* owner() const { return m_action ? qobject_cast<QWidget*>(m_action->parent()) : nullptr; }

    QPointer<QAction> m_action;
};

} // namespace

QAccessibleInterface* buttonInterface(QAbstractButton* button) { return new ButtonInterface(button); }

QAccessibleInterface* progressInterface(QProgressBar* bar) { return new ProgressInterface(bar); }

QAccessibleInterface* menuItemInterface(QAction* action)
{
    return menuBarOf(action) ? new MenuItemInterface(action) : nullptr;
}

} // namespace win32

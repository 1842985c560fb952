// Input for tests, sent as Qt events to the widget a keyboard or a mouse would reach, so
// that it takes the same path as a user's.

#include "win32/focus.h"
#include "win32/keyboard_input.h"
#include "win32/message_box.h"
#include "win32/test_support.h"
#include "win32/text_codec.h"
#include "win32/user32.h"
#include "win32/window.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QWindow>

// Qt's test library hands input to these two entry points of QtGui, which deliver it as
// the window system's events: modality, shortcuts and focus policies apply as for a user.
QT_BEGIN_NAMESPACE
Q_GUI_EXPORT void qt_handleMouseEvent(QWindow* window, const QPointF& local, const QPointF& global,
                                      Qt::MouseButtons state, Qt::MouseButton button, QEvent::Type type,
                                      Qt::KeyboardModifiers mods, int timestamp);
Q_GUI_EXPORT void qt_handleKeyEvent(QWindow* window, QEvent::Type type, int key, Qt::KeyboardModifiers mods,
                                    const QString& text, bool autorep, ushort count);
QT_END_NAMESPACE

namespace win32::test {

namespace {

// Keys go where the window system sends them: to an open menu, else to the focus widget
// of the active window, else to that window.
QWidget* keyboardTarget()
{
    if (QWidget* popup = QApplication::activePopupWidget())
        return popup;
    QWidget* focus = focusWidgetOf(GetFocus());
    if (focus && focus->isActiveWindow())
        return focus;
    if (QWidget* qtFocus = QApplication::focusWidget())
        return qtFocus;
    if (QWidget* active = QApplication::activeWindow())
        return active;
    // Before the window system has activated any window, the keys wait for none.
    return focus;
}

Qt::KeyboardModifiers qtModifiers(unsigned modifiers)
{
    Qt::KeyboardModifiers result;
    if (modifiers & Shift)
        result |= Qt::ShiftModifier;
    if (modifiers & Control)
        result |= Qt::ControlModifier;
    if (modifiers & Alt)
        result |= Qt::AltModifier;
    return result;
}

void send(QEvent::Type type, int key, Qt::KeyboardModifiers modifiers, const QString& text)
{
    QWidget* target = keyboardTarget();
    QWindow* window = target ? target->window()->windowHandle() : nullptr;
    if (!window)
        return;
    qt_handleKeyEvent(window, type, key, modifiers, text, false, 1);
}

// Holding and letting go of modifier keys, as a keyboard reports them around a key.
void pressModifiers(unsigned modifiers, bool press)
{
    const std::pair<unsigned, int> keys[] = {{Shift, Qt::Key_Shift}, {Control, Qt::Key_Control}, {Alt, Qt::Key_Alt}};
    unsigned held = press ? 0 : modifiers;
    for (const auto& [bit, key] : keys) {
        if (!(modifiers & bit))
            continue;
        held = press ? held | bit : held & ~bit;
        send(press ? QEvent::KeyPress : QEvent::KeyRelease, key, qtModifiers(held), QString());
    }
}

// A key with the text a keyboard with the Russian layout gives for it.
std::pair<int, QString> keyAndText(int virtualKey, unsigned modifiers)
{
    const QChar russian = russianLetterOnKey(virtualKey);
    if (modifiers & Control) {
        if (virtualKey >= 'A' && virtualKey <= 'Z')
            return {virtualKey, QString(QChar(virtualKey - 'A' + 1))};
        return {qtKeyForVirtualKey(virtualKey).value_or(Qt::Key_unknown), QString()};
    }
    if (!russian.isNull())
        return {russian.unicode(), QString((modifiers & Shift) ? russian : russian.toLower())};
    const Qt::Key key = qtKeyForVirtualKey(virtualKey).value_or(Qt::Key_unknown);
    QString text;
    if ((virtualKey >= '0' && virtualKey <= '9') || virtualKey == VK_SPACE)
        text = QChar(virtualKey);
    else if (virtualKey == VK_RETURN)
        text = QStringLiteral("\r");
    else if (virtualKey == VK_ESCAPE)
        text = QChar(0x1B);
    else if (virtualKey == VK_TAB)
        text = QStringLiteral("\t");
    else if (virtualKey == VK_BACK)
        text = QChar(0x08);
    else if (virtualKey == VK_DELETE)
        text = QChar(0x7F); // as the X keyboard gives it
    const bool backTab = virtualKey == VK_TAB && (modifiers & Shift);
    return {backTab ? Qt::Key_Backtab : key, text};
}

std::pair<int, unsigned> keyForCharacter(QChar character)
{
    const QChar capital = character.toUpper();
    const unsigned shift = character.isUpper() ? Shift : NoModifier;
    if (capital >= QLatin1Char('A') && capital <= QLatin1Char('Z'))
        return {capital.unicode(), shift};
    if (character == QLatin1Char('\n') || character == QLatin1Char('\r'))
        return {Qt::Key_Return, NoModifier};
    if (character == QLatin1Char('\t'))
        return {Qt::Key_Tab, NoModifier};
    return {capital.unicode(), shift};
}

QAction* findMenuAction(const QList<QAction*>& actions, UINT id)
{
    for (QAction* action : actions) {
        if (action->menu()) {
            if (QAction* inner = findMenuAction(action->menu()->actions(), id))
                return inner;
        } else if (!action->isSeparator() && action->data().isValid() && action->data().toUInt() == id) {
            return action;
        }
    }
    return nullptr;
}

int g_mouseTime = 0;

void sendMouse(QWindow* window, QPointF local, QEvent::Type type, Qt::MouseButton button = Qt::LeftButton)
{
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button);
    qt_handleMouseEvent(window, local, window->mapToGlobal(local.toPoint()), held, button, type, Qt::NoModifier,
                        ++g_mouseTime);
}

// A window manager that focuses on click: the window clicked becomes active, unless it
// takes no focus. Like the usual ones, it does not mind a modal window of the program.
void activateOnClick(QWidget* topLevel)
{
    if (topLevel->windowHandle() && !(topLevel->windowHandle()->flags() & Qt::WindowDoesNotAcceptFocus) &&
        !topLevel->isActiveWindow())
        topLevel->activateWindow();
}

void clickWith(QWidget* widget, QPoint position, Qt::MouseButton button)
{
    QWidget* topLevel = widget ? widget->window() : nullptr;
    QWindow* window = topLevel ? topLevel->windowHandle() : nullptr;
    if (!window || !widget->isVisible())
        return;
    const QPointF local = widget->mapTo(topLevel, position);
    activateOnClick(topLevel);
    sendMouse(window, local, QEvent::MouseButtonPress, button);
    sendMouse(window, local, QEvent::MouseButtonRelease, button);
}

} // namespace

void pressKey(int virtualKey, unsigned modifiers)
{
    const auto [key, text] = keyAndText(virtualKey, modifiers);
    pressModifiers(modifiers, true);
    send(QEvent::KeyPress, key, qtModifiers(modifiers), text);
    send(QEvent::KeyRelease, key, qtModifiers(modifiers), text);
    pressModifiers(modifiers, false);
}

void typeText(const char* text)
{
    for (const QChar character : fromAnsi(text)) {
        const auto [key, modifiers] = keyForCharacter(character);
        const QString typed = character == QLatin1Char('\n') ? QStringLiteral("\r") : QString(character);
        pressModifiers(modifiers, true);
        send(QEvent::KeyPress, key, qtModifiers(modifiers), typed);
        send(QEvent::KeyRelease, key, qtModifiers(modifiers), typed);
        pressModifiers(modifiers, false);
    }
}

void pasteText(const char* text)
{
    QGuiApplication::clipboard()->setText(fromAnsi(text));
    pressKey('V', Control);
}

void clickAt(QWidget* widget, QPoint position) { clickWith(widget, position, Qt::LeftButton); }

void click(HWND window)
{
    QWidget* widget = widgetOf(window);
    if (widget)
        clickAt(widget, widget->rect().center());
}

void rightClick(HWND window)
{
    QWidget* widget = widgetOf(window);
    if (widget)
        clickWith(widget, widget->rect().center(), Qt::RightButton);
}

bool clickMenuBarItem(HWND window, int index)
{
    const Window* found = findWindow(window);
    QMenuBar* bar = found ? found->menuBar.data() : nullptr;
    const QList<QAction*> actions = bar ? bar->actions() : QList<QAction*>{};
    if (index < 0 || index >= actions.size())
        return false;
    clickAt(bar, bar->actionGeometry(actions.at(index)).center());
    return true;
}

bool chooseMenuItem(HWND window, UINT id)
{
    const Window* found = findWindow(window);
    if (!found || !found->menuBar)
        return false;
    QAction* action = findMenuAction(found->menuBar->actions(), id);
    if (!action || !action->isEnabled())
        return false;
    action->trigger();
    return true;
}

int openMenuIndex(HWND window)
{
    const Window* found = findWindow(window);
    QWidget* popup = QApplication::activePopupWidget();
    if (!found || !found->menuBar || !popup)
        return -1;
    const QList<QAction*> actions = found->menuBar->actions();
    for (qsizetype i = 0; i < actions.size(); ++i)
        if (actions.at(i)->menu() == popup)
            return static_cast<int>(i);
    return -1;
}

int selectedMenuBarIndex(HWND window)
{
    const Window* found = findWindow(window);
    if (!found || !found->menuBar || !found->menuBar->activeAction())
        return -1;
    return static_cast<int>(found->menuBar->actions().indexOf(found->menuBar->activeAction()));
}

void closeMenus()
{
    while (QWidget* popup = QApplication::activePopupWidget())
        popup->close();
}

} // namespace win32::test

#include "win32/edit_menu.h"

#include "win32/appearance.h"
#include "win32/message_queue.h"
#include "win32/user32.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMenu>

namespace win32 {

namespace {

void addItem(QMenu* menu, HWND control, const QString& text, bool enabled, UINT message, WPARAM wParam = 0,
             LPARAM lParam = 0)
{
    QAction* action = menu->addAction(text);
    action->setEnabled(enabled);
    // The command reaches the control through the queue, after the menu has closed, so
    // that it changes the text as the keys do and tells the parent the same way.
    QObject::connect(action, &QAction::triggered, action, [control, message, wParam, lParam] {
        postToQueue(makeMessage(control, message, wParam, lParam));
    });
}

} // namespace

void openEditMenu(QWidget* field, HWND control, const QPoint& globalPosition, const EditMenuState& state)
{
    auto* menu = new QMenu(field);
    wearSystemLook(*menu, menuFont());
    // A menu is built for each right click, with the states of that moment.
    QObject::connect(menu, &QMenu::aboutToHide, menu, &QObject::deleteLater);
    const bool changeable = !state.readOnly;
    const bool canCopy = state.hasSelection && !state.password;
    const bool canPaste = changeable && !QGuiApplication::clipboard()->text().isEmpty();
    addItem(menu, control, QStringLiteral(u"Отменить"), changeable && state.canUndo, WM_UNDO);
    menu->addSeparator();
    addItem(menu, control, QStringLiteral(u"Вырезать"), changeable && canCopy, WM_CUT);
    addItem(menu, control, QStringLiteral(u"Копировать"), canCopy, WM_COPY);
    addItem(menu, control, QStringLiteral(u"Вставить"), canPaste, WM_PASTE);
    addItem(menu, control, QStringLiteral(u"Удалить"), changeable && state.hasSelection, WM_CLEAR);
    menu->addSeparator();
    addItem(menu, control, QStringLiteral(u"Выделить все"), !state.empty && !state.allSelected, EM_SETSEL, 0, -1);
    menu->popup(globalPosition);
}

} // namespace win32

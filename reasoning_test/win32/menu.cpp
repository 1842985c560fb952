#include "win32/menu.h"

#include "win32/appearance.h"
#include "win32/geometry.h"
#include "win32/handle_table.h"
#include "win32/keyboard_input.h"
#include "win32/message_queue.h"
#include "win32/metrics.h"
#include "win32/painting.h"
#include "win32/resources.h"
#include "win32/surfaces.h"
#include "win32/text_codec.h"
#include "win32/user32.h"
#include "win32/window.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QStyleOptionMenuItem>

#include <algorithm>
#include <string>
#include <vector>

namespace win32 {

namespace {

struct MenuEntry {
    std::string text; // empty with MF_SEPARATOR
    UINT id = 0;
    UINT flags = 0;
    HMENU popup = nullptr;
};

struct Menu {
    std::vector<MenuEntry> entries;
};

HandleTable<HMENU, Menu>& menus()
{
    static HandleTable<HMENU, Menu> table;
    return table;
}

Menu* findMenu(HMENU menu) { return menu ? menus().find(menu) : nullptr; }

HMENU buildFromResource(const MenuItem* items, std::size_t count)
{
    auto menu = std::make_unique<Menu>();
    for (std::size_t i = 0; i < count; ++i) {
        const MenuItem& item = items[i];
        MenuEntry entry;
        entry.text = ansiView(item.text);
        entry.id = item.id;
        entry.flags = item.flags;
        if (item.items) {
            entry.popup = buildFromResource(item.items, item.itemCount);
            entry.flags |= MF_POPUP;
        } else if (!item.text) {
            entry.flags |= MF_SEPARATOR;
        }
        menu->entries.push_back(std::move(entry));
    }
    return menus().add(std::move(menu));
}

// The entry with a command id, looked for in pop-ups too, as by MF_BYCOMMAND.
MenuEntry* findByCommand(HMENU handle, UINT id)
{
    Menu* menu = findMenu(handle);
    if (!menu)
        return nullptr;
    for (MenuEntry& entry : menu->entries) {
        if (entry.popup) {
            if (MenuEntry* inner = findByCommand(entry.popup, id))
                return inner;
        } else if (!(entry.flags & MF_SEPARATOR) && entry.id == id) {
            return &entry;
        }
    }
    return nullptr;
}

MenuEntry* findEntry(HMENU handle, UINT item, UINT flags)
{
    if (!(flags & MF_BYPOSITION))
        return findByCommand(handle, item);
    Menu* menu = findMenu(handle);
    return menu && item < menu->entries.size() ? &menu->entries[item] : nullptr;
}

bool contains(HMENU tree, HMENU wanted)
{
    if (tree == wanted)
        return true;
    const Menu* menu = findMenu(tree);
    if (!menu)
        return false;
    for (const MenuEntry& entry : menu->entries)
        if (entry.popup && contains(entry.popup, wanted))
            return true;
    return false;
}


// The platform's menu-bar loop goes on past either end of the bar into the window's system
// menu, which this layer does not have; Qt's bar wraps round to the other end instead. An
// arrow at an end leaves the selection where it is, the nearest to the platform.
class BarEnds : public QObject {
protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key != Qt::Key_Right && key != Qt::Key_Left)
            return false;
        auto* bar = qobject_cast<QMenuBar*>(watched);
        if (auto* popup = qobject_cast<QMenu*>(watched)) {
            // → on an item with a pop-up of its own opens it; ← in such a pop-up closes it.
            if (key == Qt::Key_Right && popup->activeAction() && popup->activeAction()->menu())
                return false;
            bar = qobject_cast<QMenuBar*>(popup->parent());
        }
        return bar && atEnd(*bar, key == Qt::Key_Right);
    }

private:
    static bool atEnd(const QMenuBar& bar, bool last)
    {
        QList<QAction*> items;
        for (QAction* action : bar.actions())
            if (!action->isSeparator() && action->isVisible() && action->isEnabled())
                items.push_back(action);
        return !items.isEmpty() && bar.activeAction() == (last ? items.back() : items.front());
    }
};

BarEnds& barEnds()
{
    static BarEnds filter;
    return filter;
}

// Fusion draws a selected menu-bar item highlighted only while its pop-up is open; the
// platform highlights it as soon as it is selected, from the keyboard too.
class SystemMenuBar : public QMenuBar {
public:
    using QMenuBar::QMenuBar;

protected:
    void initStyleOption(QStyleOptionMenuItem* option, const QAction* action) const override
    {
        QMenuBar::initStyleOption(option, action);
        if (option->state & QStyle::State_Selected)
            option->state |= QStyle::State_Sunken;
    }
};

void addEntries(QWidget* target, HWND window, HMENU handle)
{
    const Menu* menu = findMenu(handle);
    if (!menu)
        return;
    for (const MenuEntry& entry : menu->entries) {
        if (entry.flags & MF_SEPARATOR) {
            auto* separator = new QAction(target);
            separator->setSeparator(true);
            target->addAction(separator);
            continue;
        }
        auto* action = new QAction(fromAnsi(entry.text), target);
        action->setEnabled(!(entry.flags & (MF_GRAYED | MF_DISABLED)));
        if (entry.flags & MF_CHECKED) {
            action->setCheckable(true);
            action->setChecked(true);
        }
        if (entry.popup) {
            auto* popup = new QMenu(target);
            popup->installEventFilter(&barEnds());
            wearSystemLook(*popup, menuFont());
            addEntries(popup, window, entry.popup);
            action->setMenu(popup);
        } else {
            const UINT id = entry.id;
            action->setData(id);
            QObject::connect(action, &QAction::triggered, action, [window, id] {
                // The command arrives through the queue, after the menu has closed.
                postToQueue(makeMessage(window, WM_COMMAND, MAKEWPARAM(static_cast<WORD>(id), 0), 0));
            });
        }
        target->addAction(action);
    }
}

void rebuildMenuBar(Window& window)
{
    QMenuBar* bar = window.menuBar;
    if (!bar)
        return;
    const QList<QAction*> old = bar->actions();
    bar->clear();
    for (QAction* action : old) {
        delete action->menu();
        delete action;
    }
    addEntries(bar, window.handle, window.menu);
}

void refreshMenuBars(HMENU changed)
{
    for (HWND handle : topLevelWindowHandles())
        if (Window* window = findWindow(handle); window && window->menuBar && contains(window->menu, changed))
            rebuildMenuBar(*window);
}

void destroyTree(HMENU handle)
{
    std::unique_ptr<Menu> menu = menus().take(handle);
    if (!menu)
        return;
    for (const MenuEntry& entry : menu->entries)
        if (entry.popup)
            destroyTree(entry.popup);
}

// Selects the bar's first pop-up without opening it. Qt's menu bar has no call for this;
// it comes to this state when Esc closes a pop-up that it opened, so it is led there. The
// pop-up goes through it off screen: shown to the window system, it would hold the keyboard
// for that moment, and a key pressed then, as the ↓ that follows F10, would go to it as it
// closed and be lost.
void selectFirstPopup(QMenuBar* bar)
{
    const QList<QAction*> actions = bar->actions();
    const auto first = std::find_if(actions.begin(), actions.end(), [](QAction* action) { return action->menu(); });
    // An item lit only because the pointer rests on it is no selection: the bar is selected
    // once it takes the keys.
    if (menuTakingKeys() || first == actions.end())
        return;
    QMenu* popup = (*first)->menu();
    popup->setAttribute(Qt::WA_DontShowOnScreen);
    bar->setActiveAction(*first);
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QCoreApplication::sendEvent(popup, &escape);
    popup->setAttribute(Qt::WA_DontShowOnScreen, false);
}

// The keys pressed while the program was on its way into the menu are the menu's: on the
// platform the menu's loop reads them from the same queue. They go to it as Qt's key events
// while it is open; those left when it has closed go back to the queue, in their order.
void handQueuedKeysToMenu()
{
    const auto isKey = [](const MSG& msg) {
        return msg.message == WM_KEYDOWN || msg.message == WM_KEYUP || msg.message == WM_SYSKEYDOWN ||
               msg.message == WM_SYSKEYUP;
    };
    std::vector<QueuedMessage> keys;
    while (std::optional<QueuedMessage> queued = takeFromQueue(isKey))
        keys.push_back(std::move(*queued));
    for (const QueuedMessage& queued : keys) {
        QWidget* menu = menuTakingKeys();
        const std::optional<Qt::Key> key = qtKeyForVirtualKey(static_cast<int>(queued.msg.wParam));
        if (!menu) {
            postToQueue(queued.msg, queued.key);
            continue;
        }
        if (!key || !queued.key)
            continue;
        const bool release = queued.msg.message == WM_KEYUP || queued.msg.message == WM_SYSKEYUP;
        QKeyEvent event(release ? QEvent::KeyRelease : QEvent::KeyPress, *key, qtModifiersOf(queued.key->modifiers),
                        queued.key->text);
        QCoreApplication::sendEvent(menu, &event);
    }
}

// A pop-up opened from the keyboard shows its first item chosen, so that ↓ goes to the second.
void chooseFirstItem(QMenu* popup)
{
    for (QAction* action : popup->actions())
        if (!action->isSeparator() && action->isEnabled()) {
            popup->setActiveAction(action);
            return;
        }
}

} // namespace

void attachMenuBar(Window& window)
{
    if (!window.surface || window.isChild())
        return;
    if (!window.menuBar) {
        auto* bar = new SystemMenuBar(window.surface);
        bar->installEventFilter(&barEnds());
        bar->setNativeMenuBar(false);
        wearSystemLook(*bar, menuFont());
        window.menuBar = bar;
    }
    rebuildMenuBar(window);
}

void detachMenuBar(Window& window)
{
    delete window.menuBar.data();
}

bool openMenuFromKeyboard(HWND handle, char mnemonic)
{
    Window* window = findWindow(handle);
    const Menu* menu = window ? findMenu(window->menu) : nullptr;
    if (!menu || !window->menuBar)
        return false;
    if (!mnemonic) {
        selectFirstPopup(window->menuBar);
        handQueuedKeysToMenu();
        return true;
    }
    const QList<QAction*> actions = window->menuBar->actions();
    const QChar wanted = fromAnsi(std::string_view(&mnemonic, 1)).at(0).toUpper();
    for (qsizetype i = 0; i < actions.size() && i < static_cast<qsizetype>(menu->entries.size()); ++i) {
        const MenuEntry& entry = menu->entries[static_cast<std::size_t>(i)];
        if ((entry.flags & MF_SEPARATOR) || mnemonicOf(entry.text) != wanted)
            continue;
        if (entry.popup) {
            window->menuBar->setActiveAction(actions.at(i));
            chooseFirstItem(actions.at(i)->menu());
            handQueuedKeysToMenu();
        } else
            actions.at(i)->trigger();
        return true;
    }
    return false;
}

QWidget* menuTakingKeys()
{
    if (QWidget* popup = QApplication::activePopupWidget())
        return popup;
    return qobject_cast<QMenuBar*>(QApplication::focusWidget());
}

void resetMenus() { menus().clear(); }

} // namespace win32

HMENU WINAPI LoadMenuA(HINSTANCE instance, LPCSTR menuName)
{
    const win32::MenuResource* resource = win32::findMenuResource(instance, menuName);
    return resource ? win32::buildFromResource(resource->bar.data(), resource->bar.size()) : nullptr;
}

HMENU WINAPI GetMenu(HWND window)
{
    const win32::Window* found = win32::findWindow(window);
    return found && !found->isChild() ? found->menu : nullptr;
}

BOOL WINAPI SetMenu(HWND handle, HMENU menu)
{
    win32::Window* window = win32::findWindow(handle);
    if (!window || window->isChild())
        return FALSE;
    window->menu = menu;
    if (menu)
        win32::attachMenuBar(*window);
    else
        win32::detachMenuBar(*window);
    // The outer rectangle stays; the client area gives the menu bar its room.
    win32::applyGeometry(*window);
    if (window->client)
        window->client->resizeImage(QSize(win32::clientWidth(*window), win32::clientHeight(*window)),
                                    win32::classBackgroundColor(*window));
    InvalidateRect(handle, nullptr, TRUE);
    return TRUE;
}

HMENU WINAPI GetSubMenu(HMENU menu, int position)
{
    const win32::Menu* found = win32::findMenu(menu);
    if (!found || position < 0 || position >= static_cast<int>(found->entries.size()))
        return nullptr;
    return found->entries[static_cast<std::size_t>(position)].popup;
}

int WINAPI GetMenuItemCount(HMENU menu)
{
    const win32::Menu* found = win32::findMenu(menu);
    return found ? static_cast<int>(found->entries.size()) : -1;
}

UINT WINAPI GetMenuItemID(HMENU menu, int position)
{
    const win32::Menu* found = win32::findMenu(menu);
    if (!found || position < 0 || position >= static_cast<int>(found->entries.size()))
        return static_cast<UINT>(-1);
    const win32::MenuEntry& entry = found->entries[static_cast<std::size_t>(position)];
    return entry.popup ? static_cast<UINT>(-1) : entry.id;
}

int WINAPI GetMenuStringA(HMENU menu, UINT item, LPSTR buffer, int bufferSize, UINT flags)
{
    const win32::MenuEntry* entry = win32::findEntry(menu, item, flags);
    if (!entry)
        return 0;
    if (!buffer || bufferSize <= 0)
        return static_cast<int>(entry->text.size());
    return win32::copyToBuffer(entry->text, buffer, bufferSize);
}

BOOL WINAPI ModifyMenuA(HMENU menu, UINT position, UINT flags, UINT_PTR newId, LPCSTR newItem)
{
    win32::MenuEntry* entry = win32::findEntry(menu, position, flags);
    if (!entry)
        return FALSE;
    entry->flags = flags & ~(MF_BYPOSITION | MF_CHANGE | MF_INSERT | MF_APPEND | MF_DELETE | MF_REMOVE);
    if (flags & MF_POPUP) {
        entry->popup = reinterpret_cast<HMENU>(newId);
        entry->id = 0;
    } else {
        entry->popup = nullptr;
        entry->id = static_cast<UINT>(newId);
    }
    entry->text = (flags & MF_SEPARATOR) ? std::string() : std::string(win32::ansiView(newItem));
    win32::refreshMenuBars(menu);
    return TRUE;
}

BOOL WINAPI DestroyMenu(HMENU menu)
{
    if (!win32::findMenu(menu))
        return FALSE;
    win32::destroyTree(menu);
    return TRUE;
}

#pragma once

// Keyboard input: Qt's key events on the program's widgets become WM_KEYDOWN, WM_SYSKEYDOWN,
// WM_KEYUP and WM_SYSKEYUP in the queue, decoded once here, so that every key passes the
// program's loop (accelerators, dialog keys) before a control sees it. The keyboard
// state that GetKeyState reports is that of the message the loop took last. The same
// filter keeps all input from a top-level window that is disabled.

#include "win32/message_queue.h"
#include "win32/windows_types.h"

#include <Qt>

#include <optional>

namespace win32 {

void ensureInputFilter();

int virtualKeyForQtKey(int qtKey);
std::optional<Qt::Key> qtKeyForVirtualKey(int virtualKey);
// The key of the Russian layout on the key that carries this Latin letter ('A' gives "ф").
QChar russianLetterOnKey(int virtualKey);

void setCurrentKeyInput(const KeyInput& input, const MSG& msg);
// The text of the key message the loop took last, if it is this message.
std::optional<QString> textOfKeyMessage(const MSG& msg);
unsigned currentModifiers();
// Whether the key message the loop took last lets go of an Alt pressed alone.
bool currentKeyIsAltAlone();
Qt::KeyboardModifiers currentKeyModifiers();
Qt::KeyboardModifiers qtModifiersOf(unsigned modifiers);

// While one lives, key events reach Qt widgets without being queued again: the control
// is being handed a key that the program's loop already passed.
class ForwardedKeyScope {
public:
    ForwardedKeyScope();
    ~ForwardedKeyScope();
    ForwardedKeyScope(const ForwardedKeyScope&) = delete;
    ForwardedKeyScope& operator=(const ForwardedKeyScope&) = delete;
};

void resetKeyboard();

} // namespace win32

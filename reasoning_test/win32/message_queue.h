#pragma once

// The thread's message queue: posted and input messages in arrival order, the characters
// that TranslateMessage made (which come first), the quit flag, and the notifications
// decoded from Qt events that are sent as soon as the pump runs again.

#include "win32/windows_types.h"

#include <QString>

#include <functional>
#include <optional>

namespace win32 {

// What a keyboard message carried when it was made: the modifiers held (Modifier bits)
// and the text Qt gave for the key.
struct KeyInput {
    unsigned modifiers = 0;
    QString text;
    bool altAlone = false; // the release of an Alt that was pressed with no other key
};

struct QueuedMessage {
    MSG msg;
    std::optional<KeyInput> key;
};

void postToQueue(const MSG& msg, std::optional<KeyInput> key = std::nullopt);
void postTranslated(const MSG& msg);
std::optional<QueuedMessage> takeFromQueue(const std::function<bool(const MSG&)>& accepts);

void postQuit(int exitCode);
std::optional<int> quitRequested();
void clearQuit();

void sendLater(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
// Returns true when it sent something.
bool deliverPendingSends();

void removeMessagesFor(HWND window);
void resetQueue();

MSG makeMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

} // namespace win32

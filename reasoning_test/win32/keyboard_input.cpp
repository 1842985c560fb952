#include "win32/keyboard_input.h"

#include "win32/focus.h"
#include "win32/menu.h"
#include "win32/modifiers.h"
#include "win32/user32.h"
#include "win32/window.h"

#include <QApplication>
#include <QKeyEvent>

#include <array>
#include <utility>

namespace win32 {

namespace {

// The Russian layout over the keys of the Latin one: each Cyrillic capital and the
// virtual key of the key that carries it.
constexpr std::array<std::pair<char16_t, int>, 33> RussianKeys{{
    {u'Й', 'Q'},      {u'Ц', 'W'},      {u'У', 'E'},       {u'К', 'R'},        {u'Е', 'T'},      {u'Н', 'Y'},
    {u'Г', 'U'},      {u'Ш', 'I'},      {u'Щ', 'O'},       {u'З', 'P'},        {u'Х', VK_OEM_4}, {u'Ъ', VK_OEM_6},
    {u'Ф', 'A'},      {u'Ы', 'S'},      {u'В', 'D'},       {u'А', 'F'},        {u'П', 'G'},      {u'Р', 'H'},
    {u'О', 'J'},      {u'Л', 'K'},      {u'Д', 'L'},       {u'Ж', VK_OEM_1},   {u'Э', VK_OEM_7}, {u'Я', 'Z'},
    {u'Ч', 'X'},      {u'С', 'C'},      {u'М', 'V'},       {u'И', 'B'},        {u'Т', 'N'},      {u'Ь', 'M'},
    {u'Б', VK_OEM_COMMA}, {u'Ю', VK_OEM_PERIOD}, {u'Ё', VK_OEM_3},
}};

constexpr std::array<std::pair<int, int>, 40> NamedKeys{{
    {Qt::Key_Backspace, VK_BACK},   {Qt::Key_Tab, VK_TAB},         {Qt::Key_Backtab, VK_TAB},
    {Qt::Key_Return, VK_RETURN},    {Qt::Key_Enter, VK_RETURN},    {Qt::Key_Shift, VK_SHIFT},
    {Qt::Key_Control, VK_CONTROL},  {Qt::Key_Alt, VK_MENU},        {Qt::Key_Pause, VK_PAUSE},
    {Qt::Key_CapsLock, VK_CAPITAL}, {Qt::Key_Escape, VK_ESCAPE},   {Qt::Key_Space, VK_SPACE},
    {Qt::Key_PageUp, VK_PRIOR},     {Qt::Key_PageDown, VK_NEXT},   {Qt::Key_End, VK_END},
    {Qt::Key_Home, VK_HOME},        {Qt::Key_Left, VK_LEFT},       {Qt::Key_Up, VK_UP},
    {Qt::Key_Right, VK_RIGHT},      {Qt::Key_Down, VK_DOWN},       {Qt::Key_Insert, VK_INSERT},
    {Qt::Key_Delete, VK_DELETE},    {Qt::Key_F1, VK_F1},           {Qt::Key_F2, VK_F2},
    {Qt::Key_F3, VK_F3},            {Qt::Key_F4, VK_F4},           {Qt::Key_F5, VK_F5},
    {Qt::Key_F6, VK_F6},            {Qt::Key_F7, VK_F7},           {Qt::Key_F8, VK_F8},
    {Qt::Key_F9, VK_F9},            {Qt::Key_F10, VK_F10},         {Qt::Key_F11, VK_F11},
    {Qt::Key_F12, VK_F12},          {Qt::Key_Semicolon, VK_OEM_1}, {Qt::Key_Plus, VK_OEM_PLUS},
    {Qt::Key_Comma, VK_OEM_COMMA},  {Qt::Key_Minus, VK_OEM_MINUS}, {Qt::Key_Period, VK_OEM_PERIOD},
    {Qt::Key_Slash, VK_OEM_2},
}};

struct KeyboardState {
    KeyInput input;
    MSG message{};
    int forwarding = 0;
    int lastPressed = 0; // the virtual key of the last key press queued
};

KeyboardState g_keyboard;

unsigned modifierBits(Qt::KeyboardModifiers modifiers)
{
    unsigned bits = keys::NoModifier;
    if (modifiers & Qt::ShiftModifier)
        bits |= keys::Shift;
    if (modifiers & Qt::ControlModifier)
        bits |= keys::Control;
    if (modifiers & Qt::AltModifier)
        bits |= keys::Alt;
    return bits;
}

LPARAM keyParam(bool release, bool alt, bool repeat)
{
    LPARAM param = 1;
    if (alt)
        param |= LPARAM{1} << 29;
    if (release || repeat)
        param |= LPARAM{1} << 30;
    if (release)
        param |= LPARAM{1} << 31;
    return param;
}

// Posts the key message the platform would make for a Qt key event on a program widget.
void queueKey(HWND target, const QKeyEvent& event)
{
    const bool release = event.type() == QEvent::KeyRelease;
    const int virtualKey = virtualKeyForQtKey(event.key());
    const bool alt = (event.modifiers() & Qt::AltModifier) || virtualKey == VK_MENU;
    const bool system = alt || virtualKey == VK_F10;
    const UINT message = release ? (system ? WM_SYSKEYUP : WM_KEYUP) : (system ? WM_SYSKEYDOWN : WM_KEYDOWN);
    KeyInput input{modifierBits(event.modifiers()), release ? QString() : event.text()};
    input.altAlone = release && virtualKey == VK_MENU && g_keyboard.lastPressed == VK_MENU;
    if (!release)
        g_keyboard.lastPressed = virtualKey;
    if (event.key() == Qt::Key_Backtab)
        input.modifiers |= keys::Shift;
    postToQueue(makeMessage(target, message, static_cast<WPARAM>(virtualKey),
                            keyParam(release, alt, event.isAutoRepeat())),
                std::move(input));
}

bool isUserInput(QEvent::Type type)
{
    switch (type) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::ContextMenu:
        return true;
    default:
        return false;
    }
}

class InputFilter : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (g_keyboard.forwarding > 0 || !watched->isWidgetType())
            return false;
        const QEvent::Type type = event->type();
        const bool input = isUserInput(type);
        if (!input && type != QEvent::FocusIn)
            return false;
        // A disabled top-level window takes no input and no focus, in its menus neither.
        const HWND topLevel = topLevelForWidget(watched);
        if (topLevel && !IsWindowEnabled(topLevel)) {
            if (!input)
                return false;
            event->accept();
            return true;
        }
        const HWND window = windowForWidget(watched);
        if (!window)
            return false;
        if (type == QEvent::MouseButtonPress) {
            // The platform's edit and button controls take the focus on a button press,
            // whether or not the window system has activated their window yet.
            const QWidget* widget = focusWidgetOf(window);
            if (widget && (widget->focusPolicy() & Qt::ClickFocus) && GetFocus() != window)
                SetFocus(window);
            return false;
        }
        if (type != QEvent::KeyPress && type != QEvent::KeyRelease && type != QEvent::ShortcutOverride &&
            type != QEvent::FocusIn)
            return false;
        if (type == QEvent::FocusIn) {
            focusFromQt(window);
            return false;
        }
        if (type == QEvent::ShortcutOverride) {
            // Accepting the override keeps Qt's shortcuts from taking a key the program's
            // loop has to see first.
            event->accept();
            return true;
        }
        // A menu that is open or selected from the keyboard takes the keys in its own loop;
        // those it does not handle reach no window, and no accelerator runs.
        if (menuTakingKeys()) {
            event->accept();
            return true;
        }
        const HWND focus = GetFocus();
        const HWND target = focus && topLevelOf(focus) == topLevelOf(window) ? focus : window;
        queueKey(target, static_cast<const QKeyEvent&>(*event));
        return true;
    }
};

} // namespace

void ensureInputFilter()
{
    static InputFilter* filter = nullptr;
    if (!filter && qApp) {
        filter = new InputFilter;
        qApp->installEventFilter(filter);
    }
}

int virtualKeyForQtKey(int qtKey)
{
    if ((qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) || (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9))
        return qtKey;
    const char16_t capital = QChar(static_cast<char16_t>(qtKey)).toUpper().unicode();
    for (const auto& [letter, virtualKey] : RussianKeys)
        if (qtKey <= 0xFFFF && letter == capital)
            return virtualKey;
    for (const auto& [key, virtualKey] : NamedKeys)
        if (key == qtKey)
            return virtualKey;
    return 0;
}

std::optional<Qt::Key> qtKeyForVirtualKey(int virtualKey)
{
    if ((virtualKey >= 'A' && virtualKey <= 'Z') || (virtualKey >= '0' && virtualKey <= '9'))
        return static_cast<Qt::Key>(virtualKey);
    for (const auto& [key, named] : NamedKeys)
        if (named == virtualKey)
            return static_cast<Qt::Key>(key);
    return std::nullopt;
}

QChar russianLetterOnKey(int virtualKey)
{
    for (const auto& [letter, key] : RussianKeys)
        if (key == virtualKey)
            return QChar(letter);
    return QChar();
}

void setCurrentKeyInput(const KeyInput& input, const MSG& msg)
{
    g_keyboard.input = input;
    g_keyboard.message = msg;
}

std::optional<QString> textOfKeyMessage(const MSG& msg)
{
    const MSG& last = g_keyboard.message;
    if (last.hwnd == msg.hwnd && last.message == msg.message && last.wParam == msg.wParam && last.lParam == msg.lParam &&
        last.time == msg.time)
        return g_keyboard.input.text;
    return std::nullopt;
}

unsigned currentModifiers() { return g_keyboard.input.modifiers; }

bool currentKeyIsAltAlone() { return g_keyboard.input.altAlone; }

Qt::KeyboardModifiers qtModifiersOf(unsigned bits)
{
    Qt::KeyboardModifiers modifiers;
    if (bits & keys::Shift)
        modifiers |= Qt::ShiftModifier;
    if (bits & keys::Control)
        modifiers |= Qt::ControlModifier;
    if (bits & keys::Alt)
        modifiers |= Qt::AltModifier;
    return modifiers;
}

Qt::KeyboardModifiers currentKeyModifiers() { return qtModifiersOf(g_keyboard.input.modifiers); }

ForwardedKeyScope::ForwardedKeyScope() { ++g_keyboard.forwarding; }
ForwardedKeyScope::~ForwardedKeyScope() { --g_keyboard.forwarding; }

void resetKeyboard()
{
    const int forwarding = g_keyboard.forwarding;
    g_keyboard = KeyboardState{};
    g_keyboard.forwarding = forwarding;
}

} // namespace win32

short WINAPI GetKeyState(int virtualKey)
{
    const unsigned held = win32::currentModifiers();
    const bool down = (virtualKey == VK_SHIFT && (held & win32::keys::Shift)) ||
                      (virtualKey == VK_CONTROL && (held & win32::keys::Control)) ||
                      (virtualKey == VK_MENU && (held & win32::keys::Alt));
    return down ? static_cast<short>(0x8000) : 0;
}

// The Win32 layer where text crosses an edge: Windows-1251 to Unicode and back,
// lstrcmpiA, LoadStringA into buffers of every size, wsprintfA with the program's
// formats, DrawTextA with any text and flags, and text pasted into an answer field.
// Each is checked against rules written here, not against the layer's own helpers.
//
// Input: the first byte chooses the edge, the rest is its data.

#include "windows_1251.h"

#include "win32/resource_module.h"
#include "win32/test_support.h"
#include "win32/text_codec.h"
#include "win32/windows.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QString>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

namespace {

void check(bool condition, const char* what)
{
    if (condition)
        return;
    std::fprintf(stderr, "violated: %s\n", what);
    std::abort();
}

// The code units as they are: QString::fromUtf16 would take a leading byte order mark
// for one and drop it or swap the bytes.
QString unitsAsText(const std::u16string& units)
{
    return QString(reinterpret_cast<const QChar*>(units.data()), static_cast<qsizetype>(units.size()));
}

int sign(int value) { return (value > 0) - (value < 0); }

// The other case of a Windows-1251 byte, or the byte itself when it has none.
unsigned char otherCase(unsigned char byte)
{
    if ((byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z'))
        return byte ^ 0x20;
    if (byte >= 0xC0)
        return byte ^ 0x20;
    static constexpr unsigned char Pairs[][2] = {
        {0x80, 0x90}, {0x81, 0x83}, {0x8A, 0x9A}, {0x8C, 0x9C}, {0x8D, 0x9D}, {0x8E, 0x9E}, {0x8F, 0x9F},
        {0xA1, 0xA2}, {0xA3, 0xBC}, {0xA5, 0xB4}, {0xA8, 0xB8}, {0xAA, 0xBA}, {0xAF, 0xBF}, {0xB2, 0xB3},
        {0xBD, 0xBE},
    };
    for (const auto& pair : Pairs) {
        if (byte == pair[0])
            return pair[1];
        if (byte == pair[1])
            return pair[0];
    }
    return byte;
}

std::string folded(std::string text)
{
    for (char& c : text) {
        const auto byte = static_cast<unsigned char>(c);
        const unsigned char other = otherCase(byte);
        c = static_cast<char>(std::min(byte, other));
    }
    return text;
}

// The byte of a character in Windows-1251, or '?' when it has none.
char ansiByte(char32_t character)
{
    for (int byte = 0; byte < 256; ++byte)
        if (fuzz::windows1251(static_cast<unsigned char>(byte)) == character)
            return static_cast<char>(byte);
    return '?';
}

void conversionFromBytes(FuzzedDataProvider& input)
{
    const std::string bytes = input.ConsumeRemainingBytesAsString();
    const QString text = win32::fromAnsi(bytes);
    check(text.size() == static_cast<qsizetype>(bytes.size()), "one character per byte");
    for (std::size_t i = 0; i < bytes.size(); ++i)
        check(text.at(static_cast<qsizetype>(i)).unicode() == fuzz::windows1251(static_cast<unsigned char>(bytes[i])),
              "each byte becomes its character");
    const std::string back = win32::toAnsi(text);
    check(back == bytes, "bytes come back unchanged");
}

void conversionFromUnicode(FuzzedDataProvider& input)
{
    std::u16string units;
    while (input.remaining_bytes() >= 2)
        units += input.ConsumeIntegral<char16_t>();
    const QString text = unitsAsText(units);
    std::string expected;
    for (std::size_t i = 0; i < units.size(); ++i) {
        const char16_t unit = units[i];
        const bool pair = QChar::isHighSurrogate(unit) && i + 1 < units.size() && QChar::isLowSurrogate(units[i + 1]);
        if (pair) {
            ++i;
            expected += '?';
            continue;
        }
        expected += QChar::isSurrogate(unit) ? '?' : ansiByte(unit);
    }
    const std::string converted = win32::toAnsi(text);
    const auto [wrong, right] = std::mismatch(converted.begin(), converted.end(), expected.begin(), expected.end());
    if (wrong != converted.end() || right != expected.end())
        std::fprintf(stderr, "byte %td: 0x%02x, expected 0x%02x\n", wrong - converted.begin(),
                     wrong != converted.end() ? static_cast<unsigned char>(*wrong) : 0u,
                     right != expected.end() ? static_cast<unsigned char>(*right) : 0u);
    check(converted == expected, "one byte per character, '?' for a character without one");
}

void comparison(FuzzedDataProvider& input)
{
    const std::string first = input.ConsumeRandomLengthString(64);
    const std::string second = input.ConsumeRandomLengthString(64);
    std::string third = input.ConsumeRemainingBytesAsString();
    const std::string a(first.c_str());
    const std::string b(second.c_str());
    const std::string c(third.c_str());
    const int ab = sign(lstrcmpiA(a.c_str(), b.c_str()));
    check(ab == -sign(lstrcmpiA(b.c_str(), a.c_str())), "the order reverses with the arguments");
    check((ab == 0) == (folded(a) == folded(b)), "equal exactly when equal but for case");
    std::string swapped = a;
    for (std::size_t i = 0; i < swapped.size(); i += 2)
        swapped[i] = static_cast<char>(otherCase(static_cast<unsigned char>(swapped[i])));
    check(lstrcmpiA(a.c_str(), swapped.c_str()) == 0, "case does not count");
    const int bc = sign(lstrcmpiA(b.c_str(), c.c_str()));
    const int ac = sign(lstrcmpiA(a.c_str(), c.c_str()));
    if (ab <= 0 && bc <= 0)
        check(ac <= 0, "the order is transitive");
    if (ab >= 0 && bc >= 0)
        check(ac >= 0, "the order is transitive");
}

std::string g_stringText;
win32::StringResource g_strings[] = {{81, nullptr}};
const win32::ResourceModule g_module{.strings = g_strings};

void loadString(FuzzedDataProvider& input)
{
    g_stringText = input.ConsumeRemainingBytesAsString();
    g_strings[0].text = g_stringText.c_str();
    const std::string stored(g_stringText.c_str());
    const HINSTANCE instance = win32::instanceOf(g_module);
    for (int size = 0; size <= static_cast<int>(stored.size()) + 2; ++size) {
        // A buffer of exactly the size given, so that a write past it is caught.
        const auto buffer = std::make_unique<char[]>(static_cast<std::size_t>(std::max(size, 1)));
        char* const target = size > 0 ? buffer.get() : nullptr;
        const int copied = LoadStringA(instance, 81, target, size);
        if (size == 0) {
            check(copied == 0, "nothing is copied into no buffer");
            continue;
        }
        const int fits = std::min(static_cast<int>(stored.size()), size - 1);
        check(copied == fits, "as much as fits, one place left for the zero");
        check(std::string(target, static_cast<std::size_t>(copied)) == stored.substr(0, static_cast<std::size_t>(fits)),
              "the start of the string");
        check(target[copied] == '\0', "zero-terminated");
    }
    char missing[4] = "abc";
    check(LoadStringA(instance, 82, missing, 4) == 0 && missing[0] == '\0', "a missing string is empty");
}

void format(FuzzedDataProvider& input)
{
    constexpr std::size_t Limit = 1024;
    const int n = input.ConsumeIntegral<int>();
    const int m = input.ConsumeIntegral<int>();
    const int k = input.ConsumeIntegral<int>();
    const std::string text(input.ConsumeRemainingBytesAsString().c_str());
    // One more than the limit, on the heap, so that a write past the terminator is caught.
    const auto buffer = std::make_unique<char[]>(Limit + 1);
    auto expect = [&](int written, const std::string& expected) {
        const std::string cut = expected.substr(0, Limit);
        check(written == static_cast<int>(cut.size()), "the count of characters written");
        check(std::string(buffer.get()) == cut, "the text, cut at the limit");
    };
    expect(wsprintfA(buffer.get(), "%d", n), std::to_string(n));
    expect(wsprintfA(buffer.get(), "Task%d", n), "Task" + std::to_string(n));
    expect(wsprintfA(buffer.get(), "IQ: %d / %d (%d)", n, m, k),
           "IQ: " + std::to_string(n) + " / " + std::to_string(m) + " (" + std::to_string(k) + ")");
    expect(wsprintfA(buffer.get(), "%s%d", text.c_str(), n), text + std::to_string(n));
}

HWND g_main = nullptr;
HWND g_answer = nullptr;

void drawText(FuzzedDataProvider& input)
{
    const UINT flags = input.ConsumeIntegral<UINT>();
    RECT rect{input.ConsumeIntegralInRange(-2000, 2000), input.ConsumeIntegralInRange(-2000, 2000), 0, 0};
    rect.right = rect.left + input.ConsumeIntegralInRange(-100, 2000);
    rect.bottom = rect.top + input.ConsumeIntegralInRange(-100, 2000);
    const bool counted = input.ConsumeBool();
    const std::string text = input.ConsumeRemainingBytesAsString();
    const RECT given = rect;
    HDC dc = GetDC(g_main);
    const int height = DrawTextA(dc, text.c_str(), counted ? static_cast<int>(text.size()) : -1, &rect, flags);
    ReleaseDC(g_main, dc);
    check(height >= 0, "a height is never negative");
    if (flags & DT_CALCRECT) {
        check(rect.left == given.left && rect.top == given.top, "the measured rectangle keeps its corner");
        check(rect.bottom - rect.top == height, "the measured height is the height returned");
    } else {
        check(std::memcmp(&rect, &given, sizeof rect) == 0, "drawing leaves the rectangle alone");
    }
    win32::test::paintLog().clear();
}

// Whatever is pasted, the field shows exactly the text that the program reads from it.
void paste(FuzzedDataProvider& input)
{
    std::u16string units;
    while (input.remaining_bytes() >= 2)
        units += input.ConsumeIntegral<char16_t>();
    SetWindowTextA(g_answer, "");
    QGuiApplication::clipboard()->setText(unitsAsText(units));
    SendMessageA(g_answer, WM_PASTE, 0, 0);
    char read[100];
    const int length = GetWindowTextA(g_answer, read, sizeof read);
    const QString shown = static_cast<QLineEdit*>(win32::test::widgetOf(g_answer))->text();
    check(win32::fromAnsi(std::string(read, static_cast<std::size_t>(length))) == shown,
          "the field shows what the program reads");
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // The session lives as long as the process: one application, one main window.
    static win32::test::TestSession session;
    WNDCLASSA windowClass{};
    windowClass.lpfnWndProc = DefWindowProcA;
    windowClass.lpszClassName = "FuzzMain";
    RegisterClassA(&windowClass);
    g_main = CreateWindowExA(0, "FuzzMain", "Fuzz", WS_OVERLAPPED | WS_CAPTION | WS_VISIBLE, 0, 0, 300, 460, nullptr,
                             nullptr, nullptr, nullptr);
    g_answer = CreateWindowExA(0, "edit", "", WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP | ES_UPPERCASE, 60, 220, 180,
                               20, g_main, reinterpret_cast<HMENU>(273), nullptr, nullptr);
    check(g_main && g_answer, "the windows exist");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzedDataProvider input(data, size);
    switch (input.ConsumeIntegralInRange(0, 6)) {
    case 0: conversionFromBytes(input); break;
    case 1: conversionFromUnicode(input); break;
    case 2: comparison(input); break;
    case 3: loadString(input); break;
    case 4: format(input); break;
    case 5: drawText(input); break;
    default: paste(input); break;
    }
    return 0;
}

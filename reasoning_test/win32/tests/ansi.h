#pragma once

// Windows-1251 text for the layer's tests, written as UTF-8 in the source.
//
// The program compiles its narrow literals to Windows-1251 with GCC's execution
// character set, but the layer and its tests also build with compilers that have no
// such option. u8"Отмена"_ansi is converted while compiling, whatever the compiler, and
// a character that Windows-1251 cannot hold stops the build.

#include <cstddef>

namespace win32::test {

// The Windows-1251 byte of one code point, for the characters the tests use.
consteval char ansiByte(char32_t c)
{
    if (c < 0x80)
        return static_cast<char>(c);
    if (c >= 0x410 && c <= 0x44F)
        return static_cast<char>(0xC0 + (c - 0x410));
    switch (c) {
    case 0x401: return static_cast<char>(0xA8); // Ё
    case 0x451: return static_cast<char>(0xB8); // ё
    case 0xAB: return static_cast<char>(0xAB);  // «
    case 0xBB: return static_cast<char>(0xBB);  // »
    case 0x2116: return static_cast<char>(0xB9); // №
    case 0x2013: return static_cast<char>(0x96); // –
    case 0x2014: return static_cast<char>(0x97); // —
    case 0x20AC: return static_cast<char>(0x88); // €
    }
    throw "a character without a Windows-1251 form";
}

template <std::size_t N>
struct AnsiText {
    char text[N] = {};

    consteval AnsiText(const char8_t (&utf8)[N])
    {
        std::size_t out = 0;
        for (std::size_t in = 0; in + 1 < N;) {
            const auto lead = static_cast<unsigned char>(utf8[in]);
            const int length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
            char32_t c = length == 1 ? lead : lead & (0x7F >> length);
            for (int k = 1; k < length; ++k)
                c = (c << 6) | (static_cast<unsigned char>(utf8[in + k]) & 0x3F);
            text[out++] = ansiByte(c);
            in += length;
        }
    }
};

// A variable of its own for each text: clang 14 fails on a pointer into the template
// parameter object itself.
template <AnsiText S>
inline constexpr AnsiText ansiText = S;

template <AnsiText S>
constexpr const char* operator""_ansi()
{
    return ansiText<S>.text;
}

} // namespace win32::test

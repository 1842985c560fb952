#include "win32/kernel32.h"

#include "win32/text_codec.h"

#include <QString>

#include <cstdarg>
#include <cstdio>

namespace {

// Word order of the Russian alphabet puts "ё" right after "е"; every other character
// sorts by its code. Twice the code leaves room for that one insertion.
int sortKey(QChar character)
{
    constexpr char16_t smallIe = u'е';
    constexpr char16_t smallIo = u'ё';
    if (character.unicode() == smallIo)
        return smallIe * 2 + 1;
    return character.unicode() * 2;
}

int sign(int value) { return (value > 0) - (value < 0); }

int compareFolded(const QString& first, const QString& second)
{
    const qsizetype common = std::min(first.size(), second.size());
    for (qsizetype i = 0; i < common; ++i) {
        const int difference = sortKey(first.at(i).toLower()) - sortKey(second.at(i).toLower());
        if (difference != 0)
            return sign(difference);
    }
    return sign(static_cast<int>(first.size() - second.size()));
}

} // namespace

int WINAPI lstrcmpiA(LPCSTR first, LPCSTR second)
{
    return compareFolded(win32::fromAnsi(first), win32::fromAnsi(second));
}

LPSTR WINAPI lstrcpynA(LPSTR destination, LPCSTR source, int maxLength)
{
    if (!destination || maxLength <= 0)
        return destination;
    win32::copyToBuffer(win32::ansiView(source), destination, maxLength);
    return destination;
}

int wsprintfA(LPSTR buffer, LPCSTR format, ...)
{
    constexpr int Limit = 1024;
    if (!buffer || !format)
        return 0;
    std::va_list arguments;
    va_start(arguments, format);
    const int written = std::vsnprintf(buffer, Limit + 1, format, arguments);
    va_end(arguments);
    return written < 0 ? 0 : std::min(written, Limit);
}

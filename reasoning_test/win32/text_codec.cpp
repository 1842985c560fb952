#include "win32/text_codec.h"

#include <QHash>
#include <QStringDecoder>

#include <algorithm>
#include <array>
#include <cstring>

namespace win32 {

namespace {

// Windows-1251 has one character for each byte but one; the table is made once by Qt's
// decoder, and the way back is its inverse.
struct CodePage {
    std::array<QChar, 256> characters;
    QHash<char16_t, char> bytes;

    CodePage()
    {
        QStringDecoder decoder("windows-1251", QStringConverter::Flag::Stateless);
        for (int byte = 0; byte < 256; ++byte) {
            const char single = static_cast<char>(byte);
            const QString decoded = decoder.decode(QByteArrayView(&single, 1));
            const QChar character = decoded.size() == 1 ? decoded.at(0) : QChar(QChar::ReplacementCharacter);
            characters[static_cast<std::size_t>(byte)] = character;
            if (character != QChar(QChar::ReplacementCharacter))
                bytes.insert(character.unicode(), single);
        }
    }
};

const CodePage& codePage()
{
    static const CodePage table;
    return table;
}

} // namespace

QString fromAnsi(std::string_view text)
{
    const CodePage& table = codePage();
    QString result;
    result.reserve(static_cast<qsizetype>(text.size()));
    for (const char byte : text)
        result += table.characters[static_cast<unsigned char>(byte)];
    return result;
}

QString fromAnsi(const char* text) { return fromAnsi(ansiView(text)); }

std::string toAnsi(const QString& text)
{
    const CodePage& table = codePage();
    std::string result;
    result.reserve(static_cast<std::size_t>(text.size()));
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar character = text.at(i);
        // A character outside the basic plane is two halves in Qt and one "?" here.
        if (character.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate())
            ++i;
        result += table.bytes.value(character.unicode(), '?');
    }
    return result;
}

QString throughAnsi(const QString& text) { return fromAnsi(toAnsi(text)); }

bool hasAnsiForm(QChar character) { return codePage().bytes.contains(character.unicode()); }

QChar mnemonicOf(std::string_view text)
{
    const QString shown = fromAnsi(text);
    for (qsizetype i = 0; i + 1 < shown.size(); ++i) {
        if (shown.at(i) != QLatin1Char('&'))
            continue;
        if (shown.at(i + 1) != QLatin1Char('&'))
            return shown.at(i + 1).toUpper();
        ++i;
    }
    return QChar();
}

int copyToBuffer(std::string_view text, char* buffer, int bufferSize)
{
    if (!buffer || bufferSize <= 0)
        return 0;
    const int count = std::min(static_cast<int>(text.size()), bufferSize - 1);
    std::memcpy(buffer, text.data(), static_cast<std::size_t>(count));
    buffer[count] = '\0';
    return count;
}

} // namespace win32

#pragma once

// The one place where Windows-1251 text meets Qt's Unicode strings.

#include <QString>

#include <string>
#include <string_view>

namespace win32 {

QString fromAnsi(std::string_view text);
QString fromAnsi(const char* text);

// Characters without a Windows-1251 form become "?".
std::string toAnsi(const QString& text);

// The text as it comes back from Windows-1251: what a program that reads it will see.
QString throughAnsi(const QString& text);

bool hasAnsiForm(QChar character);

// Copies text into a caller's buffer of bufferSize characters, cut to bufferSize - 1 and
// zero-terminated; returns the number of characters copied.
int copyToBuffer(std::string_view text, char* buffer, int bufferSize);

// The letter after the "&" that marks a mnemonic, in capitals ("&&" is a plain "&"); none if
// the text has no mnemonic.
QChar mnemonicOf(std::string_view text);

// A zero-terminated ANSI string, or the empty string for nullptr.
inline std::string_view ansiView(const char* text) { return text ? std::string_view(text) : std::string_view(); }

} // namespace win32

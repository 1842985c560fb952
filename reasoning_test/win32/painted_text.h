#pragma once

// The text that the last complete paint of a window's client area drew, each piece an
// accessible static text of that client area, in drawing order; and whether that paint
// drew pictures and nothing else.

#include <QStringList>

class QAccessibleInterface;
class QWidget;

namespace win32 {

int paintedTextCount(const QWidget* client);
QAccessibleInterface* paintedText(const QWidget* client, int index);
// The index of one of the client area's painted texts, or -1.
int indexOfPaintedText(const QWidget* client, const QAccessibleInterface* text);
bool paintedOnlyPictures(const QWidget* client);
// The texts that say what the window shows: all but the captions drawn above its bars.
QStringList readableTexts(const QWidget* client);
// The text alternatives of the pictures the last complete paint drew.
QStringList pictureDescriptions(const QWidget* client);

} // namespace win32

#pragma once

#include <QString>

// Writes the icon file's 32 x 32 image as the PNG files of a desktop icon theme,
// SIZExSIZE.png for every size of themeIconSizes, into folder. The pixels are
// scaled as pixel art: each is repeated or dropped whole, never blended.
// Returns an empty string on success, otherwise what went wrong.
QString writeThemeIcons(const QString &iconFile, const QString &folder);

inline constexpr int themeIconSizes[] = {16, 32, 48, 64, 128, 256};

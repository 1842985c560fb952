#pragma once

#include "forms/font.h"

#include <QFont>

#include <thread>

namespace forms {

// Who lays out text: Qt, which puts a font's line gap between lines, or the layer, which
// leaves it out as the platform does.
enum class TextLayout { ByQt, WithoutLineGap };

// The Qt font for a form's font. Faces that the forms ask for but a Linux desktop does
// not have are asked for by the name of their nearest free counterpart.
QFont toQFont(const StdFont& font, TextLayout layout);

// Starts fontconfig on a thread of its own, so that reading its configuration and font
// caches overlaps Qt's start instead of delaying the first paint.
std::jthread startFontconfig();

} // namespace forms

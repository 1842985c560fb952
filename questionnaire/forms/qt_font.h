#pragma once

#include "forms/font.h"

#include <QFont>

namespace forms {

QFont toQFont(const StdFont& font);

// Faces that the forms ask for but a Linux desktop does not have are replaced by
// their nearest free counterparts.
void installFontSubstitutes();

} // namespace forms

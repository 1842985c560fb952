#include "forms/qt_font.h"

namespace forms {

QFont toQFont(const StdFont& font)
{
    // Qt picks the writing system from the text itself, so the charset needs no mapping:
    // a substitute is chosen that covers Cyrillic.
    QFont result(QString::fromStdString(font.Name));
    result.setPointSizeF(font.Size);
    result.setWeight(QFont::Weight(font.Weight));
    result.setItalic(font.Italic);
    return result;
}

void installFontSubstitutes()
{
    // URW Bookman (fonts-urw-base35) has the same design and Cyrillic letters; its Demi
    // is the weight 600 that the forms ask for.
    QFont::insertSubstitution(QStringLiteral("Bookman Old Style"), QStringLiteral("URW Bookman"));
}

} // namespace forms

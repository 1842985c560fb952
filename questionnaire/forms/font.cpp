#include "forms/qt_font.h"

#include <fontconfig/fontconfig.h>

#include <string_view>

namespace forms {

namespace {

// URW Bookman (fonts-urw-base35) has the same design and Cyrillic letters as Bookman Old
// Style; its Demi is the weight 600 that the forms ask for. Qt is asked for it by name,
// not through a substitution: asking for a family that is not installed makes Qt search
// fontconfig's fallbacks for it before it tries the substitute. The package ships each
// face as a Type 1 file and as an OpenType file, which FreeType opens several times
// faster; fontconfig names the foundry of the OpenType files by their vendor code,
// "UKWN". Where that foundry is missing, Qt takes the family from any foundry.
QString qtFamily(const std::string& name)
{
    if (name == std::string_view("Bookman Old Style"))
        return QStringLiteral("URW Bookman [UKWN]");
    return QString::fromStdString(name);
}

} // namespace

QFont toQFont(const StdFont& font)
{
    // Qt picks the writing system from the text itself, so the charset needs no mapping:
    // a substitute is chosen that covers Cyrillic.
    QFont result(qtFamily(font.Name));
    result.setPointSizeF(font.Size);
    result.setWeight(QFont::Weight(font.Weight));
    result.setItalic(font.Italic);
    return result;
}

std::jthread startFontconfig()
{
    // FcInit may run on any thread, also while Qt calls it: the configuration built first
    // becomes the current one and the other is dropped, so Qt never waits for the thread.
    return std::jthread([] { FcInit(); });
}

} // namespace forms

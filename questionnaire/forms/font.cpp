#include "forms/qt_font.h"

#include <fontconfig/fontconfig.h>

#include <string_view>

namespace forms {

namespace {

// URW Bookman (fonts-urw-base35) has the same design and Cyrillic letters as Bookman Old
// Style; its Demi is the weight 600 that the forms ask for. Qt is asked for it by name,
// not through a substitution: asking for a family that is not installed makes Qt search
// fontconfig's fallbacks for it before it tries the substitute.
//
// The package ships each face twice, as a Type 1 file (foundry "urw") and as an OpenType
// file, which FreeType opens several times faster (fontconfig names its foundry by the
// file's vendor code, "UKWN"). The OpenType face has a line gap of a few pixels where the
// Type 1 face has none, so only text that the layer lays out without the gap is read
// from it; text that Qt lays out keeps the Type 1 face and its line spacing. Where the
// foundry asked for is missing, Qt takes the family from any foundry.
QString qtFamily(const std::string& name, TextLayout layout)
{
    if (name == std::string_view("Bookman Old Style"))
        return layout == TextLayout::WithoutLineGap ? QStringLiteral("URW Bookman [UKWN]")
                                                    : QStringLiteral("URW Bookman [urw]");
    return QString::fromStdString(name);
}

} // namespace

QFont toQFont(const StdFont& font, TextLayout layout)
{
    // Qt picks the writing system from the text itself, so the charset needs no mapping:
    // a substitute is chosen that covers Cyrillic.
    QFont result(qtFamily(font.Name, layout));
    result.setPointSizeF(font.Size);
    result.setWeight(QFont::Weight(font.Weight));
    result.setItalic(font.Italic);
    // Qt would fill what the form's font leaves open from the desktop's font.
    result.setResolveMask(QFont::AllPropertiesResolved);
    return result;
}

std::jthread startFontconfig()
{
    // FcInit may run on any thread, also while Qt calls it: the configuration built first
    // becomes the current one and the other is dropped, so Qt never waits for the thread.
    return std::jthread([] { FcInit(); });
}

} // namespace forms

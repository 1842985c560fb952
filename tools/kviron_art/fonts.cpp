#include "fonts.h"

#include <QFontInfo>

#include <stdexcept>

QFont requireFont(const QString &family, int pixelSize, QFont::Weight weight, bool italic)
{
    QFont font(family);
    font.setPixelSize(pixelSize);
    font.setWeight(weight);
    font.setItalic(italic);
    font.setStyleStrategy(QFont::PreferAntialias);
    // Qt names a family found in more than one foundry "Family [Foundry]".
    const QString used = QFontInfo(font).family();
    if (used.section(QStringLiteral(" ["), 0, 0) != family)
        throw std::runtime_error("font \"" + family.toStdString() + "\" is not installed (found \""
                                 + used.toStdString()
                                 + "\"); install the package fonts-urw-base35");
    return font;
}

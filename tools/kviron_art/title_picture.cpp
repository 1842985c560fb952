#include "fonts.h"
#include "pictures.h"

#include <QPainter>
#include <QPainterPath>

namespace {

QPainterPath wordOutline(const QString &text, const QFont &font)
{
    QPainterPath path;
    path.addText(0, 0, font, text);
    return path;
}

} // namespace

QImage drawTitlePicture()
{
    QImage image(320, 240, QImage::Format_RGB32);
    image.fill(QColor(0, 128, 128));

    QPainterPath test = wordOutline(QStringLiteral("ТЕСТ"), requireFont("C059", 84, QFont::Bold));
    QPainterPath name =
        wordOutline(QStringLiteral("Квирон"), requireFont("Z003", 76, QFont::Medium, true));

    // The two words are centred as one block; their ink, not their font boxes,
    // decides the spacing, so the descender of "р" does not push the block up.
    constexpr qreal gap = 14;
    const QRectF testBox = test.boundingRect();
    const QRectF nameBox = name.boundingRect();
    const qreal top = (image.height() - testBox.height() - gap - nameBox.height()) / 2;
    test.translate((image.width() - testBox.width()) / 2 - testBox.left(), top - testBox.top());
    name.translate((image.width() - nameBox.width()) / 2 - nameBox.left(),
                   top + testBox.height() + gap - nameBox.top());

    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(test, QColor(0, 0, 255));
    painter.fillPath(name, QColor(255, 128, 64));
    return image;
}

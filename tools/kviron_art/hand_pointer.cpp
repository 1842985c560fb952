#include "pictures.h"

#include <QPainter>
#include <QPainterPath>

#include <stdexcept>

namespace {

QPainterPath roundedBox(qreal x, qreal y, qreal w, qreal h, qreal radius)
{
    QPainterPath path;
    path.addRoundedRect(QRectF(x + 0.5, y + 0.5, w, h), radius, radius);
    return path;
}

} // namespace

QImage drawHandPointer()
{
    QImage image(32, 32, QImage::Format_ARGB32);
    image.fill(Qt::transparent);

    const QPainterPath index = roundedBox(9, 0, 5, 18, 2.5);
    const QPainterPath folded[] = {
        roundedBox(14, 8, 4, 10, 2),
        roundedBox(18, 9, 4, 10, 2),
        roundedBox(22, 11, 4, 9, 2),
    };
    const QPainterPath palm = roundedBox(6, 15, 20, 10, 3);
    QPainterPath thumb;
    thumb.addRoundedRect(QRectF(-3, -2.5, 10, 5), 2.5, 2.5);
    thumb = QTransform().translate(6.5, 17).rotate(40).map(thumb);

    QPainterPath glove = index.united(palm).united(thumb);
    for (const QPainterPath &finger : folded)
        glove = glove.united(finger);

    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, false);
    const QPen outline(Qt::black, 1);

    painter.setPen(outline);
    painter.setBrush(Qt::white);
    painter.drawPath(glove);

    // The folded fingers and the raised one are told apart by their own outlines
    // where they stand above the palm.
    painter.save();
    painter.setClipRect(QRect(0, 0, 32, 16));
    painter.setBrush(Qt::NoBrush);
    for (const QPainterPath &finger : folded)
        painter.drawPath(finger);
    painter.drawPath(index);
    painter.restore();

    // The cuff closes the glove at the wrist.
    painter.setBrush(QColor(0, 255, 255));
    painter.drawRect(QRect(7, 25, 19, 5));
    painter.setPen(QPen(QColor(0, 128, 128), 1));
    painter.drawLine(8, 28, 25, 28);
    return image;
}

QPoint handHotSpot(const QImage &hand)
{
    // The topmost opaque row belongs to the index finger; its middle pixel is the
    // point the user aims with.
    for (int y = 0; y < hand.height(); ++y) {
        int first = -1;
        int last = -1;
        for (int x = 0; x < hand.width(); ++x) {
            if (qAlpha(hand.pixel(x, y)) >= 128) {
                if (first < 0)
                    first = x;
                last = x;
            }
        }
        if (first >= 0)
            return QPoint((first + last) / 2, y);
    }
    throw std::logic_error("the hand pointer is empty");
}

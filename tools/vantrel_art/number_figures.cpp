#include "pictures.h"

#include "drawing.h"

#include <array>

namespace {

// A number, or the question mark where the number is missing.
void drawEntry(QPainter &painter, const QRectF &box, const QString &entry, int pixelSize)
{
    if (entry == QLatin1String("?"))
        drawQuestionMark(painter, box, pixelSize + 2);
    else
        drawCentredText(painter, box, entry, pixelSize);
}

QRectF boxAround(QPointF centre, qreal width, qreal height)
{
    return QRectF(centre - QPointF(width / 2, height / 2), QSizeF(width, height));
}

// Task 16: a triangle with a number in each corner and one in the middle.
struct NumberTriangle {
    QString top, left, right, middle;
};

void drawNumberTriangle(QPainter &painter, const QRectF &area, const NumberTriangle &t)
{
    const qreal cx = area.center().x();
    const qreal halfBase = area.width() / 2 - 2;
    const QPointF apex(cx, area.top() + 2);
    const qreal base = area.bottom() - 2;
    painter.setPen(QPen(ink::figure, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawPolygon(QPolygonF{apex, QPointF(cx - halfBase, base), QPointF(cx + halfBase, base)});

    // The corner numbers sit well inside their corners, clear of both sides.
    const qreal h = base - apex.y();
    drawEntry(painter, boxAround(QPointF(cx, apex.y() + 0.40 * h), 20, 16), t.top, 13);
    drawEntry(painter, boxAround(QPointF(cx - 0.40 * halfBase, base - 0.17 * h), 20, 16), t.left, 13);
    drawEntry(painter, boxAround(QPointF(cx + 0.40 * halfBase, base - 0.17 * h), 20, 16), t.right, 13);

    const QRectF middle = boxAround(QPointF(cx, apex.y() + 0.66 * h), 28, 19);
    drawEntry(painter, middle, t.middle, 15);
}

// Task 40: a circle cut into quarters with a digit in each.
void drawQuarteredCircle(QPainter &painter, QPointF centre, qreal radius,
                         const std::array<QString, 4> &digits)
{
    painter.setPen(QPen(ink::figure, 2));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(centre, radius, radius);
    painter.setPen(QPen(ink::figure, 2, Qt::SolidLine, Qt::FlatCap));
    painter.drawLine(centre - QPointF(radius, 0), centre + QPointF(radius, 0));
    painter.drawLine(centre - QPointF(0, radius), centre + QPointF(0, radius));
    // Each digit sits at the centre of the largest circle that fits in its quarter (0.41 of
    // the radius out from both lines) and is small enough to clear both lines and the rim.
    const qreal offset = radius * 0.41;
    const std::array<QPointF, 4> places{{{-offset, -offset}, {offset, -offset}, {-offset, offset}, {offset, offset}}};
    for (int i = 0; i < 4; ++i)
        drawEntry(painter, boxAround(centre + places[i], 20, 20), digits[i], 13);
}

} // namespace

QImage drawTask10()
{
    constexpr int size = 164;
    // Clockwise from the top; numbers in opposite sectors add up to 30.
    const std::array<QString, 8> sectors{"8", "17", "3", "24", "22", "13", "27", "?"};
    QImage image = blankPicture(size, size);
    QPainter painter(&image);
    preparePainter(painter);

    const QPointF centre(size / 2.0, size / 2.0);
    const qreal outer = size / 2.0 - 3;
    const qreal hub = 15;
    painter.setPen(QPen(ink::figure, 2));
    painter.drawEllipse(centre, outer, outer);
    painter.setBrush(QColor(204, 204, 204));
    painter.drawEllipse(centre, hub, hub);
    for (int i = 0; i < 8; ++i) {
        const qreal degrees = 22.5 + 45 * i;
        painter.drawLine(compassPoint(centre, hub, degrees), compassPoint(centre, outer, degrees));
    }
    for (int i = 0; i < 8; ++i)
        drawEntry(painter, boxAround(compassPoint(centre, 0.64 * outer, 45 * i), 30, 22), sectors[i], 17);
    return image;
}

QImage drawTask16()
{
    constexpr int width = 220;
    constexpr int height = 100;
    // The middle number is the sum of the lower corners times the top one.
    const std::array<NumberTriangle, 3> triangles{{
        {"5", "7", "3", "50"}, {"3", "1", "4", "15"}, {"4", "5", "7", "?"},
    }};
    QImage image = blankPicture(width, height);
    QPainter painter(&image);
    preparePainter(painter);
    const qreal slot = width / 3.0;
    for (int i = 0; i < 3; ++i)
        drawNumberTriangle(painter, QRectF(i * slot + 2, 1, slot - 4, height - 2), triangles[i]);
    return image;
}

QImage drawTask21()
{
    constexpr int width = 220;
    constexpr int height = 64;
    // Lower number = the upper left one squared minus the upper right one.
    const std::array<std::array<QString, 3>, 4> cards{{
        {"9", "8", "73"}, {"6", "12", "24"}, {"4", "7", "9"}, {"7", "13", "?"},
    }};
    QImage image = blankPicture(width, height);
    QPainter painter(&image);
    preparePainter(painter);

    // Narrow gaps leave the cards as wide as the picture allows, for the two-digit numbers.
    constexpr int cardWidth = 52;
    constexpr int gap = 3;
    constexpr int left = (width - 4 * cardWidth - 3 * gap) / 2;
    for (int i = 0; i < 4; ++i) {
        const QRect card(left + i * (cardWidth + gap), 4, cardWidth, height - 8);
        const int middle = card.top() + card.height() / 2;
        const int centre = card.left() + cardWidth / 2;
        painter.setPen(QPen(ink::figure, 2));
        painter.setBrush(Qt::NoBrush);
        painter.drawRoundedRect(strokeInside(card, 2), 4, 4);
        painter.setPen(QPen(ink::figure, 2, Qt::SolidLine, Qt::FlatCap));
        painter.drawLine(QPointF(card.left(), middle), QPointF(card.left() + cardWidth, middle));
        painter.drawLine(QPointF(centre, card.top()), QPointF(centre, middle));
        // The upper numbers are centred between the inner edges of the lines round them.
        const QRectF upperLeft(card.left() + 2, card.top() + 2, cardWidth / 2 - 3, middle - card.top() - 3);
        drawEntry(painter, upperLeft, cards[i][0], 12);
        drawEntry(painter, upperLeft.translated(cardWidth / 2 - 1, 0), cards[i][1], 12);
        drawEntry(painter, QRectF(card.left(), middle, cardWidth, card.top() + card.height() - middle), cards[i][2], 15);
    }
    return image;
}

QImage drawTask34()
{
    constexpr int width = 150;
    constexpr int height = 64;
    // The steps between neighbours are 1, 4, 9, 16: the squares.
    const std::array<QString, 6> series{"3", "4", "8", "17", "33", "?"};
    QImage image = blankPicture(width, height);
    QPainter painter(&image);
    preparePainter(painter);

    // One strip of six cells with shared borders. The borders between the cells are thin,
    // so that the two-digit numbers have room on both sides.
    constexpr int cell = 24;
    constexpr int cellHeight = 32;
    constexpr int left = (width - 6 * cell) / 2;
    constexpr int top = (height - cellHeight) / 2;
    painter.setPen(QPen(ink::figure, 2));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(strokeInside(QRect(left - 1, top, 6 * cell + 2, cellHeight), 2));
    painter.setPen(QPen(ink::figure, 1, Qt::SolidLine, Qt::FlatCap));
    for (int i = 1; i < 6; ++i)
        painter.drawLine(QPointF(left + i * cell + 0.5, top), QPointF(left + i * cell + 0.5, top + cellHeight));
    for (int i = 0; i < 6; ++i)
        drawEntry(painter, QRectF(left + i * cell, top, cell, cellHeight), series[i], 12);
    return image;
}

QImage drawTask40()
{
    constexpr int width = 230;
    constexpr int height = 80;
    // The two lower digits write the product of the two upper ones.
    const std::array<std::array<QString, 4>, 4> circles{{
        {"7", "8", "5", "6"}, {"6", "7", "4", "2"}, {"9", "7", "6", "3"}, {"4", "9", "3", "?"},
    }};
    QImage image = blankPicture(width, height);
    QPainter painter(&image);
    preparePainter(painter);

    constexpr qreal radius = 26;
    const qreal gap = (width - 4 - 8 * radius) / 3;
    for (int i = 0; i < 4; ++i)
        drawQuarteredCircle(painter, QPointF(2 + radius + i * (2 * radius + gap), height / 2.0), radius - 1,
                            circles[i]);
    return image;
}

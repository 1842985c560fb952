#include "drawing.h"

#include <QtMath>

QImage blankPicture(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(ink::paper);
    return image;
}

void preparePainter(QPainter &painter, bool smooth)
{
    painter.setRenderHint(QPainter::Antialiasing, smooth);
    painter.setRenderHint(QPainter::TextAntialiasing, smooth);
    painter.setPen(QPen(ink::figure, 2));
    painter.setBrush(Qt::NoBrush);
}

QFont pictureFont(int pixelSize, bool bold, bool smooth)
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    font.setHintingPreference(QFont::PreferFullHinting);
    if (!smooth)
        font.setStyleStrategy(QFont::NoAntialias);
    return font;
}

void drawCentredText(QPainter &painter, const QRectF &box, const QString &text,
                     int pixelSize, const QColor &colour, bool bold)
{
    painter.save();
    painter.setFont(pictureFont(pixelSize, bold,
                                painter.testRenderHint(QPainter::TextAntialiasing)));
    painter.setPen(colour);
    painter.drawText(box, Qt::AlignCenter, text);
    painter.restore();
}

void drawQuestionMark(QPainter &painter, const QRectF &box, int pixelSize)
{
    drawCentredText(painter, box, QStringLiteral("?"), pixelSize, ink::question);
}

void drawChoiceNumber(QPainter &painter, const QRectF &strip, int number)
{
    drawCentredText(painter, strip, QString::number(number), 13, ink::label);
}

QPolygonF regularPolygon(QPointF centre, qreal radius, int sides, qreal firstVertexDegrees)
{
    QPolygonF polygon;
    for (int i = 0; i < sides; ++i) {
        const qreal angle = qDegreesToRadians(firstVertexDegrees + 360.0 * i / sides);
        polygon << centre + QPointF(radius * qCos(angle), radius * qSin(angle));
    }
    return polygon;
}

void drawDotRow(QPainter &painter, QPointF centre, int count, qreal radius, qreal spacing)
{
    painter.save();
    painter.setPen(Qt::NoPen);
    painter.setBrush(ink::figure);
    const qreal first = centre.x() - spacing * (count - 1) / 2.0;
    for (int i = 0; i < count; ++i)
        painter.drawEllipse(QPointF(first + spacing * i, centre.y()), radius, radius);
    painter.restore();
}

QPointF compassPoint(QPointF centre, qreal radius, qreal degrees)
{
    const qreal angle = qDegreesToRadians(degrees);
    return centre + QPointF(radius * qSin(angle), -radius * qCos(angle));
}

QPainterPath shapePath(Shape shape, QPointF centre, qreal halfSide, bool pointingDown)
{
    QPainterPath path;
    switch (shape) {
    case Shape::Circle:
        path.addEllipse(centre, halfSide, halfSide);
        break;
    case Shape::Square:
        path.addRect(QRectF(centre - QPointF(halfSide * 0.85, halfSide * 0.85),
                            QSizeF(halfSide * 1.7, halfSide * 1.7)));
        break;
    case Shape::Triangle: {
        // A vertex lies one radius from the centre and the opposite side half a
        // radius: shifting by a quarter radius centres the triangle's height.
        const qreal radius = halfSide * 1.15;
        const qreal shift = pointingDown ? -radius / 4 : radius / 4;
        path.addPolygon(regularPolygon(centre + QPointF(0, shift), radius, 3, pointingDown ? 90 : -90));
        path.closeSubpath();
        break;
    }
    }
    return path;
}

QRectF strokeInside(const QRect &pixels, qreal penWidth)
{
    const qreal half = penWidth / 2;
    return QRectF(pixels).adjusted(half, half, -half, -half);
}

#pragma once

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QRectF>
#include <QString>

namespace ink {
inline const QColor figure{0, 0, 0};
inline const QColor grid{153, 153, 153};
inline const QColor shade{153, 153, 153};
inline const QColor question{204, 0, 0};
inline const QColor label{0, 51, 153};
inline const QColor paper{255, 255, 255};
}

// A white picture of the given size, ready for a painter.
QImage blankPicture(int width, int height);

// The painter every task picture is drawn with: smoothed, black pens.
void preparePainter(QPainter &painter, bool smooth = true);

QFont pictureFont(int pixelSize, bool bold = true, bool smooth = true);

void drawCentredText(QPainter &painter, const QRectF &box, const QString &text,
                     int pixelSize, const QColor &colour = ink::figure, bool bold = true);

// The big question mark that stands for the empty place.
void drawQuestionMark(QPainter &painter, const QRectF &box, int pixelSize);

// The number of a candidate, written in the strip under its box.
void drawChoiceNumber(QPainter &painter, const QRectF &strip, int number);

QPolygonF regularPolygon(QPointF centre, qreal radius, int sides, qreal firstVertexDegrees = -90);

// A horizontal row of filled dots centred on the given point.
void drawDotRow(QPainter &painter, QPointF centre, int count, qreal radius, qreal spacing);

// Point on a circle, with 0 degrees pointing up and angles growing clockwise.
QPointF compassPoint(QPointF centre, qreal radius, qreal degrees);

enum class Shape { Circle, Square, Triangle };

// The outline of a shape that fits a square of the given half side around
// the centre; the triangle points up (or down) and its height is centred.
QPainterPath shapePath(Shape shape, QPointF centre, qreal halfSide, bool pointingDown = false);

// The rectangle to stroke so that a pen of the given width covers exactly the
// outer pixels of the box, whole pixels and no blurred half ones.
QRectF strokeInside(const QRect &pixels, qreal penWidth);

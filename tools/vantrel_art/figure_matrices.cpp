#include "pictures.h"

#include "drawing.h"
#include "matrix_layout.h"

#include <array>
#include <vector>

namespace {

// Task 1: the row gives the shape, the column the fill.
enum class Fill { White, Grey, Black };

struct FilledShape {
    Shape shape;
    Fill fill;
    bool pointingDown = false;
};

void drawFilledShape(QPainter &painter, const QRectF &cell, const FilledShape &figure)
{
    const QBrush brushes[] = {QBrush(ink::paper), QBrush(ink::shade), QBrush(ink::figure)};
    painter.setPen(QPen(ink::figure, 2));
    painter.setBrush(brushes[int(figure.fill)]);
    painter.drawPath(shapePath(figure.shape, cell.center(), cell.width() * 0.3, figure.pointingDown));
}

// Tasks 9 and 19 name directions by compass points, clockwise from north.
enum Direction { N = 0, NE = 45, E = 90, SE = 135, S = 180, SW = 225, W = 270, NW = 315 };

// Task 9: a clock hand that turns by 45 degrees per cell, and one dot more per row.
struct Clock {
    Direction hand;
    int dots;
};

void drawClock(QPainter &painter, const QRectF &cell, const Clock &clock)
{
    const qreal m = cell.width();
    const QPointF centre(cell.center().x(), cell.top() + 0.4 * m);
    painter.setPen(QPen(ink::figure, 2));
    painter.drawEllipse(centre, 0.3 * m, 0.3 * m);

    const QPointF tip = compassPoint(centre, 0.25 * m, clock.hand);
    painter.setPen(QPen(ink::figure, 3, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(centre, compassPoint(centre, 0.17 * m, clock.hand));
    painter.setPen(Qt::NoPen);
    painter.setBrush(ink::figure);
    painter.drawPolygon(QPolygonF{tip, compassPoint(centre, 0.14 * m, clock.hand - 20),
                                  compassPoint(centre, 0.14 * m, clock.hand + 20)});
    painter.drawEllipse(centre, 2.5, 2.5);
    drawDotRow(painter, QPointF(centre.x(), cell.top() + 0.83 * m), clock.dots, 3, 9);
}

// Task 19: the third figure of a row keeps the rays that only one of the first two has.
void drawRays(QPainter &painter, const QRectF &cell, const std::vector<Direction> &rays)
{
    const QPointF centre = cell.center();
    const qreal length = 0.34 * cell.width();
    painter.setPen(QPen(ink::figure, 3, Qt::SolidLine, Qt::RoundCap));
    for (Direction ray : rays)
        painter.drawLine(centre, compassPoint(centre, length, ray));
    painter.setPen(Qt::NoPen);
    painter.setBrush(ink::figure);
    painter.drawEllipse(centre, 3.5, 3.5);
}

// Task 30: shape and stroke each form a Latin square; the third column's dots
// are the sum of the first two.
enum class Stroke { Horizontal, Vertical, Diagonal };

struct MarkedShape {
    Shape shape;
    Stroke stroke;
    int dots;
};

void drawMarkedShape(QPainter &painter, const QRectF &cell, const MarkedShape &figure)
{
    const qreal m = cell.width();
    const QPointF centre(cell.center().x(), cell.top() + 0.4 * m);
    const QPainterPath outline = shapePath(figure.shape, centre, 0.27 * m);

    painter.save();
    painter.setClipPath(outline);
    painter.setPen(QPen(ink::figure, 3));
    const qreal reach = 0.3 * m;
    switch (figure.stroke) {
    case Stroke::Horizontal:
        painter.drawLine(centre - QPointF(reach, 0), centre + QPointF(reach, 0));
        break;
    case Stroke::Vertical:
        painter.drawLine(centre - QPointF(0, reach), centre + QPointF(0, reach));
        break;
    case Stroke::Diagonal:
        painter.drawLine(centre + QPointF(-reach, reach), centre + QPointF(reach, -reach));
        break;
    }
    painter.restore();

    painter.setPen(QPen(ink::figure, 2));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(outline);
    drawDotRow(painter, QPointF(centre.x(), cell.top() + 0.84 * m), figure.dots, 3, 9);
}

template <typename Figure, typename Draw, std::size_t M, std::size_t C>
QImage drawMatrixOf(int width, int height, const std::array<Figure, M> &matrix,
                    const std::array<Figure, C> &candidates, Draw draw)
{
    return drawMatrixTask(
        width, height,
        [&](QPainter &p, const QRectF &cell, int index) { draw(p, cell, matrix[index]); },
        [&](QPainter &p, const QRectF &cell, int index) { draw(p, cell, candidates[index]); },
        int(C));
}

} // namespace

QImage drawTask1()
{
    using enum Fill;
    const std::array<FilledShape, 8> matrix{{
        {Shape::Circle, White}, {Shape::Circle, Grey}, {Shape::Circle, Black},
        {Shape::Square, White}, {Shape::Square, Grey}, {Shape::Square, Black},
        {Shape::Triangle, White}, {Shape::Triangle, Grey},
    }};
    const std::array<FilledShape, 6> candidates{{
        {Shape::Circle, Black}, {Shape::Triangle, Grey}, {Shape::Square, Black},
        {Shape::Triangle, Black, true}, {Shape::Triangle, Black}, {Shape::Triangle, White},
    }};
    return drawMatrixOf(225, 400, matrix, candidates, drawFilledShape);
}

QImage drawTask9()
{
    const std::array<Clock, 8> matrix{{
        {N, 1}, {NE, 1}, {E, 1},
        {E, 2}, {SE, 2}, {S, 2},
        {S, 3}, {SW, 3},
    }};
    const std::array<Clock, 6> candidates{{
        {W, 2}, {W, 3}, {NW, 3}, {E, 3}, {SW, 3}, {W, 4},
    }};
    return drawMatrixOf(225, 430, matrix, candidates, drawClock);
}

QImage drawTask19()
{
    using Rays = std::vector<Direction>;
    const std::array<Rays, 8> matrix{{
        {N, E, SW}, {N, S, NE}, {E, SW, S, NE},
        {W, NE, SE}, {SE, N, W}, {NE, N},
        {S, NW, E}, {E, W, NW},
    }};
    const std::array<Rays, 6> candidates{{
        {S, NW, E, W}, {S, E}, {E, NW}, {S, W, NE}, {N, E}, {S, W},
    }};
    return drawMatrixOf(220, 400, matrix, candidates, drawRays);
}

QImage drawTask30()
{
    using enum Stroke;
    const std::array<MarkedShape, 8> matrix{{
        {Shape::Circle, Horizontal, 2}, {Shape::Square, Vertical, 1}, {Shape::Triangle, Diagonal, 3},
        {Shape::Square, Diagonal, 1}, {Shape::Triangle, Horizontal, 3}, {Shape::Circle, Vertical, 4},
        {Shape::Triangle, Vertical, 1}, {Shape::Circle, Diagonal, 2},
    }};
    const std::array<MarkedShape, 6> candidates{{
        {Shape::Square, Vertical, 3}, {Shape::Square, Horizontal, 4}, {Shape::Triangle, Horizontal, 3},
        {Shape::Square, Diagonal, 3}, {Shape::Square, Horizontal, 3}, {Shape::Square, Horizontal, 2},
    }};
    return drawMatrixOf(225, 450, matrix, candidates, drawMarkedShape);
}

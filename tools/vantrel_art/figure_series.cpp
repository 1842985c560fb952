#include "pictures.h"

#include "drawing.h"

#include <array>

namespace {

// Task 25: places on the edge of a square, clockwise from the top left corner:
// 0 corner, 1 middle of the top side, 2 corner, 3 middle of the right side, ...
// The black dot moves one place clockwise per step, the white one two places
// (one side) anticlockwise, and the stroke inside changes its slant.
struct SquareState {
    int black;
    int white;
    bool rising; // "/" when true, "\" when false
};

QPointF edgePlace(const QRectF &square, int place)
{
    static const std::array<QPointF, 8> fractions{{
        {0, 0}, {0.5, 0}, {1, 0}, {1, 0.5}, {1, 1}, {0.5, 1}, {0, 1}, {0, 0.5},
    }};
    const QPointF f = fractions[place % 8];
    return square.topLeft() + QPointF(f.x() * square.width(), f.y() * square.height());
}

void drawSquareState(QPainter &painter, const QRect &cell, const SquareState &state)
{
    constexpr int side = 36;
    const QRect pixels(cell.center() - QPoint(side / 2 - 1, side / 2 - 1), QSize(side, side));
    const QRectF square = strokeInside(pixels, 2);
    painter.setPen(QPen(ink::figure, 2));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(square);

    const qreal reach = side * 0.2;
    const QPointF c = square.center();
    painter.setPen(QPen(ink::figure, 3, Qt::SolidLine, Qt::RoundCap));
    if (state.rising)
        painter.drawLine(c + QPointF(-reach, reach), c + QPointF(reach, -reach));
    else
        painter.drawLine(c + QPointF(-reach, -reach), c + QPointF(reach, reach));

    constexpr qreal radius = 5;
    painter.setPen(Qt::NoPen);
    painter.setBrush(ink::figure);
    painter.drawEllipse(edgePlace(square, state.black), radius, radius);
    painter.setPen(QPen(ink::figure, 1.6));
    painter.setBrush(ink::paper);
    painter.drawEllipse(edgePlace(square, state.white), radius, radius);
}

} // namespace

QImage drawTask25()
{
    constexpr int width = 400;
    constexpr int height = 200;
    const std::array<SquareState, 5> series{{
        {0, 5, true}, {1, 3, false}, {2, 1, true}, {3, 7, false}, {4, 5, true},
    }};
    const std::array<SquareState, 5> candidates{{
        {5, 3, true}, {6, 3, false}, {3, 5, false}, {5, 3, false}, {5, 7, false},
    }};

    QImage image = blankPicture(width, height);
    QPainter painter(&image);
    preparePainter(painter);

    constexpr int cell = 58;
    constexpr int seriesGap = 6;
    constexpr int candidateGap = 18;
    constexpr int strip = 17;
    constexpr int seriesTop = 17;
    constexpr int seriesLeft = (width - 6 * cell - 5 * seriesGap) / 2;
    for (int i = 0; i < 6; ++i) {
        const QRect box(seriesLeft + i * (cell + seriesGap), seriesTop, cell, cell);
        painter.setPen(QPen(ink::figure, 1));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(strokeInside(box, 1));
        if (i < 5)
            drawSquareState(painter, box, series[i]);
        else
            drawQuestionMark(painter, box, 32);
    }

    constexpr qreal separator = seriesTop + cell + 16.5;
    painter.setPen(QPen(ink::grid, 1, Qt::DashLine));
    painter.drawLine(QPointF(8, separator), QPointF(width - 8, separator));

    constexpr int candidateTop = seriesTop + cell + 33;
    constexpr int candidateLeft = (width - 5 * cell - 4 * candidateGap) / 2;
    for (int i = 0; i < 5; ++i) {
        const QRect box(candidateLeft + i * (cell + candidateGap), candidateTop, cell, cell);
        painter.setPen(QPen(ink::figure, 1));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(strokeInside(box, 1));
        drawSquareState(painter, box, candidates[i]);
        drawChoiceNumber(painter, QRectF(box.left(), box.top() + cell + 1, cell, strip), i + 1);
    }
    return image;
}

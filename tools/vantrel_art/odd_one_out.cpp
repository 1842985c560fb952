#include "pictures.h"

#include "drawing.h"

#include <array>
#include <vector>

namespace {

// Task 11: four turns of one L-shaped figure of four squares and its mirror
// image. The figure has no symmetry, so no turn of it matches the mirror.
using Cells = std::vector<QPoint>;

Cells turnedClockwise(const Cells &cells)
{
    Cells turned;
    for (QPoint cell : cells)
        turned.push_back(QPoint(-cell.y(), cell.x()));
    return turned;
}

Cells mirrored(const Cells &cells)
{
    Cells flipped;
    for (QPoint cell : cells)
        flipped.push_back(QPoint(-cell.x(), cell.y()));
    return flipped;
}

Cells turned(Cells cells, int quarterTurns)
{
    for (int i = 0; i < quarterTurns; ++i)
        cells = turnedClockwise(cells);
    return cells;
}

// The cells in pixel squares centred on the given point; the cell that was
// the foot of the L is black, the others are empty squares.
void drawCells(QPainter &painter, QPointF centre, const Cells &cells, int footIndex, qreal side)
{
    QRect bounds;
    for (QPoint cell : cells)
        bounds |= QRect(cell, QSize(1, 1));
    const QPointF origin = centre - QPointF(bounds.width() * side / 2, bounds.height() * side / 2);
    for (std::size_t i = 0; i < cells.size(); ++i) {
        const QPoint grid = cells[i] - bounds.topLeft();
        const QRectF square(origin + QPointF(grid.x() * side, grid.y() * side), QSizeF(side, side));
        painter.setPen(QPen(ink::figure, 2, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        painter.setBrush(int(i) == footIndex ? ink::figure : ink::paper);
        painter.drawRect(square.adjusted(1, 1, -1, -1));
    }
}

// Task 13: dominoes, the top half first.
void drawPips(QPainter &painter, QPointF centre, int pips, QPointF spacing)
{
    static const std::array<std::vector<QPointF>, 7> layouts{{
        {},
        {{0, 0}},
        {{-1, -1}, {1, 1}},
        {{-1, -1}, {0, 0}, {1, 1}},
        {{-1, -1}, {1, -1}, {-1, 1}, {1, 1}},
        {{-1, -1}, {1, -1}, {0, 0}, {-1, 1}, {1, 1}},
        {{-1, -1}, {-1, 0}, {-1, 1}, {1, -1}, {1, 0}, {1, 1}},
    }};
    painter.setPen(Qt::NoPen);
    painter.setBrush(ink::figure);
    for (QPointF place : layouts[pips])
        painter.drawEllipse(centre + QPointF(place.x() * spacing.x(), place.y() * spacing.y()), 3.6, 3.6);
}

void drawDomino(QPainter &painter, const QRectF &face, int top, int bottom)
{
    painter.setPen(QPen(ink::figure, 2));
    painter.setBrush(ink::paper);
    painter.drawRoundedRect(face, 5, 5);
    const qreal middle = face.center().y();
    painter.drawLine(QPointF(face.left() + 4, middle), QPointF(face.right() - 4, middle));
    const QPointF spacing(face.width() * 0.27, face.height() * 0.135);
    drawPips(painter, QPointF(face.center().x(), face.top() + face.height() / 4), top, spacing);
    drawPips(painter, QPointF(face.center().x(), face.bottom() - face.height() / 4), bottom, spacing);
}

// Task 22: in every figure but one there are as many dots as straight segments.
// Coordinates are fractions of the figure's box; the dots stand in a row under it.
struct SegmentFigure {
    std::vector<QPointF> path;
    bool closed;
    std::vector<std::pair<QPointF, QPointF>> extraLines;
    int dots;
};

void drawSegmentFigure(QPainter &painter, const QRectF &box, const SegmentFigure &figure)
{
    const auto place = [&](QPointF p) { return box.topLeft() + QPointF(p.x() * box.width(), p.y() * box.height()); };
    QPolygonF line;
    for (QPointF p : figure.path)
        line << place(p);
    painter.setPen(QPen(ink::figure, 2.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    if (figure.closed)
        painter.drawPolygon(line);
    else
        painter.drawPolyline(line);
    for (const auto &[from, to] : figure.extraLines)
        painter.drawLine(place(from), place(to));
    drawDotRow(painter, place(QPointF(0.5, 0.92)), figure.dots, 3.1, 8.6);
}

} // namespace

QImage drawTask11()
{
    constexpr int width = 80;
    constexpr int height = 345;
    constexpr int itemCount = 5;
    QImage image = blankPicture(width, height);
    QPainter painter(&image);
    preparePainter(painter, false);

    // The L: a bar of three squares with its foot to the right of the lowest one.
    const Cells letterL{{0, 0}, {0, 1}, {0, 2}, {1, 2}};
    constexpr int foot = 3;
    const std::array<Cells, itemCount> figures{
        turned(letterL, 0), turned(letterL, 1), turned(letterL, 3),
        turned(mirrored(letterL), 1), turned(letterL, 2),
    };

    const qreal slot = qreal(height) / itemCount;
    for (int i = 0; i < itemCount; ++i) {
        const qreal top = i * slot;
        if (i > 0) {
            painter.setPen(QPen(ink::figure, 1));
            painter.drawLine(QPointF(3, top), QPointF(width - 4, top));
        }
        drawCentredText(painter, QRectF(0, top, 22, slot), QString::number(i + 1), 14, ink::figure);
        drawCells(painter, QPointF(50, top + slot / 2), figures[i], foot, 15);
    }
    return image;
}

QImage drawTask13()
{
    constexpr int width = 210;
    constexpr int height = 200;
    const std::array<std::pair<int, int>, 5> dominoes{{{3, 1}, {2, 4}, {5, 2}, {6, 4}, {3, 5}}};
    QImage image = blankPicture(width, height);
    QPainter painter(&image);
    preparePainter(painter);

    constexpr qreal faceWidth = 38;
    constexpr qreal faceHeight = 80;
    constexpr qreal gap = 4;
    constexpr qreal strip = 18;
    const qreal left = (width - 5 * faceWidth - 4 * gap) / 2;
    const qreal top = (height - faceHeight - strip) / 2;
    for (int i = 0; i < 5; ++i) {
        const QRectF face(left + i * (faceWidth + gap), top, faceWidth, faceHeight);
        drawDomino(painter, face.adjusted(1, 1, -1, -1), dominoes[i].first, dominoes[i].second);
        drawChoiceNumber(painter, QRectF(face.left(), face.bottom() + 2, faceWidth, strip), i + 1);
    }
    return image;
}

QImage drawTask22()
{
    constexpr int width = 225;
    constexpr int height = 180;
    const std::array<SegmentFigure, 5> figures{{
        {{{0.25, 0.74}, {0.25, 0.1}, {0.75, 0.1}, {0.75, 0.74}}, false, {}, 4},
        {{{0.2, 0.74}, {0.2, 0.4}, {0.5, 0.06}, {0.8, 0.4}, {0.8, 0.74}}, true, {{{0.2, 0.4}, {0.8, 0.4}}}, 6},
        {{{0.1, 0.7}, {0.3, 0.14}, {0.5, 0.7}, {0.7, 0.14}, {0.9, 0.7}}, false, {}, 4},
        {{{0.2, 0.1}, {0.8, 0.1}, {0.8, 0.72}, {0.2, 0.72}}, true, {{{0.2, 0.72}, {0.8, 0.1}}}, 5},
        {{{0.5, 0.08}, {0.84, 0.72}, {0.16, 0.72}}, true, {}, 3},
    }};
    QImage image = blankPicture(width, height);
    QPainter painter(&image);
    preparePainter(painter);

    constexpr int box = 67;
    constexpr int gap = 8;
    constexpr int strip = 17;
    constexpr int rowHeight = box + strip;
    constexpr int top = (height - 2 * rowHeight) / 3;
    for (int i = 0; i < 5; ++i) {
        const int row = i / 3;
        const int inRow = row == 0 ? 3 : 2;
        const int rowLeft = (width - inRow * box - (inRow - 1) * gap) / 2;
        const QRect frame(rowLeft + (i % 3) * (box + gap), top + row * (rowHeight + top), box, box);
        painter.setPen(QPen(ink::figure, 1));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(strokeInside(frame, 1));
        drawSegmentFigure(painter, QRectF(frame).adjusted(5, 5, -5, -5), figures[i]);
        drawChoiceNumber(painter, QRectF(frame.left(), frame.top() + box + 1, box, strip), i + 1);
    }
    return image;
}

#include "matrix_layout.h"

#include "drawing.h"

#include <cmath>

namespace {

constexpr int margin = 8;
constexpr int boxInset = 3;
constexpr int numberStrip = 17;

void drawMatrix(QPainter &painter, QPoint origin, int cell, const CellPainter &matrixCell)
{
    const QRect whole(origin, QSize(3 * cell, 3 * cell));
    painter.save();
    painter.setPen(QPen(ink::grid, 1));
    for (int i = 1; i < 3; ++i) {
        const qreal x = whole.left() + i * cell + 0.5;
        const qreal y = whole.top() + i * cell + 0.5;
        painter.drawLine(QPointF(x, whole.top()), QPointF(x, whole.top() + whole.height()));
        painter.drawLine(QPointF(whole.left(), y), QPointF(whole.left() + whole.width(), y));
    }
    painter.setPen(QPen(ink::figure, 2));
    painter.drawRect(strokeInside(whole.adjusted(-1, -1, 1, 1), 2));
    painter.restore();

    for (int index = 0; index < 9; ++index) {
        const QRectF box(origin + QPoint(index % 3 * cell, index / 3 * cell), QSizeF(cell, cell));
        painter.save();
        if (index == 8)
            drawQuestionMark(painter, box, int(cell * 0.55));
        else
            matrixCell(painter, box, index);
        painter.restore();
    }
}

void drawCandidate(QPainter &painter, QPoint topLeft, int cell, int index,
                   const CellPainter &candidateCell)
{
    const QRect figureBox(topLeft, QSize(cell, cell));
    const QRect frame = figureBox.adjusted(boxInset, boxInset, -boxInset, -boxInset);
    painter.save();
    painter.setPen(QPen(ink::figure, 1));
    painter.drawRect(strokeInside(frame, 1));
    painter.restore();

    painter.save();
    candidateCell(painter, QRectF(figureBox), index);
    painter.restore();

    drawChoiceNumber(painter, QRectF(frame.left(), frame.top() + frame.height() + 1, frame.width(), numberStrip),
                     index + 1);
}

} // namespace

QImage drawMatrixTask(int width, int height, const CellPainter &matrixCell,
                      const CellPainter &candidateCell, int candidates)
{
    QImage image = blankPicture(width, height);
    QPainter painter(&image);
    preparePainter(painter);

    const int cell = (width - 2 * margin) / 3;
    const int candidateRows = (candidates + 2) / 3;
    const int candidateHeight = cell - 2 * boxInset + numberStrip;
    const int spare = height - 3 * cell - candidateRows * candidateHeight;
    const int top = int(std::lround(spare * 0.2));
    const int gap = int(std::lround(spare * 0.4));
    const int rowGap = candidateRows > 1 ? int(std::lround(spare * 0.2 / (candidateRows - 1))) : 0;
    const int left = (width - 3 * cell) / 2;

    drawMatrix(painter, QPoint(left, top), cell, matrixCell);

    const int matrixBottom = top + 3 * cell;
    painter.save();
    painter.setPen(QPen(ink::grid, 1, Qt::DashLine));
    const qreal separator = matrixBottom + gap / 2 + 0.5;
    painter.drawLine(QPointF(margin, separator), QPointF(width - margin, separator));
    painter.restore();

    for (int index = 0; index < candidates; ++index) {
        const int rowTop = matrixBottom + gap + index / 3 * (candidateHeight + rowGap);
        drawCandidate(painter, QPoint(left + index % 3 * cell, rowTop - boxInset), cell, index, candidateCell);
    }
    return image;
}

#pragma once

#include <QImage>
#include <QPainter>
#include <QRectF>

#include <functional>

// Draws one figure into a square cell; the index counts the cells of the
// matrix row by row (0 to 7) or the candidates (0 to count - 1).
using CellPainter = std::function<void(QPainter &, const QRectF &cell, int index)>;

// A 3 x 3 figure matrix with its last cell empty and marked "?", and under it
// the numbered candidates, three to a row. Candidate figures are drawn at the
// scale of the matrix cells.
QImage drawMatrixTask(int width, int height, const CellPainter &matrixCell,
                      const CellPainter &candidateCell, int candidates);

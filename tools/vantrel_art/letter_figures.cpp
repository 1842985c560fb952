#include "pictures.h"

#include "drawing.h"

#include <array>

QImage drawTask14()
{
    constexpr int size = 80;
    constexpr int cells = 4;
    // Л, И, С and Т stand once each; every other letter stands twice.
    const std::array<QString, cells> rows{
        QStringLiteral("КЛАР"), QStringLiteral("ОЕИН"), QStringLiteral("АСКЕ"), QStringLiteral("НРТО"),
    };
    QImage image = blankPicture(size, size);
    QPainter painter(&image);
    preparePainter(painter);

    constexpr int cell = size / cells;
    painter.setPen(QPen(ink::grid, 1));
    for (int i = 1; i < cells; ++i) {
        painter.drawLine(QPointF(i * cell + 0.5, 0), QPointF(i * cell + 0.5, size));
        painter.drawLine(QPointF(0, i * cell + 0.5), QPointF(size, i * cell + 0.5));
    }
    painter.setPen(QPen(ink::figure, 2));
    painter.drawRect(strokeInside(QRect(0, 0, size, size), 2));
    for (int row = 0; row < cells; ++row)
        for (int column = 0; column < cells; ++column)
            drawCentredText(painter, QRectF(column * cell, row * cell, cell, cell),
                            rows[row].mid(column, 1), 14);
    return image;
}

QImage drawTask37()
{
    constexpr int width = 280;
    constexpr int height = 64;
    // Two series taken in turn: И Л О С go forward by three letters,
    // Ш Ц Ф back by two.
    const std::array<QString, 8> letters{"И", "Ш", "Л", "Ц", "О", "Ф", "С", "?"};
    QImage image = blankPicture(width, height);
    QPainter painter(&image);
    preparePainter(painter);

    constexpr int box = 30;
    constexpr int gap = 4;
    constexpr int left = (width - 8 * box - 7 * gap) / 2;
    for (int i = 0; i < 8; ++i) {
        const QRect square(left + i * (box + gap), (height - 36) / 2, box, 36);
        painter.setPen(QPen(ink::figure, 2));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(strokeInside(square, 2));
        if (letters[i] == QLatin1String("?"))
            drawQuestionMark(painter, square, 22);
        else
            drawCentredText(painter, square, letters[i], 20);
    }
    return image;
}

#include "pictures.h"

#include <QPainter>
#include <QPainterPath>

QImage drawEyeIcon()
{
    QImage image(32, 32, QImage::Format_ARGB32);
    image.fill(Qt::transparent);

    // The eye's opening: two lids meeting in the corners at mid-height.
    QPainterPath opening(QPointF(1.5, 16.5));
    opening.cubicTo(8, 5, 24, 5, 30.5, 16.5);
    opening.cubicTo(24, 27, 8, 27, 1.5, 16.5);

    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.fillPath(opening, Qt::white);

    // The lids cover the top and bottom of the iris.
    painter.save();
    painter.setClipPath(opening);
    painter.setPen(QPen(QColor(0, 0, 128), 1));
    painter.setBrush(QColor(0, 0, 255));
    painter.drawEllipse(QPointF(16, 16.5), 7.5, 7.5);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);
    painter.drawEllipse(QPointF(16, 16.5), 3, 3);
    painter.restore();

    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(Qt::black, 1));
    painter.drawPath(opening);

    // A heavier upper lid with lashes gives the eye its direction.
    QPainterPath upperLid(QPointF(1.5, 16.5));
    upperLid.cubicTo(8, 5, 24, 5, 30.5, 16.5);
    painter.setPen(QPen(Qt::black, 2, Qt::SolidLine, Qt::RoundCap));
    painter.drawPath(upperLid);
    painter.setPen(QPen(Qt::black, 1));
    // The left half's lashes; the right half gets its own by the mirroring below.
    const QLineF lashes[] = {{6, 11, 3, 7}, {10, 9, 8, 4}};
    for (const QLineF &lash : lashes)
        painter.drawLine(lash);

    // Pixel rounding never treats the two halves of a curve alike, so the right
    // half is the mirror image of the left; only the glint breaks the symmetry.
    const QImage mirrored = image.mirrored(true, false);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(QRect(16, 0, 16, 32), mirrored, QRect(16, 0, 16, 32));
    painter.fillRect(QRect(12, 12, 2, 2), Qt::white);
    return image;
}

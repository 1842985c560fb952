#include "contact_sheet.h"

#include "drawing.h"

#include <QPainter>

namespace {

constexpr int sheetWidth = 1240;
constexpr int margin = 16;
constexpr int captionHeight = 20;
constexpr int captionWidth = 170;
// The picture window shows a bitmap on the menu colour with a 10-pixel margin.
constexpr int frame = 10;
const QColor sheetColour(212, 208, 200);

struct Placement {
    QPoint topLeft;
    int index;
};

} // namespace

QImage drawContactSheet(const QList<NamedPicture> &pictures)
{
    QList<Placement> placements;
    int x = margin;
    int y = margin;
    int rowHeight = 0;
    for (int i = 0; i < pictures.size(); ++i) {
        const QSize size = pictures[i].image.size() + QSize(2 * frame, 2 * frame);
        const int slotWidth = qMax(size.width(), captionWidth);
        if (x > margin && x + slotWidth > sheetWidth - margin) {
            x = margin;
            y += rowHeight + margin;
            rowHeight = 0;
        }
        placements.append({QPoint(x, y), i});
        x += slotWidth + margin;
        rowHeight = qMax(rowHeight, captionHeight + size.height());
    }

    QImage sheet(sheetWidth, y + rowHeight + margin, QImage::Format_RGB32);
    sheet.fill(sheetColour);
    QPainter painter(&sheet);
    preparePainter(painter);
    for (const Placement &place : placements) {
        const NamedPicture &picture = pictures[place.index];
        const QSize size = picture.image.size();
        const QRect caption(place.topLeft, QSize(captionWidth, captionHeight));
        painter.setFont(pictureFont(13));
        painter.setPen(ink::figure);
        painter.drawText(caption, Qt::AlignLeft | Qt::AlignVCenter,
                         QStringLiteral("%1  (%2 x %3)").arg(picture.name).arg(size.width()).arg(size.height()));
        const QPoint windowCorner = place.topLeft + QPoint(0, captionHeight);
        painter.setPen(QPen(ink::figure, 1));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(QRect(windowCorner, size + QSize(2 * frame - 1, 2 * frame - 1)));
        painter.drawImage(windowCorner + QPoint(frame, frame), picture.image);
    }
    return sheet;
}

#include "pictures.h"

#include "drawing.h"

#include <QLinearGradient>
#include <QPainterPath>

QImage drawStartButtonFace()
{
    constexpr int width = 210;
    constexpr int height = 150;
    QImage image(width, height, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);

    QLinearGradient sky(0, 0, width * 0.3, height);
    sky.setColorAt(0, QColor(10, 30, 110));
    sky.setColorAt(0.55, QColor(30, 90, 200));
    sky.setColorAt(1, QColor(110, 180, 255));
    painter.fillRect(image.rect(), sky);
    painter.setPen(QPen(QColor(170, 210, 255), 2));
    painter.drawRect(QRectF(1, 1, width - 2, height - 2));

    QFont font = pictureFont(40);
    font.setWeight(QFont::Black);
    const QFontMetricsF metrics(font);
    QPainterPath letters;
    const QStringList lines{QStringLiteral("НОВЫЙ"), QStringLiteral("ТЕСТ")};
    for (int i = 0; i < lines.size(); ++i) {
        const qreal x = (width - metrics.horizontalAdvance(lines[i])) / 2;
        letters.addText(QPointF(x, 64 + i * 50), font, lines[i]);
    }
    painter.translate(2, 3);
    painter.fillPath(letters, QColor(0, 20, 60, 160));
    painter.translate(-2, -3);
    QLinearGradient green(0, 25, 0, 120);
    green.setColorAt(0, QColor(150, 255, 120));
    green.setColorAt(1, QColor(20, 190, 40));
    painter.setPen(QPen(QColor(0, 80, 20), 2));
    painter.setBrush(green);
    painter.drawPath(letters);
    return image;
}

QImage drawAuthorPortrait()
{
    constexpr int size = 64;
    QImage image(size, size, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);

    // Flat colours of the fixed palette: a gradient would fall into bands.
    painter.fillRect(image.rect(), QColor(153, 204, 255));

    const QColor skin(255, 204, 153);
    const QColor hair(102, 51, 0);
    painter.setPen(Qt::NoPen);

    // Shoulders in a jacket, a shirt collar and a tie.
    painter.setBrush(QColor(51, 51, 102));
    painter.drawRoundedRect(QRectF(6, 48, 52, 30), 14, 14);
    painter.setBrush(skin);
    painter.drawRect(QRectF(27, 38, 10, 12));
    painter.setBrush(QColor(255, 255, 255));
    painter.drawPolygon(QPolygonF{{24, 48}, {32, 58}, {40, 48}, {37, 46}, {32, 51}, {27, 46}});
    painter.setBrush(QColor(204, 0, 0));
    painter.drawPolygon(QPolygonF{{30.5, 52}, {33.5, 52}, {35, 63}, {32, 64}, {29, 63}});

    // Head, ears and hair.
    painter.setBrush(skin);
    painter.drawEllipse(QPointF(18.5, 28), 3, 4.5);
    painter.drawEllipse(QPointF(45.5, 28), 3, 4.5);
    painter.drawEllipse(QRectF(19, 10, 26, 32));
    painter.setBrush(hair);
    QPainterPath cap;
    cap.moveTo(18, 26);
    cap.cubicTo(16, 6, 48, 4, 46, 26);
    cap.cubicTo(44, 17, 38, 15, 31, 16);
    cap.cubicTo(25, 17, 21, 19, 18, 26);
    painter.drawPath(cap);

    // Glasses, eyes, nose and a smile.
    painter.setPen(QPen(QColor(51, 51, 51), 1.2));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(QRectF(22, 22.5, 8.5, 7));
    painter.drawEllipse(QRectF(33.5, 22.5, 8.5, 7));
    painter.drawLine(QPointF(30.5, 25.5), QPointF(33.5, 25.5));
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 51, 102));
    painter.drawEllipse(QPointF(26.3, 26), 1.4, 1.4);
    painter.drawEllipse(QPointF(37.7, 26), 1.4, 1.4);
    painter.setPen(QPen(QColor(204, 102, 51), 1.2, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(32, 28), QPointF(31, 32));
    painter.drawLine(QPointF(31, 32), QPointF(33, 32));
    painter.setPen(QPen(QColor(153, 51, 51), 1.4, Qt::SolidLine, Qt::RoundCap));
    painter.drawArc(QRectF(27, 30, 10, 6), 200 * 16, 140 * 16);
    return image;
}

QImage drawIconBadge()
{
    constexpr int size = 32;
    QImage image(size, size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    // Drawn without smoothing: every pixel takes one of the sixteen colours.
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 0, 0));
    painter.drawEllipse(QRect(0, 0, size, size));
    painter.setBrush(QColor(255, 255, 0));
    painter.drawEllipse(QRect(2, 2, size - 4, size - 4));

    QFont font = pictureFont(17, true, false);
    font.setWeight(QFont::Black);
    painter.setFont(font);
    painter.setPen(QColor(0, 0, 128));
    painter.drawText(QRect(0, 0, size, size - 1), Qt::AlignCenter, QStringLiteral("IQ"));
    return image;
}

#include "art/introduction_text.h"
#include "fonts.h"
#include "pictures.h"

#include <QPainter>
#include <QRegularExpression>
#include <QTextLayout>

#include <stdexcept>

namespace {

// The picture's one paragraph; it is shown in capitals.
const QString introduction = QString::fromUtf8(introductionText);

// Whole pixels between baselines keep every line equally sharp.
constexpr int linePitch = 12;
constexpr int margin = 5;

} // namespace

QImage drawIntroductionPicture()
{
    QImage image(320, 240, QImage::Format_RGB32);
    image.fill(QColor(192, 192, 192));

    const QFont font = requireFont("Nimbus Sans Narrow", 11, QFont::Bold);
    // As Russian typesetting asks, a dash stays on the line of the word before it
    // and a one-letter word on the line of the word after it.
    QString text = introduction.toUpper();
    text.replace(QStringLiteral(" —"), QStringLiteral("\u00a0—"));
    text.replace(QRegularExpression(QStringLiteral("(?<!\\w)(\\w) "),
                                    QRegularExpression::UseUnicodePropertiesOption),
                 QStringLiteral("\\1\u00a0"));
    QTextLayout layout(text, font, &image);
    QTextOption option(Qt::AlignLeft);
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);

    const qreal width = image.width() - 2 * margin;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        line.setPosition(QPointF(0, line.lineNumber() * linePitch));
    }
    layout.endLayout();

    // The block is centred vertically; text that would not fit is an error in
    // the wording or the font size, never something to cut off silently.
    const int height = layout.lineCount() * linePitch;
    if (height > image.height() - 2 * margin)
        throw std::runtime_error("the introduction does not fit into its picture");

    QPainter painter(&image);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setPen(QColor(255, 0, 0));
    layout.draw(&painter, QPointF(margin, (image.height() - height) / 2));
    return image;
}

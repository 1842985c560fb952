#include "forms/caption_layout.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QTextOption>

#include <algorithm>

namespace forms {

namespace {

// A caption's line feeds break its lines and its carriage returns show as spaces, as in
// Qt's own text drawing.
QString captionText(QString text)
{
    text.replace(QLatin1Char('\r'), QLatin1Char(' '));
    text.replace(QLatin1Char('\n'), QChar::LineSeparator);
    return text;
}

} // namespace

CaptionLayout::CaptionLayout(const QString& text, const QFont& font, const QRect& rect, const QPaintDevice* device)
    : m_layout(captionText(text), font, device), m_rect(rect)
{
    QTextOption option(Qt::AlignHCenter);
    option.setWrapMode(QTextOption::WordWrap);
    m_layout.setTextOption(option);
    const qreal closer = std::min(QFontMetricsF(m_layout.font(), device).leading(), qreal(0));
    qreal top = 0;
    qreal bottom = 0;
    qreal width = 0;
    m_layout.beginLayout();
    for (QTextLine line = m_layout.createLine(); line.isValid(); line = m_layout.createLine()) {
        line.setLineWidth(rect.width());
        line.setPosition(QPointF(0, top));
        // QTextLine::height() is rounded up; Qt's text drawing spaces lines unrounded.
        bottom = top + line.ascent() + line.descent();
        top = bottom + closer;
        width = std::max(width, line.naturalTextWidth());
    }
    m_layout.endLayout();
    m_bounds = QRectF(rect.x() + (rect.width() - width) / 2, rect.y() + (rect.height() - bottom) / 2, width, bottom);
}

QRect CaptionLayout::boundingRect() const
{
    return m_bounds.toAlignedRect();
}

void CaptionLayout::draw(QPainter& painter) const
{
    painter.save();
    painter.setClipRect(m_rect, Qt::IntersectClip);
    m_layout.draw(&painter, QPointF(m_rect.x(), m_bounds.y()));
    painter.restore();
}

} // namespace forms

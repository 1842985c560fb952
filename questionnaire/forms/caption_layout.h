#pragma once

#include <QRect>
#include <QTextLayout>

class QPainter;
class QPaintDevice;

namespace forms {

// A caption wrapped at word boundaries and centred in a rectangle, as the platform draws
// a button's caption: its lines lie one font height apart. Qt's own text drawing adds
// the font's line gap between lines, which the OpenType faces have and their Type 1
// counterparts do not; a font whose line gap is negative keeps its closer lines.
class CaptionLayout {
public:
    CaptionLayout(const QString& text, const QFont& font, const QRect& rect, const QPaintDevice* device);

    // Where the caption's lines lie.
    QRect boundingRect() const;
    // Draws the caption in the painter's pen, clipped to its rectangle.
    void draw(QPainter& painter) const;

private:
    QTextLayout m_layout;
    QRect m_rect;
    QRectF m_bounds;
};

} // namespace forms

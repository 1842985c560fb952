#include "forms/button_widget.h"

#include "forms/caption_layout.h"

#include <QKeyEvent>
#include <QPainter>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <qdrawutil.h>

namespace forms {

namespace {

// The platform's button edge is two pixels wide and its focus rectangle lies one pixel
// inside the edge. The caption may use the whole face inside the edge: a long one
// reaches under the focus rectangle, whose dots then fall in the lines' leading.
constexpr int EdgeWidth = 2;
constexpr int FocusInset = EdgeWidth + 1;

// A dotted rectangle one pixel wide, every other pixel set, in the colour that the
// platform's inverting focus rectangle gives on the face.
void drawFocusRect(QPainter& painter, const QRect& rect, const QColor& face)
{
    const QColor inverted = QColor::fromRgb(face.rgb() ^ 0xFFFFFF);
    painter.save();
    painter.setPen(Qt::NoPen);
    painter.setBrush(QBrush(inverted, Qt::Dense4Pattern));
    painter.setBrushOrigin(rect.topLeft());
    painter.drawRect(rect.left(), rect.top(), rect.width(), 1);
    painter.drawRect(rect.left(), rect.bottom(), rect.width(), 1);
    painter.drawRect(rect.left(), rect.top(), 1, rect.height());
    painter.drawRect(rect.right(), rect.top(), 1, rect.height());
    painter.restore();
}

} // namespace

ButtonWidget::ButtonWidget(QWidget* parent) : QPushButton(parent) {}

void ButtonWidget::setFaceColor(std::optional<QColor> color)
{
    m_faceColor = color;
    update();
}

QRect ButtonWidget::captionRect() const
{
    if (m_faceColor) {
        const QRect inside = rect().adjusted(EdgeWidth, EdgeWidth, -EdgeWidth, -EdgeWidth);
        // A pressed button's caption moves with its face, as the platform's does.
        return isDown() ? inside.translated(1, 1) : inside;
    }
    QStyleOptionButton option;
    initStyleOption(&option);
    return style()->subElementRect(QStyle::SE_PushButtonContents, &option, this);
}

QRect ButtonWidget::captionBounds() const
{
    return CaptionLayout(text(), font(), captionRect(), this).boundingRect();
}

QRect ButtonWidget::focusRect() const
{
    return rect().adjusted(FocusInset, FocusInset, -FocusInset, -FocusInset);
}

void ButtonWidget::paintEvent(QPaintEvent*)
{
    if (m_faceColor)
        paintFlat();
    else
        paintStyled();
}

void ButtonWidget::paintStyled()
{
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    option.text.clear();
    painter.drawControl(QStyle::CE_PushButtonBevel, option);
    drawCaption(painter);
    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.rect = style()->subElementRect(QStyle::SE_PushButtonFocusRect, &option, this);
        painter.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
    }
}

// Qt's style would shade a coloured face with its gradient and tint it when the button
// has the focus. The platform paints the face of a graphical button in its one colour
// inside a raised edge, sunken while pressed, and shows the focus as a dotted
// rectangle inside the edge.
void ButtonWidget::paintFlat()
{
    QPainter painter(this);
    const QBrush face(*m_faceColor);
    qDrawWinButton(&painter, rect(), palette(), isDown(), &face);
    drawCaption(painter);
    if (hasFocus())
        drawFocusRect(painter, focusRect(), *m_faceColor);
}

// The caption in the button-text colour of the button's state, which is the disabled
// one while the button is disabled, as Qt's style draws it.
void ButtonWidget::drawCaption(QPainter& painter) const
{
    if (text().isEmpty())
        return;
    painter.setPen(QPen(palette().brush(QPalette::ButtonText), painter.pen().widthF()));
    CaptionLayout(text(), font(), captionRect(), this).draw(painter);
}

void ButtonWidget::keyPressEvent(QKeyEvent* event)
{
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && event->modifiers() == Qt::NoModifier) {
        click();
        return;
    }
    QPushButton::keyPressEvent(event);
}

} // namespace forms

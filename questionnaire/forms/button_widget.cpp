#include "forms/button_widget.h"

#include <QKeyEvent>
#include <QStyleOptionButton>
#include <QStylePainter>

namespace forms {

ButtonWidget::ButtonWidget(QWidget* parent) : QPushButton(parent) {}

void ButtonWidget::setFaceColor(std::optional<QColor> color)
{
    m_faceColor = color;
    update();
}

QRect ButtonWidget::captionRect() const
{
    QStyleOptionButton option;
    initStyleOption(&option);
    return style()->subElementRect(QStyle::SE_PushButtonContents, &option, this);
}

void ButtonWidget::paintEvent(QPaintEvent*)
{
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    option.text.clear();
    if (m_faceColor)
        option.palette.setColor(QPalette::Button, *m_faceColor);
    painter.drawControl(QStyle::CE_PushButtonBevel, option);
    painter.drawItemText(captionRect(), CaptionFlags, option.palette, isEnabled(), text(), QPalette::ButtonText);
    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.rect = style()->subElementRect(QStyle::SE_PushButtonFocusRect, &option, this);
        painter.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
    }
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

#include "forms/picture_widget.h"

#include <QPainter>

namespace forms {

PictureWidget::PictureWidget() { setFocusPolicy(Qt::StrongFocus); }

void PictureWidget::setImage(const QImage& image)
{
    m_image = image;
    update();
}

void PictureWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.drawImage(0, 0, m_image);
}

} // namespace forms

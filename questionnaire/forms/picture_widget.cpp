#include "forms/picture_widget.h"

#include "forms/picture_data.h"

#include <QPainter>

namespace forms {

PictureWidget::PictureWidget() { setFocusPolicy(Qt::StrongFocus); }

void PictureWidget::setPicture(const Picture& picture)
{
    m_picture = picture;
    update();
}

void PictureWidget::paintEvent(QPaintEvent*)
{
    if (m_picture.isNull())
        return;
    QPainter painter(this);
    painter.drawImage(0, 0, m_picture.data()->image());
}

} // namespace forms

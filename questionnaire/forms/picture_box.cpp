#include "forms/picture_box.h"

#include "forms/picture_data.h"
#include "forms/qt_color.h"

#include <QPainter>
#include <QWidget>

namespace forms {

namespace {

class PictureWidget : public QWidget {
public:
    PictureWidget() { setFocusPolicy(Qt::StrongFocus); }

    void setPicture(const Picture& picture)
    {
        m_picture = picture;
        update();
    }

protected:
    // The picture is decoded here, when it is first drawn, not when it is set.
    void paintEvent(QPaintEvent*) override
    {
        if (m_picture.isNull())
            return;
        QPainter painter(this);
        painter.drawImage(0, 0, m_picture.data()->image());
    }

private:
    Picture m_picture;
};

} // namespace

PictureBox::PictureBox(Form& form)
    : Control(form, new PictureWidget, vbButtonFace),
      Picture([this] { return m_picture; },
              [this](const forms::Picture& picture) {
                  m_picture = picture;
                  static_cast<PictureWidget*>(widget())->setPicture(picture);
              })
{
    widget()->setAutoFillBackground(true);
    applyBackColor(BackColor);
}

void PictureBox::applyBackColor(OLE_COLOR color)
{
    setPaletteColor(*widget(), QPalette::Window, color);
}

} // namespace forms

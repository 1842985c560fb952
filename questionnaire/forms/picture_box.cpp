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

    void setImage(const QImage& image)
    {
        m_image = image;
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.drawImage(0, 0, m_image);
    }

private:
    QImage m_image;
};

} // namespace

PictureBox::PictureBox(Form& form)
    : Control(form, new PictureWidget, vbButtonFace),
      Picture([this] { return m_picture; },
              [this](const forms::Picture& picture) {
                  m_picture = picture;
                  static_cast<PictureWidget*>(widget())->setImage(picture.isNull() ? QImage() : picture.data()->image);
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

#include "forms/picture_box.h"

#include "forms/picture_data.h"
#include "forms/picture_widget.h"
#include "forms/qt_color.h"

namespace forms {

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

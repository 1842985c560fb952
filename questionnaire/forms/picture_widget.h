#pragma once

#include "forms/picture.h"

#include <QWidget>

namespace forms {

// The Qt side of a picture box: its picture from the top-left corner. It can hold the focus.
class PictureWidget : public QWidget {
public:
    PictureWidget();

    void setPicture(const Picture& picture);

protected:
    // The picture is decoded here, when it is first drawn, not when it is set.
    void paintEvent(QPaintEvent* event) override;

private:
    Picture m_picture;
};

} // namespace forms

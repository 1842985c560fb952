#pragma once

#include <QImage>
#include <QWidget>

namespace forms {

// The Qt side of a picture box: its picture from the top-left corner. It can hold the focus.
class PictureWidget : public QWidget {
public:
    PictureWidget();

    void setImage(const QImage& image);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage m_image;
};

} // namespace forms

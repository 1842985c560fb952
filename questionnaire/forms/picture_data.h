#pragma once

#include "forms/picture.h"

#include <QCursor>
#include <QImage>
#include <QPoint>

namespace forms {

struct PictureData {
    QImage image;
    // Where a pointer image points; the top-left corner unless its file says otherwise.
    QPoint hotSpot;
};

// Embedded pictures live under this resource prefix.
inline constexpr char PictureResourcePrefix[] = ":/pictures/";

QCursor toQCursor(const Picture& picture);

} // namespace forms

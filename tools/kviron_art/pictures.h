#pragma once

#include <QImage>
#include <QPoint>

// The start window's two pictures, 320 x 240, opaque.
QImage drawTitlePicture();
QImage drawIntroductionPicture();

// The application icon and the hand pointer, 32 x 32 with transparency, drawn in
// the colours of the sixteen-colour palette of icon_file.h.
QImage drawEyeIcon();
QImage drawHandPointer();

// The hand pointer's hot spot: the tip of the raised index finger.
QPoint handHotSpot(const QImage &hand);

#pragma once

#include <QImage>

// The fixed colour table of every 8-bit picture: the 216 colours of the
// 6 x 6 x 6 cube and 40 further greys, so that smoothed edges stay grey.
QList<QRgb> fixedPalette();

// Nearest colour of the fixed table for every pixel, without dithering.
QImage toIndexed8(const QImage &image);

// Black where the pixel is darker than middle grey, white elsewhere.
QImage toMono(const QImage &image);

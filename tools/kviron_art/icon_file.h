#pragma once

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QPoint>

#include <array>

// The fixed palette of the sixteen-colour icon and pointer: the usual sixteen
// colours of the display adapters that such icons were made for.
inline constexpr std::array<QRgb, 16> iconPalette = {
    0xff000000, 0xff800000, 0xff008000, 0xff808000, 0xff000080, 0xff800080,
    0xff008080, 0xffc0c0c0, 0xff808080, 0xffff0000, 0xff00ff00, 0xffffff00,
    0xff0000ff, 0xffff00ff, 0xff00ffff, 0xffffffff,
};

// A file of one 32 x 32 image at four bits per pixel with its transparency mask:
// an icon (ICO) or, with a hot spot, a cursor (CUR). Each pixel takes the nearest
// palette colour; a pixel less than half opaque becomes transparent.
QByteArray encodeIconFile(const QImage &image);
QByteArray encodeCursorFile(const QImage &image, QPoint hotSpot);

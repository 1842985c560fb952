#include "palette.h"

#include <algorithm>

QList<QRgb> fixedPalette()
{
    QList<QRgb> colours;
    for (int r = 0; r < 6; ++r)
        for (int g = 0; g < 6; ++g)
            for (int b = 0; b < 6; ++b)
                colours.append(qRgb(51 * r, 51 * g, 51 * b));
    // The cube holds the greys 0, 51, ..., 255; these 40 fill the gaps between them.
    for (int level = 6; level < 256; level += 6)
        if (level % 51 != 0)
            colours.append(qRgb(level, level, level));
    return colours;
}

namespace {

// Qt leaves the bytes that pad a scan line to four bytes uninitialised and
// the BMP writer copies them into the file; zero them so that drawing the
// same picture twice gives the same file.
QImage withClearedPadding(QImage image)
{
    const int usedBytes = (image.width() * image.depth() + 7) / 8;
    for (int y = 0; y < image.height(); ++y)
        std::fill(image.scanLine(y) + usedBytes, image.scanLine(y) + image.bytesPerLine(), uchar(0));
    return image;
}

} // namespace

QImage toIndexed8(const QImage &image)
{
    return withClearedPadding(image.convertToFormat(QImage::Format_Indexed8, fixedPalette(),
                                                    Qt::ThresholdDither | Qt::AvoidDither));
}

QImage toMono(const QImage &image)
{
    return withClearedPadding(image.convertToFormat(QImage::Format_Mono,
                                                    Qt::MonoOnly | Qt::ThresholdDither | Qt::AvoidDither));
}

#include "icon_file.h"

#include <QtEndian>

#include <climits>
#include <stdexcept>

namespace {

constexpr int side = 32;
constexpr int colourRowBytes = side / 2;   // two pixels a byte, already a multiple of 4
constexpr int maskRowBytes = side / 8;     // one bit a pixel, already a multiple of 4
constexpr int directorySize = 6 + 16;
constexpr int headerSize = 40;
constexpr int paletteSize = 16 * 4;
constexpr int colourSize = colourRowBytes * side;
constexpr int maskSize = maskRowBytes * side;

enum class ResourceType : quint16 { Icon = 1, Cursor = 2 };

void put16(QByteArray &out, quint16 value)
{
    const quint16 le = qToLittleEndian(value);
    out.append(reinterpret_cast<const char *>(&le), sizeof le);
}

void put32(QByteArray &out, quint32 value)
{
    const quint32 le = qToLittleEndian(value);
    out.append(reinterpret_cast<const char *>(&le), sizeof le);
}

int nearestPaletteIndex(QRgb colour)
{
    int best = 0;
    int bestDistance = INT_MAX;
    for (int i = 0; i < int(iconPalette.size()); ++i) {
        const int dr = qRed(colour) - qRed(iconPalette[i]);
        const int dg = qGreen(colour) - qGreen(iconPalette[i]);
        const int db = qBlue(colour) - qBlue(iconPalette[i]);
        const int distance = dr * dr + dg * dg + db * db;
        if (distance < bestDistance) {
            best = i;
            bestDistance = distance;
        }
    }
    return best;
}

// The image part of the file: a bitmap header whose height counts the colour
// rows and the mask rows together, the palette, then the colour pixels and the
// mask, each bottom row first. Transparent pixels are black in the colour part
// and set in the mask, so that they leave the screen as it was.
QByteArray encodeImage(const QImage &source)
{
    if (source.size() != QSize(side, side))
        throw std::invalid_argument("an icon image must be 32 x 32 pixels");
    const QImage image = source.convertToFormat(QImage::Format_ARGB32);

    QByteArray out;
    put32(out, headerSize);
    put32(out, side);
    put32(out, 2 * side);
    put16(out, 1);  // planes
    put16(out, 4);  // bits per pixel
    put32(out, 0);  // no compression
    put32(out, colourSize + maskSize);
    put32(out, 0);  // horizontal resolution, unused
    put32(out, 0);  // vertical resolution, unused
    put32(out, 16); // colours used
    put32(out, 0);  // all colours important
    for (QRgb colour : iconPalette) {
        out.append(char(qBlue(colour)));
        out.append(char(qGreen(colour)));
        out.append(char(qRed(colour)));
        out.append('\0');
    }

    QByteArray colours(colourSize, '\0');
    QByteArray mask(maskSize, '\0');
    for (int y = 0; y < side; ++y) {
        const int row = side - 1 - y;
        for (int x = 0; x < side; ++x) {
            const QRgb pixel = image.pixel(x, y);
            if (qAlpha(pixel) < 128) {
                mask[row * maskRowBytes + x / 8] |= char(0x80 >> (x % 8));
                continue;
            }
            const int index = nearestPaletteIndex(pixel);
            colours[row * colourRowBytes + x / 2] |= char(x % 2 == 0 ? index << 4 : index);
        }
    }
    out.append(colours);
    out.append(mask);
    return out;
}

// The directory of one entry. For an icon the two words after the colour count
// are the planes and the bit depth; a cursor keeps its hot spot there instead.
QByteArray encodeFile(const QImage &image, ResourceType type, quint16 word1, quint16 word2)
{
    const QByteArray body = encodeImage(image);
    QByteArray out;
    put16(out, 0); // reserved
    put16(out, quint16(type));
    put16(out, 1); // one image
    out.append(char(side));
    out.append(char(side));
    out.append(char(16)); // colours
    out.append('\0');     // reserved
    put16(out, word1);
    put16(out, word2);
    put32(out, body.size());
    put32(out, directorySize);
    out.append(body);
    Q_ASSERT(out.size() == directorySize + headerSize + paletteSize + colourSize + maskSize);
    return out;
}

} // namespace

QByteArray encodeIconFile(const QImage &image)
{
    return encodeFile(image, ResourceType::Icon, 1, 4);
}

QByteArray encodeCursorFile(const QImage &image, QPoint hotSpot)
{
    if (!QRect(0, 0, side, side).contains(hotSpot))
        throw std::invalid_argument("the hot spot lies outside the cursor image");
    return encodeFile(image, ResourceType::Cursor, quint16(hotSpot.x()), quint16(hotSpot.y()));
}

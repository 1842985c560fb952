#include "ico_writer.h"

#include <QFile>
#include <QtEndian>

#include <array>
#include <climits>

namespace {

constexpr int side = 32;
constexpr int colourRowBytes = side / 2;  // two pixels per byte
constexpr int maskRowBytes = side / 8;    // already a multiple of four
constexpr int infoHeaderBytes = 40;
constexpr int paletteBytes = 16 * 4;
constexpr int imageBytes = infoHeaderBytes + paletteBytes + side * colourRowBytes + side * maskRowBytes;
constexpr int directoryBytes = 6 + 16;

// The sixteen colours of the standard Windows palette, in its order.
constexpr std::array<QRgb, 16> standardColours{
    0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080, 0x008080, 0xc0c0c0,
    0x808080, 0xff0000, 0x00ff00, 0xffff00, 0x0000ff, 0xff00ff, 0x00ffff, 0xffffff,
};

int nearestColour(QRgb pixel)
{
    int best = 0;
    int bestDistance = INT_MAX;
    for (int i = 0; i < int(standardColours.size()); ++i) {
        const int dr = qRed(pixel) - qRed(standardColours[i]);
        const int dg = qGreen(pixel) - qGreen(standardColours[i]);
        const int db = qBlue(pixel) - qBlue(standardColours[i]);
        const int distance = dr * dr + dg * dg + db * db;
        if (distance < bestDistance) {
            best = i;
            bestDistance = distance;
        }
    }
    return best;
}

void put16(QByteArray &bytes, quint16 value)
{
    char raw[2];
    qToLittleEndian(value, raw);
    bytes.append(raw, 2);
}

void put32(QByteArray &bytes, quint32 value)
{
    char raw[4];
    qToLittleEndian(value, raw);
    bytes.append(raw, 4);
}

// ICONDIR and its one ICONDIRENTRY.
void putDirectory(QByteArray &bytes)
{
    put16(bytes, 0);         // reserved
    put16(bytes, 1);         // resource type: icon
    put16(bytes, 1);         // one image
    bytes.append(char(side));
    bytes.append(char(side));
    bytes.append(char(16));  // colours in the palette
    bytes.append(char(0));   // reserved
    put16(bytes, 1);         // planes
    put16(bytes, 4);         // bits per pixel
    put32(bytes, imageBytes);
    put32(bytes, directoryBytes);
}

// BITMAPINFOHEADER; the height counts the colour rows and the mask rows.
void putInfoHeader(QByteArray &bytes)
{
    put32(bytes, infoHeaderBytes);
    put32(bytes, side);
    put32(bytes, 2 * side);
    put16(bytes, 1);
    put16(bytes, 4);
    put32(bytes, 0);  // no compression
    put32(bytes, side * colourRowBytes + side * maskRowBytes);
    put32(bytes, 0);
    put32(bytes, 0);
    put32(bytes, 16);
    put32(bytes, 0);
}

void putPalette(QByteArray &bytes)
{
    for (QRgb colour : standardColours) {
        bytes.append(char(qBlue(colour)));
        bytes.append(char(qGreen(colour)));
        bytes.append(char(qRed(colour)));
        bytes.append(char(0));
    }
}

// Both planes are stored bottom row first. A transparent pixel has colour 0
// and mask bit 1, so the screen shows through it.
void putPixels(QByteArray &bytes, const QImage &image)
{
    QByteArray mask;
    for (int y = side - 1; y >= 0; --y) {
        std::array<quint8, maskRowBytes> maskRow{};
        for (int x = 0; x < side; x += 2) {
            quint8 pair = 0;
            for (int half = 0; half < 2; ++half) {
                const QRgb pixel = image.pixel(x + half, y);
                const bool transparent = qAlpha(pixel) < 128;
                const int index = transparent ? 0 : nearestColour(pixel);
                pair |= quint8(index << (half == 0 ? 4 : 0));
                if (transparent)
                    maskRow[(x + half) / 8] |= quint8(0x80 >> ((x + half) % 8));
            }
            bytes.append(char(pair));
        }
        mask.append(reinterpret_cast<const char *>(maskRow.data()), maskRowBytes);
    }
    bytes.append(mask);
}

} // namespace

bool writeSixteenColourIcon(const QImage &image, const QString &path)
{
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    if (argb.size() != QSize(side, side))
        return false;
    QByteArray bytes;
    putDirectory(bytes);
    putInfoHeader(bytes);
    putPalette(bytes);
    putPixels(bytes, argb);
    Q_ASSERT(bytes.size() == directoryBytes + imageBytes);

    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

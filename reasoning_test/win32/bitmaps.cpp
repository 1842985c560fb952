#include "win32/gdi_objects.h"
#include "win32/resources.h"
#include "win32/text_codec.h"
#include "win32/user32.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QImageReader>

namespace win32 {

namespace {

// A BMP file says how many bits each pixel had; Qt's decoded image may use more.
int storedBitsPerPixel(const QByteArray& file, const QImage& image)
{
    constexpr qsizetype BitCountOffset = 28;
    if (file.size() >= BitCountOffset + 2 && file.startsWith("BM"))
        return static_cast<unsigned char>(file[BitCountOffset]) |
               (static_cast<unsigned char>(file[BitCountOffset + 1]) << 8);
    return image.depth();
}

HBITMAP loadBitmapFile(const QString& path, const QString& description)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return nullptr;
    // The file is read once, for the image and its header both. Only the BMP reader is
    // asked: letting Qt guess the format would load every image plugin.
    QByteArray bytes = file.readAll();
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "bmp");
    reader.setAutoDetectImageFormat(false);
    const QImage image = reader.read();
    if (image.isNull())
        return nullptr;
    return static_cast<HBITMAP>(addGdiObject(GdiObject{BitmapObject{image, storedBitsPerPixel(bytes, image), description}, false}));
}

} // namespace

} // namespace win32

HBITMAP WINAPI LoadBitmapA(HINSTANCE instance, LPCSTR bitmapName)
{
    const win32::BitmapResource* resource = win32::findBitmapResource(instance, bitmapName);
    return resource ? win32::loadBitmapFile(QString::fromUtf8(resource->path), win32::fromAnsi(resource->description))
                    : nullptr;
}

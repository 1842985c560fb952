#include "win32/gdi_objects.h"
#include "win32/resources.h"
#include "win32/user32.h"

#include <QFile>
#include <QImage>

namespace win32 {

namespace {

// A BMP file says how many bits each pixel had; Qt's decoded image may use more.
int storedBitsPerPixel(const QString& path, const QImage& image)
{
    constexpr qint64 BitCountOffset = 28;
    QFile file(path);
    if (file.open(QIODevice::ReadOnly)) {
        const QByteArray header = file.read(BitCountOffset + 2);
        if (header.size() == BitCountOffset + 2 && header.startsWith("BM"))
            return static_cast<unsigned char>(header[BitCountOffset]) |
                   (static_cast<unsigned char>(header[BitCountOffset + 1]) << 8);
    }
    return image.depth();
}

HBITMAP loadBitmapFile(const QString& path)
{
    const QImage image(path);
    if (image.isNull())
        return nullptr;
    return static_cast<HBITMAP>(addGdiObject(GdiObject{BitmapObject{image, storedBitsPerPixel(path, image)}, false}));
}

} // namespace

} // namespace win32

HBITMAP WINAPI LoadBitmapA(HINSTANCE instance, LPCSTR bitmapName)
{
    const win32::BitmapResource* resource = win32::findBitmapResource(instance, bitmapName);
    return resource ? win32::loadBitmapFile(QString::fromUtf8(resource->path)) : nullptr;
}

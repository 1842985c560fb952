#include "forms/picture_data.h"

#include "forms/cursor_file.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QPixmap>

namespace forms {

namespace {

// A reader of the named format only: guessing from the content is what would load every
// image plugin.
struct NamedFormatReader {
    NamedFormatReader(const QByteArray& file, const QByteArray& format)
    {
        buffer.setData(file);
        buffer.open(QIODevice::ReadOnly);
        reader.setDevice(&buffer);
        reader.setFormat(format);
        reader.setAutoDetectImageFormat(false);
    }

    QBuffer buffer;
    QImageReader reader;
};

} // namespace

PictureData::PictureData(QByteArray file, QByteArray format) : m_file(std::move(file)), m_format(std::move(format)) {}

bool PictureData::readable() const
{
    return NamedFormatReader(m_file, m_format).reader.canRead();
}

const QImage& PictureData::image() const
{
    if (!m_image)
        m_image = NamedFormatReader(m_file, m_format).reader.read();
    return *m_image;
}

bool PictureData::decoded() const
{
    return m_image.has_value();
}

QPoint PictureData::hotSpot() const
{
    return cursorHotSpot(m_file).value_or(QPoint());
}

Picture::Picture(std::shared_ptr<const PictureData> data) : m_data(std::move(data)) {}

bool Picture::isNull() const
{
    return !m_data;
}

const PictureData* Picture::data() const
{
    return m_data.get();
}

Picture LoadResPicture(const std::string& name)
{
    const QString fileName = QString::fromStdString(name);
    QFile file(QLatin1String(PictureResourcePrefix) + fileName);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    auto data = std::make_shared<PictureData>(file.readAll(), QFileInfo(fileName).suffix().toLower().toLatin1());
    if (!data->readable())
        return {};
    return Picture(std::move(data));
}

QCursor toQCursor(const Picture& picture)
{
    if (picture.isNull())
        return QCursor(Qt::ArrowCursor);
    const QPoint hotSpot = picture.data()->hotSpot();
    return QCursor(QPixmap::fromImage(picture.data()->image()), hotSpot.x(), hotSpot.y());
}

} // namespace forms

#include "forms/picture_data.h"

#include "forms/cursor_file.h"

#include <QFile>
#include <QPixmap>

namespace forms {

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
    QFile file(QLatin1String(PictureResourcePrefix) + QString::fromStdString(name));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray bytes = file.readAll();
    auto data = std::make_shared<PictureData>();
    data->image = QImage::fromData(bytes);
    if (data->image.isNull())
        return {};
    data->hotSpot = cursorHotSpot(bytes).value_or(QPoint());
    return Picture(std::move(data));
}

QCursor toQCursor(const Picture& picture)
{
    if (picture.isNull())
        return QCursor(Qt::ArrowCursor);
    return QCursor(QPixmap::fromImage(picture.data()->image), picture.data()->hotSpot.x(),
                   picture.data()->hotSpot.y());
}

} // namespace forms

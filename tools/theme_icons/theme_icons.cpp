#include "theme_icons.h"

#include <QDir>
#include <QImage>
#include <QImageReader>

QString writeThemeIcons(const QString &iconFile, const QString &folder)
{
    QImageReader reader(iconFile);
    const QImage icon = reader.read().convertToFormat(QImage::Format_ARGB32);
    if (icon.isNull())
        return QStringLiteral("cannot read %1: %2").arg(iconFile, reader.errorString());
    if (!QDir().mkpath(folder))
        return QStringLiteral("cannot create %1").arg(folder);
    for (const int size : themeIconSizes) {
        // Qt's fast transformation is nearest-neighbour sampling: the icon's hard
        // edges and its sixteen colours survive at every size.
        const QImage scaled = icon.scaled(size, size, Qt::IgnoreAspectRatio, Qt::FastTransformation);
        const QString path = QDir(folder).filePath(QStringLiteral("%1x%1.png").arg(size));
        if (!scaled.save(path, "PNG"))
            return QStringLiteral("cannot write %1").arg(path);
        if (QImage(path).size() != QSize(size, size))
            return QStringLiteral("%1 does not read back").arg(path);
    }
    return {};
}

// Draws the pictures of the intelligence test into the program's resource
// folder and a contact sheet of the task pictures for review.
//
//   vantrel_art <bitmap folder> <contact sheet .png> [theme icon folder]
//
// With a third folder, the icon is also written there as the desktop theme's PNG files.

#include "contact_sheet.h"
#include "ico_writer.h"
#include "palette.h"
#include "pictures.h"
#include "theme_icons.h"

#include <QDir>
#include <QGuiApplication>
#include <QImageReader>

#include <cstdio>

namespace {

enum class Depth { Mono = 1, Palette = 8, TrueColour = 24 };

struct Picture {
    QString name;
    QSize size;
    Depth depth;
    QImage (*draw)();
};

const Picture taskPictures[] = {
    {"TASK1", {225, 400}, Depth::Palette, drawTask1},
    {"TASK9", {225, 430}, Depth::Palette, drawTask9},
    {"TASK10", {164, 164}, Depth::Palette, drawTask10},
    {"TASK11", {80, 345}, Depth::Mono, drawTask11},
    {"TASK13", {210, 200}, Depth::Palette, drawTask13},
    {"TASK14", {80, 80}, Depth::Palette, drawTask14},
    {"TASK16", {220, 100}, Depth::Palette, drawTask16},
    {"TASK19", {220, 400}, Depth::Palette, drawTask19},
    {"TASK21", {220, 64}, Depth::Palette, drawTask21},
    {"TASK22", {225, 180}, Depth::Palette, drawTask22},
    {"TASK25", {400, 200}, Depth::Palette, drawTask25},
    {"TASK30", {225, 450}, Depth::Palette, drawTask30},
    {"TASK34", {150, 64}, Depth::Palette, drawTask34},
    {"TASK37", {280, 64}, Depth::Palette, drawTask37},
    {"TASK40", {230, 80}, Depth::Palette, drawTask40},
};

const Picture programPictures[] = {
    {"bitmapbegin", {210, 150}, Depth::TrueColour, drawStartButtonFace},
    {"MYFOTO", {64, 64}, Depth::Palette, drawAuthorPortrait},
};

int fail(const QString &message)
{
    std::fprintf(stderr, "vantrel_art: %s\n", qPrintable(message));
    return 1;
}

QImage inDepth(const QImage &image, Depth depth)
{
    switch (depth) {
    case Depth::Mono:
        return toMono(image);
    case Depth::Palette:
        return toIndexed8(image);
    case Depth::TrueColour:
        return image.convertToFormat(QImage::Format_RGB32);
    }
    return image;
}

// Writes one picture as BMP and reads it back; returns the picture as read,
// or a null image after printing what went wrong.
QImage writeBitmap(const QDir &folder, const Picture &picture)
{
    const QImage drawn = picture.draw();
    if (drawn.size() != picture.size) {
        fail(QStringLiteral("%1 was drawn at the wrong size").arg(picture.name));
        return {};
    }
    const QString path = folder.filePath(picture.name + QStringLiteral(".bmp"));
    if (!inDepth(drawn, picture.depth).save(path, "BMP")) {
        fail(QStringLiteral("cannot write %1").arg(path));
        return {};
    }
    const QImage read(path);
    // Qt reads a 24-bit BMP into a 32-bit image.
    const int expectedDepth = picture.depth == Depth::TrueColour ? 32 : int(picture.depth);
    if (read.size() != picture.size || read.depth() != expectedDepth) {
        fail(QStringLiteral("%1 does not read back as written").arg(path));
        return {};
    }
    return read;
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    const QStringList arguments = application.arguments();
    if (arguments.size() != 3 && arguments.size() != 4)
        return fail(QStringLiteral("usage: vantrel_art <bitmap folder> <contact sheet .png> [theme icon folder]"));
    const QDir folder(arguments[1]);
    if (!folder.mkpath(QStringLiteral(".")))
        return fail(QStringLiteral("cannot create %1").arg(arguments[1]));

    QList<NamedPicture> sheet;
    for (const Picture &picture : taskPictures) {
        const QImage read = writeBitmap(folder, picture);
        if (read.isNull())
            return 1;
        sheet.append({picture.name, read});
    }
    for (const Picture &picture : programPictures)
        if (writeBitmap(folder, picture).isNull())
            return 1;

    const QString iconPath = folder.filePath(QStringLiteral("IconIQ.ico"));
    if (!writeSixteenColourIcon(drawIconBadge(), iconPath))
        return fail(QStringLiteral("cannot write %1").arg(iconPath));
    QImageReader icon(iconPath);
    if (icon.read().size() != QSize(32, 32))
        return fail(QStringLiteral("%1 does not read back: %2").arg(iconPath, icon.errorString()));
    if (arguments.size() == 4) {
        if (const QString failure = writeThemeIcons(iconPath, arguments[3]); !failure.isEmpty())
            return fail(failure);
    }

    if (!drawContactSheet(sheet).save(arguments[2], "PNG"))
        return fail(QStringLiteral("cannot write %1").arg(arguments[2]));
    return 0;
}

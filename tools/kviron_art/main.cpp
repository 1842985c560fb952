// Draws the questionnaire's artwork into the folder given as the first argument:
// title.bmp, introduction.bmp, eye.ico and hand.cur. Each file is read back
// through Qt's own readers before the program reports success. With a second
// folder, the icon is also written there as the desktop theme's PNG files.

#include "icon_file.h"
#include "pictures.h"
#include "theme_icons.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImageReader>

#include <cstdio>
#include <stdexcept>

namespace {

void writeBitmap(const QDir &folder, const QString &name, const QImage &image)
{
    // Stored as 24-bit colour: Qt's BMP writer uses 24 bits for any image without
    // a colour table, and the pictures are opaque.
    if (!image.convertToFormat(QImage::Format_RGB888).save(folder.filePath(name), "BMP"))
        throw std::runtime_error("cannot write " + folder.filePath(name).toStdString());
}

void writeBytes(const QDir &folder, const QString &name, const QByteArray &bytes)
{
    QFile file(folder.filePath(name));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        throw std::runtime_error("cannot write " + file.fileName().toStdString());
}

void checkReadable(const QDir &folder, const QString &name, QSize size)
{
    QImageReader reader(folder.filePath(name));
    const QByteArray format = reader.format();
    const QImage image = reader.read();
    if (image.isNull() || image.size() != size)
        throw std::runtime_error("Qt cannot read back " + folder.filePath(name).toStdString()
                                 + ": " + reader.errorString().toStdString());
    std::printf("%s: %s, %d x %d\n", qPrintable(name), format.constData(),
                image.width(), image.height());
}

} // namespace

int main(int argc, char *argv[])
{
    // The tool shows no window, so it needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 2 && argc != 3) {
        std::fprintf(stderr, "usage: kviron_art OUTPUT_FOLDER [THEME_ICON_FOLDER]\n");
        return 2;
    }
    try {
        const QDir folder(QString::fromLocal8Bit(argv[1]));
        if (!QDir().mkpath(folder.path()))
            throw std::runtime_error("cannot create " + folder.path().toStdString());

        writeBitmap(folder, "title.bmp", drawTitlePicture());
        writeBitmap(folder, "introduction.bmp", drawIntroductionPicture());
        writeBytes(folder, "eye.ico", encodeIconFile(drawEyeIcon()));
        const QImage hand = drawHandPointer();
        const QPoint hotSpot = handHotSpot(hand);
        writeBytes(folder, "hand.cur", encodeCursorFile(hand, hotSpot));

        checkReadable(folder, "title.bmp", QSize(320, 240));
        checkReadable(folder, "introduction.bmp", QSize(320, 240));
        checkReadable(folder, "eye.ico", QSize(32, 32));
        checkReadable(folder, "hand.cur", QSize(32, 32));
        std::printf("hand.cur hot spot: %d, %d\n", hotSpot.x(), hotSpot.y());
        if (argc == 3) {
            const QString failure = writeThemeIcons(folder.filePath("eye.ico"), QString::fromLocal8Bit(argv[2]));
            if (!failure.isEmpty())
                throw std::runtime_error(failure.toStdString());
        }
    } catch (const std::exception &error) {
        std::fprintf(stderr, "kviron_art: %s\n", error.what());
        return 1;
    }
    return 0;
}

#pragma once

#include "forms/picture.h"

#include <QByteArray>
#include <QCursor>
#include <QImage>
#include <QPoint>

#include <optional>

namespace forms {

// An embedded picture file. It is decoded when it is first drawn, so that a picture that
// stays hidden costs its program nothing at start.
class PictureData {
public:
    // The format is named (as the file's extension names it) so that Qt asks only that
    // format's decoder instead of loading every image plugin to guess.
    PictureData(QByteArray file, QByteArray format);

    // Whether the file's header is one of its format, read without decoding the image.
    bool readable() const;
    const QImage& image() const;
    bool decoded() const;
    // Where a pointer image points; the top-left corner unless its file says otherwise.
    QPoint hotSpot() const;

private:
    QByteArray m_file;
    QByteArray m_format;
    mutable std::optional<QImage> m_image;
};

// Embedded pictures live under this resource prefix.
inline constexpr char PictureResourcePrefix[] = ":/pictures/";

QCursor toQCursor(const Picture& picture);

} // namespace forms

#pragma once

#include <QImage>
#include <QString>

// Writes a Windows icon file that holds one 32 x 32 image in the sixteen
// standard colours (4 bits per pixel) with its transparency mask. Pixels of
// the image with alpha below one half become transparent; the others take the
// nearest of the sixteen colours. Returns false when the file cannot be written.
bool writeSixteenColourIcon(const QImage &image, const QString &path);

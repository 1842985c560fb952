#pragma once

#include <QByteArray>
#include <QPoint>

#include <optional>

namespace forms {

// The hot spot of the first image in a Windows cursor file, which Qt's reader does not
// report; nothing for data that is not a cursor file.
std::optional<QPoint> cursorHotSpot(const QByteArray& file);

} // namespace forms

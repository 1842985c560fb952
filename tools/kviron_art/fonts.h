#pragma once

#include <QFont>
#include <QString>

// The face of the given family at a pixel size. Throws std::runtime_error when
// the machine has no such family, so that a redraw never silently falls back to
// another face.
QFont requireFont(const QString &family, int pixelSize, QFont::Weight weight,
                  bool italic = false);

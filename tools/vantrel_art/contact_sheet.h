#pragma once

#include <QImage>
#include <QList>
#include <QString>

struct NamedPicture {
    QString name;
    QImage image;
};

// All pictures at their own size on a grey sheet, each under its name, in
// rows no wider than the sheet allows.
QImage drawContactSheet(const QList<NamedPicture> &pictures);

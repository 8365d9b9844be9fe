#pragma once

#include <QImage>
#include <QString>

#include <optional>

namespace qv {

// The cartoon jumble's picture from a file chosen, dropped or picked in the Pictures folder.
// The file comes from outside: its content decides the format (GIF, JPEG, BMP or PNG), and the
// decoder refuses a picture whose decoded size passes Qt's allocation limit. Nothing when the
// file gives no picture.
std::optional<QImage> readCartoonPicture(const QString& path);

// The endings the picture dialogs list: the Load Graphic dialog JPEG and PNG, the Photos
// dialog every picture the cartoon takes.
QStringList loadGraphicEndings();
QStringList photoEndings();

} // namespace qv

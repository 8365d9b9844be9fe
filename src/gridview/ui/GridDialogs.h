#pragma once

#include <QImage>
#include <QString>

class QFileDialog;
class QWidget;

namespace qv {

// The open dialog of the add-graphic command: modal within `parent`, starting in `startIn`
// (a folder, or a file whose folder is used), filtered to JPEG and PNG files. Returns the
// chosen file, or an empty text when the user cancelled.
QString choosePictureFileDialog(QWidget* parent, const QString& startIn, const QString& title, const QString& prompt);
// That dialog, built but not shown; the caller owns it.
QFileDialog* buildPictureFileDialog(QWidget* parent, const QString& startIn, const QString& title,
                                    const QString& prompt);

// The picture export: a save dialog in which the user picks name, folder and format; the
// picture is written whole or not at all. True when it was saved.
bool exportPictureDialog(QWidget* parent, const QImage& picture);

} // namespace qv

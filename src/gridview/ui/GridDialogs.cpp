/*
 * Runs the file dialogs for bringing a picture in and for exporting one. Choosing builds a dialog,
 * runs it and hands back only a path, reading nothing from the file. Exporting takes a path,
 * settles the format, encodes in memory and only then writes to disk.
 */
#include "gridview/ui/GridDialogs.h"
#include "text/App.h"

#include "platform/SaveFile.h"

#include <QBuffer>
#include <QFileDialog>
#include <QFileInfo>

#include <memory>

namespace qv {

QFileDialog* buildPictureFileDialog(QWidget* parent, const QString& startIn, const QString& title,
                                    const QString& prompt) {
    auto* dialog = new QFileDialog(parent, title);
    dialog->setWindowModality(Qt::WindowModal);
    dialog->setAcceptMode(QFileDialog::AcceptOpen);
    dialog->setFileMode(QFileDialog::ExistingFile);
    const QFileInfo start(startIn);
    // A path that is not an existing folder counts as a file, so "/a/b.png" starts the dialog in
    // "/a".
    dialog->setDirectory(start.isDir() ? start.absoluteFilePath() : start.absolutePath());
    // The list of types shows the types' names; the patterns only do the filtering.
    dialog->setOption(QFileDialog::HideNameFilterDetails, true);
    dialog->setNameFilters({App::kPictureFilesFilter(),
                            App::kJpegFilesFilter(), App::kPngFilesFilter()});
    dialog->setLabelText(QFileDialog::FileType, prompt);
    return dialog;
}

QString choosePictureFileDialog(QWidget* parent, const QString& startIn, const QString& title, const QString& prompt) {
    // Deleted on return rather than left to pile up as a child of `parent`.
    std::unique_ptr<QFileDialog> dialog(buildPictureFileDialog(parent, startIn, title, prompt));
    if (dialog->exec() != QDialog::Accepted || dialog->selectedFiles().isEmpty())
        return QString();
    return dialog->selectedFiles().first();
}

bool exportPictureDialog(QWidget* parent, const QImage& picture) {
    QString filter;
    const QString file = QFileDialog::getSaveFileName(
        parent, QString(), QString(),
        App::kPictureExportFilters(), &filter,
        QFileDialog::HideNameFilterDetails);
    // Cancelling gives the same false as a failed encoding or write.
    if (file.isEmpty())
        return false;
    // The name's ending decides the format; without a known one, the chosen filter does.
    const QString suffix = QFileInfo(file).suffix().toLower();
    // PNG stands unless a test below replaces it: "a.jpg" is JPEG under any filter, "a.tif" under
    // a filter starting with "BMP" is BMP.
    QByteArray format = "PNG";
    if (suffix == QLatin1String("jpg") || suffix == QLatin1String("jpeg"))
        format = "JPEG";
    else if (suffix == QLatin1String("bmp"))
        format = "BMP";
    else if (suffix != QLatin1String("png") && filter.startsWith(QLatin1String("JPEG")))
        format = "JPEG";
    else if (suffix != QLatin1String("png") && filter.startsWith(QLatin1String("BMP")))
        format = "BMP";
    // Encoded in memory first, so a picture that fails to encode never touches the file.
    QByteArray encoded;
    QBuffer buffer(&encoded);
    buffer.open(QIODevice::WriteOnly);
    if (!picture.save(&buffer, format.constData(), format == "JPEG" ? 100 : -1))
        return false;
    return writeFileWhole(file, encoded);
}

} // namespace qv

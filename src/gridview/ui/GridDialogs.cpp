#include "gridview/ui/GridDialogs.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QSaveFile>

namespace qv {

QString choosePictureFileDialog(QWidget* parent, const QString& startIn, const QString& title, const QString& prompt) {
    QFileDialog dialog(parent, title);
    dialog.setWindowModality(Qt::WindowModal);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    const QFileInfo start(startIn);
    dialog.setDirectory(start.isDir() ? start.absoluteFilePath() : start.absolutePath());
    dialog.setNameFilters({QStringLiteral("image/jpeg, image/png (*.jpg *.jpeg *.png)"),
                           QStringLiteral("image/jpeg (*.jpg *.jpeg)"), QStringLiteral("image/png (*.png)")});
    dialog.setLabelText(QFileDialog::FileType, prompt);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    return dialog.selectedFiles().first();
}

bool exportPictureDialog(QWidget* parent, const QImage& picture) {
    QString filter;
    const QString file = QFileDialog::getSaveFileName(
        parent, QString(), QString(),
        QStringLiteral("PNG (*.png);;JPEG (*.jpg *.jpeg);;BMP (*.bmp)"), &filter);
    if (file.isEmpty())
        return false;
    // The name's ending decides the format; without a known one, the chosen filter does.
    const QString suffix = QFileInfo(file).suffix().toLower();
    QByteArray format = "PNG";
    if (suffix == QLatin1String("jpg") || suffix == QLatin1String("jpeg"))
        format = "JPEG";
    else if (suffix == QLatin1String("bmp"))
        format = "BMP";
    else if (suffix != QLatin1String("png") && filter.startsWith(QLatin1String("JPEG")))
        format = "JPEG";
    else if (suffix != QLatin1String("png") && filter.startsWith(QLatin1String("BMP")))
        format = "BMP";
    QSaveFile out(file);
    if (!out.open(QIODevice::WriteOnly))
        return false;
    if (!picture.save(&out, format.constData(), format == "JPEG" ? 100 : -1)) {
        out.cancelWriting();
        return false;
    }
    return out.commit();
}

} // namespace qv

/*
 * Builds the fonts, labels and corner picture that the dictionary dialogs place at fixed pixel
 * positions.
 */
#include "dictionary/ui/DictionaryControls.h"
#include "documents/FileTypes.h"

#include "host/Pictures.h"

#include <QApplication>
#include <QLabel>
#include <QPixmap>

namespace qv::dictui {

QFont designFont(const QString& family, int pixels, bool bold, bool underline) {
    QFont f = family.isEmpty() ? QApplication::font() : QFont(family);
    // A pixel size keeps the text in step with the fixed pixel frames, whatever the screen's
    // resolution.
    f.setPixelSize(pixels);
    f.setBold(bold);
    f.setUnderline(underline);
    return f;
}

QLabel* label(QWidget* parent, const QString& name, const QString& text, const QRect& r, const QFont& font) {
    auto* l = new QLabel(text, parent);
    l->setObjectName(name);
    l->setGeometry(r);
    l->setFont(font);
    return l;
}

QLabel* pictureWell(QWidget* parent, const QRect& r) {
    auto* well = new QLabel(parent);
    well->setObjectName(QStringLiteral("ImageWell1"));
    well->setGeometry(r);
    well->setAlignment(Qt::AlignCenter);
    const QImage picture = namedPicture(QStringLiteral("auto60"));
    // Without the picture the well stays empty but keeps its place. Scaling keeps the proportions:
    // 120 by 90 becomes 60 by 45.
    if (!picture.isNull())
        well->setPixmap(QPixmap::fromImage(picture.scaled(60, 60, Qt::KeepAspectRatio, Qt::SmoothTransformation)));
    return well;
}

FileFilter textFiles() { return textFilesFilter(); }

} // namespace qv::dictui

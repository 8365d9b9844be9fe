#pragma once

#include "platform/FileDialogs.h"

#include <QFont>
#include <QRect>
#include <QString>

class QLabel;
class QWidget;

namespace qv::dictui {

// The dictionary windows were designed at 72 dots per inch: their point sizes are pixel sizes
// here. An empty family is the system font.
QFont designFont(const QString& family, int pixels, bool bold = false, bool underline = false);

// A named label at `r` in the given font.
QLabel* label(QWidget* parent, const QString& name, const QString& text, const QRect& r, const QFont& font);

// The "ImageWell1" picture the dictionary windows show in their top left corner.
QLabel* pictureWell(QWidget* parent, const QRect& r);

// The plain text files the dictionary windows read and write word lists as.
FileFilter textFiles();

} // namespace qv::dictui

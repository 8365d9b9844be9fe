/*
 * Changes a copy of the widget's font and sets it back, since QWidget hands its font out
 * read-only.
 */
#include "platform/ui/WindowText.h"

#include <QFont>
#include <QWidget>

namespace qv {

void setPixelSize(QFont& font, int size) {
    if (size > 0)
        font.setPixelSize(size);
}

void setPixelSize(QWidget* widget, int size) {
    QFont f = widget->font();
    setPixelSize(f, size);
    widget->setFont(f);
}

} // namespace qv

#include "platform/ui/QtColourChooser.h"

#include <QApplication>
#include <QColorDialog>

namespace qv {

std::optional<QColor> QtColourChooser::chooseColour(const QString& prompt, const QColor& start) {
    const QColor chosen = QColorDialog::getColor(start, QApplication::activeWindow(), prompt);
    if (!chosen.isValid())
        return std::nullopt;
    return chosen;
}

} // namespace qv

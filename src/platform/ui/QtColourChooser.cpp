/*
 * Runs Qt's modal colour dialog and returns the pick, or nothing.
 */
#include "platform/ui/QtColourChooser.h"

#include <QApplication>
#include <QColorDialog>

namespace qv {

std::optional<QColor> QtColourChooser::chooseColour(const QColor& start, const QString& prompt) {
    const QColor picked = QColorDialog::getColor(start, QApplication::activeWindow(), prompt);
    // Cancelling the dialog yields an invalid QColor.
    if (!picked.isValid())
        return std::nullopt;
    return picked;
}

} // namespace qv

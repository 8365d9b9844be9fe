#pragma once

#include "platform/ColourChooser.h"

namespace qv {

// The colour chooser as a QColorDialog, modal on the active window.
class QtColourChooser : public ColourChooser {
public:
    std::optional<QColor> chooseColour(const QString& prompt, const QColor& start) override;
};

} // namespace qv

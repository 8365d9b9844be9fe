#pragma once

#include "platform/ColourChooser.h"

namespace qv {

// The colour chooser as a QColorDialog over the active window.
class QtColourChooser : public ColourChooser {
public:
    std::optional<QColor> chooseColour(const QColor& start, const QString& prompt) override;
};

} // namespace qv

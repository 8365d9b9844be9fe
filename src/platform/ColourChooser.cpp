#include "platform/ColourChooser.h"

namespace qv {

namespace {
// Without a window system nobody can pick: every chooser counts as closed without a colour.
class HeadlessChooser : public ColourChooser {
public:
    std::optional<QColor> chooseColour(const QColor&, const QString&) override { return std::nullopt; }
};

HeadlessChooser headless;
ColourChooser* current = &headless;
} // namespace

ColourChooser& colourChooser() { return *current; }

void setColourChooser(ColourChooser* chooser) { current = chooser ? chooser : &headless; }

} // namespace qv

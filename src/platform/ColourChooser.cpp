#include "platform/ColourChooser.h"

namespace qv {

namespace {
// Without a window system nobody can pick a colour: the chooser is always left.
class HeadlessChooser : public ColourChooser {
public:
    std::optional<QColor> chooseColour(const QString&, const QColor&) override { return std::nullopt; }
};

HeadlessChooser headless;
ColourChooser* current = &headless;
} // namespace

ColourChooser& colourChooser() { return *current; }

void setColourChooser(ColourChooser* chooser) { current = chooser ? chooser : &headless; }

} // namespace qv

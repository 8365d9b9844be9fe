#pragma once

#include <QColor>
#include <QString>

#include <optional>

namespace qv {

// The system colour chooser, behind one seam like the alerts and file dialogs. The program
// installs one built on QColorDialog.
class ColourChooser {
public:
    virtual ~ColourChooser() = default;
    // Shows the chooser modally, starting at `start`, with `prompt` as its title and no
    // opacity control. The confirmed colour, or nothing when the user closed it without one.
    virtual std::optional<QColor> chooseColour(const QColor& start, const QString& prompt) = 0;
};

ColourChooser& colourChooser();
// Installs a chooser (not owned); nullptr restores the headless one, which never picks.
void setColourChooser(ColourChooser* chooser);

} // namespace qv

#pragma once

#include <QColor>
#include <QString>

#include <optional>

namespace qv {

// The system colour chooser behind one seam, like the file dialogs: the program installs
// one built on QColorDialog, and anything without a screen keeps the headless one.
class ColourChooser {
public:
    virtual ~ColourChooser() = default;
    // Shows the chooser modally with `prompt`, starting from `start`; the chosen colour, or
    // nothing when the user left it without choosing.
    virtual std::optional<QColor> chooseColour(const QString& prompt, const QColor& start) = 0;
};

ColourChooser& colourChooser();
// Installs a chooser (not owned); nullptr restores the headless one, which never chooses.
void setColourChooser(ColourChooser* chooser);

} // namespace qv

#pragma once

#include "model/Globals.h"
#include "preferences/PreferenceTable.h"

#include <QList>

#include <span>

class QWidget;

namespace qv {

// Binds the preferences window's controls to the settings of the table (PreferenceTable.h):
// each setting the table shows is found by its control's name among the window's controls, or
// made from its type on its page when the window places none by hand. Opening shows every
// setting on its control; a control that writes at once writes its setting when the user
// changes it (never when the program sets it); OK and Make Default take the rest.
class PreferenceBinding {
public:
    // `pages` are the window's pages in tab order; `values` is where the settings live. The
    // table outlives the binding (the program's is for ever).
    PreferenceBinding(Globals& values, std::span<QWidget* const> pages,
                      std::span<const Preference> table = kPreferences);

    // Every control shows its setting (a font pop-up, when it has listed the fonts).
    void showValues() const;
    // OK and Make Default: the settings that wait for them, and those whose control shows a
    // first-start value in place of one it does not offer, take what their control shows.
    void takeShownValues() const;

private:
    struct Bound {
        const Preference* setting;
        QWidget* control; // the box around the buttons, for radio buttons
    };
    void bind(const Preference& p, QWidget* control);
    QWidget* makeControl(const Preference& p, QWidget* page) const;
    static int shownNumber(const Bound& b, bool* shown);

    Globals& values_;
    QList<Bound> bound_;
};

} // namespace qv

/*
 * Decides whether the save question is due, shows it through the host and turns the button pressed
 * into a SaveStep.
 */
#include "mainwindow/SaveStep.h"

#include "app/DocumentHost.h"
#include "model/Globals.h"

namespace qv {

SaveStep runSaveStep(DocumentHost& host, SaveGuard guard, bool markSaveAction) {
    Globals& g = globals();
    // Under ChangesOnly the flag alone decides; otherwise a puzzle with totalwords 0 raises no
    // question.
    const bool due = g.gsavecrossword && (guard == SaveGuard::ChangesOnly || g.totalwords > 0);
    if (!due)
        return SaveStep::NoPrompt;
    if (markSaveAction)
        g.saveaction = 2;
    host.showSaveChanges();
    const QString answer = g.ButtonPressed;
    host.closeSaveChanges();
    if (answer == QLatin1String("DontSave"))
        return SaveStep::DontSave;
    if (answer == QLatin1String("Save")) {
        if (g.totalwords <= 0)
            return SaveStep::NothingToSave;
        return host.SaveFW() ? SaveStep::Saved : SaveStep::Cancel;
    }
    return SaveStep::Cancel;
}

} // namespace qv

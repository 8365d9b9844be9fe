/*
 * Settles the copies that earlier runs left behind, one at a time: a copy matching its file is
 * deleted unasked, and the user's answer decides the others. Restoring passes through the save
 * step, the document routines and the recovery keeper in that order, and a stop at any stage
 * leaves the puzzle's bytes on disk. The keeper's own copies object both lists and deletes them,
 * since it holds their claims.
 */
#include "documents/ui/RecoveryOffer.h"

#include "documents/ui/DocumentCommands.h"
#include "documents/ui/RecoveryKeeper.h"
#include "host/SaveStep.h"
#include "text/App.h"
#include "text/Messages.h"

#include <QDir>
#include <QFileInfo>
#include <QLocale>

namespace qv {

namespace {

void restore(DocumentCommands& documents, DocumentRoutines& routines, RecoveryKeeper& keeper,
             const LeftBehindCopy& copy) {
    // The puzzle open now has its own changes seen to first, as File > Open does.
    if (!goesOn(runSaveStep(documents.state(), documents.window(), routines, SaveGuard::ChangesAndWords, SaveMoment::BeforeOpening)))
        return; // the copy stays for the next start
    if (!documents.documents().OpenRecovered(copy.puzzleFile, copy.originalFile)) {
        const QString aside = keeper.copies().setAside(copy);
        MessageOk(App::kRecoveryUnreadable(),
                  aside.isEmpty() ? App::kRecoveryUnreadableKept().arg(QDir::toNativeSeparators(copy.puzzleFile))
                                  : App::kRecoveryUnreadableMoved().arg(QDir::toNativeSeparators(aside)));
        return;
    }
    // The old copy goes only once this program's own copy holds the changes.
    keeper.keepNow();
    // The write runs on another thread, so only waiting for it tells whether the new copy exists;
    // if it failed, the old one stays.
    if (keeper.finishWrites())
        keeper.copies().discard(copy);
}

} // namespace

AlertSpec recoveryOfferSpec(const LeftBehindCopy& copy) {
    const QString when = QLocale().toString(copy.written.toLocalTime(), QLocale::ShortFormat);
    AlertSpec spec;
    // Both values go in with one call, so a file named "50%2.qvx" keeps its "%2" instead of having
    // the time put there.
    spec.message = copy.originalFile.isEmpty()
                       ? App::kRecoveryFoundUntitled().arg(when)
                       : App::kRecoveryFound().arg(QFileInfo(copy.originalFile).fileName(), when);
    spec.explanation = App::kRecoveryFoundExplanation();
    spec.actionCaption = App::kRecoveryRestore();
    spec.alternateVisible = true;
    spec.alternateCaption = App::kRecoveryDiscard();
    return spec;
}

void offerRecoveredChanges(DocumentCommands& documents, DocumentRoutines& routines) {
    RecoveryKeeper* keeper = documents.recovery();
    if (!keeper)
        return;
    // The list is taken once, so deleting or moving copies inside the loop does not disturb it.
    // After one restore, the next runs the save step on the puzzle just restored.
    for (const LeftBehindCopy& copy : keeper->copies().leftBehind()) {
        if (holdsOnlyItsFile(copy)) {
            keeper->copies().discard(copy);
            continue;
        }
        switch (alerts().showAlert(recoveryOfferSpec(copy))) {
        case AlertButton::Action:
            restore(documents, routines, *keeper, copy);
            break;
        case AlertButton::Alternate:
            keeper->copies().discard(copy);
            break;
        case AlertButton::Cancel:
        case AlertButton::None:
            break;
        }
    }
}

} // namespace qv

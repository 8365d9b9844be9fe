#pragma once

#include "documents/RecoveryCopies.h"
#include "platform/Alerts.h"

namespace qv {

class DocumentCommands;
class DocumentRoutines;

// The question the start asks about one copy left behind: its file's name (or that it was
// never saved) and when it was last kept, with Restore and Discard.
AlertSpec recoveryOfferSpec(const LeftBehindCopy& copy);

// At the start: offers each copy that a program no longer running left behind, newest
// first; a copy holding only what its file holds is let go without a question. Restore
// opens it as an unsaved puzzle under its own file (once the present puzzle's changes are
// seen to, as for File > Open) and then lets the old copy go, this program's
// own copy holding the changes from then on; Discard deletes it; closing the question keeps
// it for the next start. A copy that cannot be read is said so and moved aside, never deleted.
void offerRecoveredChanges(DocumentCommands& documents, DocumentRoutines& routines);

} // namespace qv

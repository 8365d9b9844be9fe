#include "report/Instruct.h"

#include "model/Globals.h"
#include "report/PuzzleKinds.h"

namespace qv {

void Instruct() {
    Globals& g = globals();
    const PuzzleKindDescriptor* kind = findPuzzleKind(g.worksheet);
    if (!kind)
        return; // no defaults for other codes
    g.Puzzletitle = QString::fromLatin1(kind->defaultTitle);
    std::optional<QString> text = kind->instructions.text(g.wordlisttype, g.message, g.PrintLanguage);
    // A word-list style this kind has no instructions for (another kind's style) may keep
    // the kind's own text, never the text of the kind before it.
    if (!text && g.instructionsKind != g.worksheet)
        text = kind->instructions.firstStyleText(g.PrintLanguage);
    if (text)
        g.instructions = *text;
    g.instructionsKind = g.worksheet;
    if (kind->savesTitleAndInstructions) {
        g.saveinstructions = g.instructions;
        g.savepuzzletitle = g.Puzzletitle;
    }
}

} // namespace qv

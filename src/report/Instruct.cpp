#include "report/Instruct.h"

#include "model/Globals.h"
#include "report/PuzzleKinds.h"

namespace qv {

void Instruct() {
    Globals& g = globals();
    const PuzzleKindDescriptor* kind = puzzleKindDescriptor(g.worksheet);
    if (!kind)
        return; // no defaults for other codes
    g.Puzzletitle = QString::fromLatin1(kind->defaultTitle);
    if (const std::optional<QString> text = kind->instructions.text(g.wordlisttype, g.message, g.PrintLanguage))
        g.instructions = *text;
    if (kind->savesTitleAndInstructions) {
        g.saveinstructions = g.instructions;
        g.savepuzzletitle = g.Puzzletitle;
    }
}

} // namespace qv

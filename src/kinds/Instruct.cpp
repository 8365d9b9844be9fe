#include "kinds/Instruct.h"

#include "model/Globals.h"
#include "model/ResetHooks.h"
#include "kinds/PuzzleKinds.h"

namespace qv {

std::map<PuzzleKind, KindTypedTexts>& typedKindTexts() {
    static std::map<PuzzleKind, KindTypedTexts> texts;
    static const bool hooked = (addGlobalsResetHook([] { typedKindTexts().clear(); }), true);
    (void)hooked;
    return texts;
}

void Instruct(Globals& g, TypedTexts typed) {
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
    const auto& own = typedKindTexts();
    if (const auto it = own.find(g.worksheet); typed == TypedTexts::Keep && it != own.end()) {
        if (it->second.title)
            g.Puzzletitle = *it->second.title;
        if (it->second.instructions)
            g.instructions = *it->second.instructions;
    }
    g.instructionsKind = g.worksheet;
    if (kind->savesTitleAndInstructions) {
        g.saveinstructions = g.instructions;
        g.savepuzzletitle = g.Puzzletitle;
    }
}

} // namespace qv

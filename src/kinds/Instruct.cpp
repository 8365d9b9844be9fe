#include "kinds/Instruct.h"

#include "model/Globals.h"
#include "model/PuzzleTitles.h"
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
    KindStartingTexts texts{g.worksheet, QString::fromLatin1(kind->defaultTitle),
                            kind->instructions.text(g.wordlisttype, g.message, g.PrintLanguage),
                            kind->savesTitleAndInstructions};
    // A word-list style this kind has no instructions for (another kind's style) may keep
    // the kind's own text, never the text of the kind before it.
    if (!texts.instructions && g.instructionsKind != g.worksheet)
        texts.instructions = kind->instructions.firstStyleText(g.PrintLanguage);
    const auto& own = typedKindTexts();
    if (const auto it = own.find(g.worksheet); typed == TypedTexts::Keep && it != own.end()) {
        if (it->second.title)
            texts.title = *it->second.title;
        if (it->second.instructions)
            texts.instructions = *it->second.instructions;
    }
    giveKindStartingTexts(g, texts);
}

} // namespace qv

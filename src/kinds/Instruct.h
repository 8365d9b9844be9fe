#pragma once

#include "model/PuzzleKind.h"

#include <QString>

#include <map>
#include <optional>

namespace qv {

class Globals;

// What Instruct does with the title and instructions the user typed for the kind.
enum class TypedTexts {
    Keep,    // the kind becomes current: the user's own texts win over the defaults
    Replace, // the user asked for the defaults (a word-list style): they are shown as they are
};

// Gives the current puzzle kind of `g` its default sheet title (fixed English) and
// instructions (in the print language of `g`); for the standard crossword also its own saved
// copies. A word-list style the kind has no instructions for leaves the instructions as they
// were when they are the kind's own, and gives the kind's first style's text when they were
// another kind's. With `Keep`, a title or instructions the user typed for the kind
// (typedKindTexts) take the place of the defaults.
void Instruct(Globals& g, TypedTexts typed = TypedTexts::Keep);

// The title and instructions the user typed for a kind in its print options window (an
// empty typed title is the user's too). The kind gets them back instead of its defaults
// whenever it becomes current again, until the user changes them there or a new document
// starts. They live beside the shared state and start again with it.
struct KindTypedTexts {
    std::optional<QString> title;
    std::optional<QString> instructions;
};
std::map<PuzzleKind, KindTypedTexts>& typedKindTexts();

} // namespace qv

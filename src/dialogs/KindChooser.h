#pragma once

// Folder dialogs/: The puzzle-making dialogs: the kind chooser, the word source, the word-list
// editor, grid size and shapes, manual placement, and (ui/) their windows. Folders are
// layered; it may use platform, text, model, report, controls, host, gridview, render,
// documents, dictionary, wordlists, printoptions, preferences (tests/Layering_test.cpp keeps
// the order).

#include "model/KindChoice.h"
#include "model/PuzzleKind.h"

#include <QString>

#include <optional>

namespace qv {

class PuzzleDocument;

// What the puzzle kind chooser shows for one of the twelve kinds it offers (2..13): the
// kind's title and description from the catalogue, and the names of its light and dark
// preview pictures.
struct ChooserKind {
    QString title;
    QString description;
    QString lightPicture;
    QString darkPicture;
};

// The chooser's texts and pictures for `kind`, in the interface language; nothing for a
// kind without a button (the standard crossword, the clue word scramble).
std::optional<ChooserKind> chooserKind(PuzzleKind kind);

} // namespace qv

#pragma once

#include "model/PuzzleKind.h"
#include "report/KindSheets.h"

#include <QString>

#include <array>
#include <optional>
#include <span>

namespace qv {

// A text of the catalogue, looked up in the given language (App::kInstruct and the like).
using CatalogueText = QString (*)(const QString& language);

// The instructions a kind starts with (what Instruct gives it).
struct DefaultInstructions {
    // By word-list style 1 to 4; an empty entry, or any other style, keeps the instructions.
    std::array<CatalogueText, 4> byWordListStyle{};
    // Whatever the style; `withSecretMessage` takes its place while the sheet carries a
    // secret message.
    CatalogueText always = nullptr;
    CatalogueText withSecretMessage = nullptr;
    // A fixed text, the same in every language.
    const char* untranslated = nullptr;

    // The instructions for the word-list style and language; none keeps the present ones.
    std::optional<QString> text(int wordListStyle, bool secretMessage, const QString& language) const;
    // The text of the kind's first word-list style that has one, for a kind that becomes
    // current with a style it has no instructions for; none for kinds without styles.
    std::optional<QString> firstStyleText(const QString& language) const;
};

// The print options window that edits a kind before it prints.
enum class OptionsWindow {
    None,
    PrintWnd,
    PrintCommWnd,
    PrintCluelessWnd,
    PrintNoPeekyWnd,
    PrintFWnd,
    PrintCFWnd,
    PrintCircleWnd,
    PrintJumbleWnd,
    CartoonJumbleWnd,
    PrintScramWnd,
};

// Where the report body moves the line cursor after a puzzle sheet's body, before the lists.
enum class BodyAdvance {
    None,
    CroppedCrosswordGrid, // below the crossword grid, less its cropped empty rows
    WholeCrosswordGrid,   // below every row of the crossword grid
    WordPuzzleGrid,       // below the word puzzle grid (`fyzone` rows), and half a line more
};

// What the report body lists under the sheet body when clues are printed.
enum class SheetLists {
    None,
    CrosswordClues,    // the Across and Down clue columns
    FindAWordList,     // the find-a-word's word list
    ClueFindAWordList, // the clue find-a-word's words or clues, by word-list style
};

// What sets one puzzle kind apart from the others. Shared code asks the kind's descriptor
// instead of testing the kind's number; a kind that lands fills in its renderer slots
// (installRenderers) and its window, and the descriptor already names them.
struct PuzzleKindDescriptor {
    PuzzleKind kind;
    const char* name; // plain English, for messages of our own

    // The kind chooser's title and description, and the word source window's prompt.
    // The standard crossword is not in the chooser; the clue word scramble's prompt is
    // fixed English.
    CatalogueText chooserTitle = nullptr;
    CatalogueText chooserDescription = nullptr;
    CatalogueText sourcePrompt = nullptr;
    const char* untranslatedSourcePrompt = nullptr;

    // The sheet title Instruct gives the kind (fixed English) and its instructions.
    const char* defaultTitle = nullptr;
    DefaultInstructions instructions;
    // Instruct also keeps the title and instructions as the crossword's own saved copies.
    bool savesTitleAndInstructions = false;

    // The bodies of the puzzle sheet and the answer sheet; empty draws no body.
    SheetDrawer sheet = nullptr;
    SheetDrawer answer = nullptr;
    // What the report body adds below the puzzle: the line advance, the lists when clues
    // are printed, and the crossword's word list block when the word list is printed.
    BodyAdvance bodyAdvance = BodyAdvance::None;
    SheetLists lists = SheetLists::None;
    bool wordListBlock = false;

    OptionsWindow optionsWindow = OptionsWindow::None;
    // The grid size tool may change the grid for this kind.
    bool gridSizeChangeable = false;
    // The web page exports write a page for this kind.
    bool webExport = false;
};

// Every kind's descriptor, in code order.
std::span<const PuzzleKindDescriptor> puzzleKindDescriptors();
const PuzzleKindDescriptor& puzzleKindDescriptor(PuzzleKind kind);
// The descriptor of a kind code; none for codes that name no kind (0, 14, ...).
const PuzzleKindDescriptor* puzzleKindDescriptor(int code);

} // namespace qv

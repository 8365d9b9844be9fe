#pragma once

// Folder kinds/: What each puzzle kind is and does: its record (texts, pictures, word-list
// steps, and the functions that draw its sheets), the instructions it starts with, and the
// report that prints the current puzzle by reaching its kind's drawing through the record.
// Folders are layered; it may use platform, text, model, report, controls, host, gridview,
// render (tests/Layering_test.cpp keeps the order).

#include "model/PuzzleKind.h"

#include <QString>

#include <array>
#include <optional>
#include <span>

namespace qv {

class Globals;
class Page;
class Printer;
class PrintSurface;
struct PrintHandoff;
struct PrintJob;

// The body of a kind's puzzle sheet or answer sheet: it draws on the page's surface from the
// page's line, with `x` the left edge of the 500-unit band the puzzle is centred in. The
// puzzle is read, never changed.
using SheetBody = void (*)(Page& page, PrintSurface& g, const Globals& gl, int x);
// A kind's one step before the sheets of a print job: the only place where printing may
// change stored values. `job` is the print's, its sheets included. What it works out for the
// job's sheets alone goes into the job's handoff.
using PrepareStep = void (*)(Globals& gl, const PrintJob& job, PrintHandoff& handoff);
// A list the report body draws below a puzzle sheet's body.
using ListBody = void (*)(Page& page, Printer& printer, const Globals& gl);

// The lists of a kind that the report body draws below its sheet's body; an empty one draws
// nothing.
struct SheetListBodies {
    // The crossword's clue columns under the headings the report draws, by `cluecolumns`.
    ListBody oneClueColumn = nullptr;
    ListBody twoClueColumns = nullptr;
    // The crossword's word list block, drawn when the word list is printed.
    ListBody wordListBlock = nullptr;
    // The find-a-word's word list.
    ListBody wordList = nullptr;
    // The clue find-a-word's words (word-list styles 2 and 3) or numbered clues (style 4).
    ListBody clueWords = nullptr;
    ListBody numberedClues = nullptr;
};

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

// Where the report body moves the line cursor after a puzzle sheet's body, before the lists.
enum class BodyAdvance {
    None,
    CroppedCrosswordGrid, // below the crossword grid, less its cropped empty rows
    WholeCrosswordGrid,   // below every row of the crossword grid
    WordPuzzleGrid,       // below the word puzzle grid (`fyzone` rows), and half a line more
};

// Which of its list bodies the report body draws under the sheet body when clues are printed.
enum class SheetLists {
    None,
    CrosswordClues,    // the Across and Down clue columns, under their headings
    FindAWordList,     // the find-a-word's word list
    ClueFindAWordList, // the clue find-a-word's words or clues, by word-list style
};

// What Use Current does for a kind picked in the chooser.
enum class UseCurrentStep {
    None,
    NewCrossword,           // lays the crossword out again from its word list
    PlacedWords,            // the crossword's placed words and clues (there must be some)
    CluelessFromCrossword,  // draws from the current crossword, with the word list kept
    WordList,               // the word list, without its clues
    WordListWithClues,      // the word list and its clues
    PlacedWordsAfterTexts,  // the placed words, once the kind's texts are set
    FreshPlacedWords,       // the placed words into emptied lists, once the texts are set
};

// What Open... in the word source window does for a kind.
enum class OpenListStep {
    None,         // the kind takes no word list file
    NewCrossword, // the list becomes the new crossword
    PrintedCrossword, // the list becomes the new crossword, which the kind's sheets print
    SecondSet,    // the list becomes the kind's own word set
};

// How a word list read for a kind's own set is laid out once it is read.
enum class SecondSetLayout {
    None,
    CluelessWords,      // the clue-less crossword's grid, on a 20 by 20 zone
    ClueFindAWordWords, // the clue find-a-word's grid, on a 20 by 20 zone
    FindAWordWords,     // the find-a-word's grid
    CopyToList,         // the words become the word game's list as they stand
};

// Where the dictionary's found words go for a kind.
enum class FoundWordsStep {
    None,             // the kind takes no dictionary words
    NewCrossword,     // they become the standard crossword's word list
    PrintedCrossword, // they replace the crossword the kind prints from
    SecondSet,        // they become the kind's own word set
};

// The second-set rule: which clues the kind's own set takes with dictionary words.
enum class SecondSetClues {
    Chosen,    // the meanings when the user asked for words and clues
    Always,    // always the meanings
    Empty,     // no clues
    Untouched, // the clues stay as they were
};

// What File > Export writes for a kind in the open crossword formats.
enum class OpenFormatExport {
    None,       // nothing: the items are greyed
    Crossword,  // the main grid as an ipuz or .puz crossword
    WordSearch, // the find-a-word's letter grid as an ipuz word search
};

// The kind chooser's groups of kind buttons, top to bottom.
enum class ChooserGroup {
    None, // the kind has no button
    Crosswords,
    FindAWords,
    Jumbles,
    WordGames,
};

// A kind's item in the Extra Puzzles menu. The items follow the kinds' record order; a kind
// without a `name` has no item.
struct KindMenuItem {
    const char* name = nullptr;    // the item's object name
    const char* caption = nullptr; // catalogue entry of its text
    const char* shortcut = "";     // "Cmd+1", or "" for none
    bool autoEnabled = false;      // the item's automatic-enabling switch
    // The separator (by object name) that closes the group of kinds this item ends; none
    // inside a group.
    const char* separatorAfter = nullptr;
};

// What sets one puzzle kind apart from the others. Shared code asks the kind's descriptor
// instead of testing the kind's number. The print options window of each kind, and the set-up
// its OK shares with the command line, are in the dialogs' registration list
// (dialogs/ui/PuzzleKindWindows.cpp).
struct PuzzleKindDescriptor {
    PuzzleKind kind;
    const char* name; // plain English, for messages of our own

    // The bodies of the kind's puzzle sheet and answer sheet (none for a kind that is never
    // printed), its step before a print job's sheets, and the lists drawn below its sheet.
    SheetBody sheet = nullptr;
    SheetBody answer = nullptr;
    PrepareStep prepare = nullptr;
    SheetListBodies listBodies;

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

    // What the report body adds below the puzzle: the line advance, and which of the list
    // bodies it draws when clues are printed.
    BodyAdvance bodyAdvance = BodyAdvance::None;
    SheetLists lists = SheetLists::None;

    // The grid size tool may change the grid for this kind.
    bool gridSizeChangeable = false;
    // The web page exports write a page for this kind.
    bool webExport = false;
    // The open crossword formats' export of the kind.
    OpenFormatExport openFormatExport = OpenFormatExport::None;

    // The kind's item in the Extra Puzzles menu, which picks the kind for the chooser.
    KindMenuItem menuItem;

    // The chooser's preview picture (its dark form adds "D"); none for a kind the chooser does
    // not offer.
    const char* chooserPicture = nullptr;
    // The chooser's button: the group it sits in (the kinds of a group take its columns left to
    // right in record order), its caption and its tool tip (fixed texts, shown through fixedText()).
    ChooserGroup chooserGroup = ChooserGroup::None;
    const char* chooserCaption = nullptr;
    const char* chooserTip = nullptr;
    // The options window's caption for a kind that shares its window with other kinds.
    CatalogueText optionsTitle = nullptr;
    // That shared window's texts about the secret word: its instructions, and the captions of
    // the secret word's pop-up and of its clue; none keeps the window's own.
    CatalogueText secretWordIntro = nullptr;
    CatalogueText secretWordCaption = nullptr;
    CatalogueText secretClueCaption = nullptr;

    // The word source window: Use Current, Open... (and whether a word list file may be
    // opened at all), and the notice that follows a list opened for the kind.
    UseCurrentStep useCurrent = UseCurrentStep::None;
    OpenListStep openList = OpenListStep::None;
    bool wordListFile = true;
    // Open... keeps the title and instructions the user has instead of the kind's own.
    bool openListKeepsTexts = false;
    CatalogueText openListNotice = nullptr;
    SecondSetLayout secondSetLayout = SecondSetLayout::None;
    // A word list read for the kind is sorted alphabetically before it goes longest first.
    bool sortsReadList = false;

    // The dictionary's found words: where they go, which clues they take, and the kind's
    // texts before or after them (after them once the wait pointer is back when
    // `pointerBeforeTexts`). A word game also fills the list it prints from.
    FoundWordsStep foundWords = FoundWordsStep::None;
    SecondSetClues secondSetClues = SecondSetClues::Chosen;
    bool textsBeforeFoundWords = false;
    bool textsAfterFoundWords = false;
    bool pointerBeforeTexts = false;
    bool showsPictureWithFoundWords = false;
    bool wordGame = false;

    // Old puzzle files (before the word games) may hold the kind.
    bool inOldFiles = false;

    // The name --kind gives the kind on the command line, and its place (from 1) in the list
    // of kinds --help and --list show; none for a kind the command line does not print.
    const char* commandLineName = nullptr;
    int commandLinePlace = 0;
};

// A table of kind records: the program's (puzzleKindDescriptors()), or another one handed to
// the print dispatch in its place.
using PuzzleKindTable = std::span<const PuzzleKindDescriptor>;

// Every kind's descriptor, in code order.
PuzzleKindTable puzzleKindDescriptors();
const PuzzleKindDescriptor& puzzleKindDescriptor(PuzzleKind kind);
// The descriptor of a kind code; none for codes that name no kind (0, 14, ...).
const PuzzleKindDescriptor* puzzleKindDescriptor(int code);
// Whether a kind's sheets and pages read right to left: the words they show (the crossword's
// for the kinds drawn on its grid, the kind's own set for the others) are a right-to-left list.
bool readsRightToLeft(const Globals& gl, const PuzzleKindDescriptor& kind);
// The descriptor of a kind; none for `PuzzleKind::None`.
const PuzzleKindDescriptor* findPuzzleKind(PuzzleKind kind);
// The record of `kind` in `table`; none when the table has no record of it.
const PuzzleKindDescriptor* findPuzzleKind(PuzzleKindTable table, PuzzleKind kind);

} // namespace qv

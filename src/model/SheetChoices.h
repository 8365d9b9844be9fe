#pragma once

#include <QString>

#include <optional>

namespace qv {

class PuzzleDocument;
struct PrintJob;

// What the print options windows and the command line choose of the puzzle itself, as
// operations of the document, and the language the sheets print in, which the dictionary
// windows and the preferences choose too: the rest of a kind's print options are the print
// job's.

// --- Texts: the title and instructions, a jumble's secret word and caption --------------------

// The teacher's title and instructions for the sheets (an options window's OK, or the title
// the command line names with the instructions the kind opened with).
void retitle(PuzzleDocument& doc, const QString& title, const QString& instructions);

// Whether picking a secret word also makes its clue the one printed for it (the command line,
// which has no clue field), or leaves that to the window's OK (which prints its clue field).
enum class SecretClue { Taken, Untouched };

// Entry `entry` of the kind's own set becomes a jumble's secret word.
void chooseSecretWord(PuzzleDocument& doc, int entry, SecretClue clue);

// OK of a jumble's window: the clue printed for the secret word and, for the cartoon jumble,
// the caption under its picture.
void takeJumbleTexts(PuzzleDocument& doc, const QString& secretClue,
                     const std::optional<QString>& caption = std::nullopt);

// File > Print of the crossword: it becomes the kind printed; a puzzle read from a file takes
// back its own saved title and instructions when another kind has printed others since.
void takeUpCrosswordForPrint(PuzzleDocument& doc);

// The crossword becomes the current kind, under `title` when one is given (else its own):
// what File > Export writes.
void takeUpCrosswordForExport(PuzzleDocument& doc, const std::optional<QString>& title);

// --- The print language ---------------------------------------------------------------------

// The language printed texts are in, as a language pop-up (the print options', the dictionary
// windows') or the preferences choose it: `code`, or the default language ("Default", English)
// when the choice stands for no language the chooser knows.
void choosePrintLanguage(PrintJob& job, const std::optional<QString>& code);

// --- Letter case -----------------------------------------------------------------------------

// Whose words a letter-case pop-up of an options window shows in its case: the kind's sheet's
// (flettercase), the crossword's (lettercase), or both (the circle find-a-word, drawn from the
// crossword's own words).
enum class CaseOf { Sheet, Crossword, SheetAndCrossword };

// The teacher chose `letterCase` (1 upper case, 0 lower case) in a letter-case pop-up.
void showWordsInCase(PuzzleDocument& doc, int letterCase, CaseOf of);

// --- The find-a-word kinds -------------------------------------------------------------------

// The grid the three windows' OK lays the find-a-word kinds out on, `across` by `down`.
void chooseFindAWordGrid(PuzzleDocument& doc, int across, int down);
// The direction setting (0, 1 or 2: two, four or eight word directions) a window's button, or
// the command line, chooses.
void chooseDirections(PuzzleDocument& doc, int direction);

// --- The clue-less crossword -----------------------------------------------------------------

// The clue-less crossword's sheet, laid out when its print starts: drawn from the current
// crossword (`fromCrossword`, the job's currentclueless) it keeps that grid; made from a word
// list it is laid out afresh (SetCWords) on a 15 by 15 grid, which the crossword's grid size
// takes on until restoreCrosswordGridSize puts the kept size back. The crossword's grid size
// is kept first, in oldxzone and oldyzone.
void layOutCluelessSheet(PuzzleDocument& doc, bool fromCrossword);

// The crossword's grid size (xzone by yzone), kept while a layout of another kind lays its
// words out on the grid's size, and given back once that is done.
void keepCrosswordGridSize(PuzzleDocument& doc);
void restoreCrosswordGridSize(PuzzleDocument& doc);

} // namespace qv

#pragma once

// Folder printoptions/: The print options of every kind and their windows, and the print and
// copy commands. Folders are layered; it may use platform, text, model, report, controls,
// host, gridview, render, documents, dictionary, wordlists (tests/Layering_test.cpp keeps the
// order).

#include <QImage>
#include <QSize>
#include <QString>
#include <QStringList>

#include <optional>

namespace qv {

class Globals;
class PuzzleDefaults;
class PuzzleDocument;
struct PrintJob;

// --- Title length ----------------------------------------------------------------------
// The printed title's length depends on its font size. The title field takes at most
// titleFieldLimit characters; OK accepts a title of at most titleOkLimit characters (stricter
// at the three smaller sizes). A size that is none of 32, 28, 24, 20, 18 and 16 counts as 32,
// so OK always either prints or says why not.
int titleFieldLimit(int titlesize);
int titleOkLimit(int titlesize);

// --- Print language pop-up -----------------------------------------------------------------
// The eleven rows, fixed English names in every interface language.
QStringList printLanguageRows();
// The row that shows the print language `code` (by its upper-cased code); nothing for a code
// no row stands for. Chinese (row 6) is never shown.
std::optional<int> printLanguageRowOf(const QString& code);
// The row a print language pop-up opens on for the job's print language. A code no row stands
// for is first replaced by "Default" (choosePrintLanguage), which row 0 shows.
int printLanguageRowOpening(PrintJob& job);
// The code the row with this text stands for: "English" is "Default", Dutch "nl", and every
// other language its two-letter lower-case code. Nothing for a text without a code (Chinese),
// which leaves the print language as it was.
std::optional<QString> printLanguageCodeOf(const QString& rowText);

// --- File > Print --------------------------------------------------------------------------
// Makes the crossword the kind printed, with its title and instructions: the default ones for
// a puzzle made here, its own saved ones for a puzzle read from a file. False, after the alert,
// when no word is placed: there is nothing to print. The default texts come from `defaults`
// (the plain ones of `g` without it).
bool startCrosswordPrint(PuzzleDocument& doc, PuzzleDefaults& defaults);
bool startCrosswordPrint(Globals& g);

// --- Texts of the options windows -------------------------------------------------------
// Instructions are printed as one line: every line break the user typed in the instructions
// area (CR LF, CR, LF, U+2028, U+2029) becomes one blank.
QString instructionsFromArea(const QString& text);

// --- Clipboard picture -------------------------------------------------------------------
// The magnification of the size buttons "x1", "x2", "x3" (1..3): the solution is drawn one
// step larger than the puzzle.
int clipScaleForButton(int button, int solution);
// The size of the clipboard picture at magnification `scale`: the solution's small grid
// always has room for 25 by 20 cells, and so has a puzzle with a background picture; a
// puzzle without one follows its grid.
QSize clipPictureSize(int solution, int newbmp, int xzone, int yzone, int scale);
// Makes the clipboard picture of the crossword of `g`, or of its solution while `solution`
// is set, at the magnification ScaleCrossClip: a new white picture of the size above, drawn
// into. A null picture when none could be made.
QImage makeClipPicture(Globals& g);

} // namespace qv

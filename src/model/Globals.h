#pragma once

// Folder model/: The puzzle itself: the shared state, the layout engine, the kinds, clue
// numbering, word orders, manual placement and the observer through which the state tells the
// window what changed. Folders are layered; it may use platform, text (tests/Layering_test.cpp
// keeps the order).

#include "model/PrintJob.h"
#include "model/PuzzleDocument.h"

#include <QColor>
#include <QImage>
#include <QString>
#include <QStringList>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

struct sqlite3;

namespace qv {

class ADictionary;

// The puzzle document with the print and dictionary state around it. One
// instance lives for the run; resetGlobals() starts again from a fresh one.
//
// Members keep their historic names (several would clash with std names as free names,
// which is why none of them is one). Every member starts at 0, false, the empty string,
// black or null unless its initialiser says otherwise; the values the main window puts
// in at start-up come from applyStartValues().
class Globals : public PuzzleDocument, public PrintJob {
public:
    Globals();
    ~Globals();
    Globals(const Globals&) = delete;
    Globals& operator=(const Globals&) = delete;

    // Sets the values the main window gives the state when it opens: a 25 by 20 grid,
    // puzzle kind 1, upper case, random placement order, the fonts and the print defaults
    // that do not come from the preferences file.
    void applyStartValues();
    // The eight print colours and the palette as they are without a preferences file.
    void applyDefaultColours();

    QString Playerpassword;            // the preference; a document read may carry its own
    // The palette of the colour chooser
    Array1<QColor, 10> Colourit;

    // Grid view and printed-grid geometry
    bool stophighlight = false;
    bool CopyToClip = false;
    double scalecrossx = 0.0;
    double scalecrossy = 0.0;

    // Dictionary and list import
    std::shared_ptr<ADictionary> myDictionary;   // null = none
    bool dictbuild = false;
    QStringList dictwordlist;          // dynamic
    QStringList dictclues;             // dynamic
    std::shared_ptr<sqlite3> mDBSQLite;          // null = none; owner closes it in its deleter
    QStringList tempwc;                // dynamic
    int MaxWords = 0;
    int initmsg = 0;
    int showprompt = 0;
    bool TheirDict = false;
    QString RTFtext;
    int textformat = 0;
    int importfile = 0;
    // Handed to the import preview beside tempwc: the list was not UTF-8 and was read as
    // Windows-1252, and how many rows of the file were left out of tempwc because OK could
    // not take them.
    bool importWindows1252 = false;
    qsizetype importRowsLeftOut = 0;
    // What the word/clue import does to the puzzle, handed to the import preview when it
    // opens: the puzzle is replaced (untitled, or keeping its name when a "Save" answer had
    // nothing to save) only by the preview's OK, so a cancelled file dialog, a refused
    // file or a cancelled preview leaves it as it was.
    enum class ImportReplaces { Nothing, Puzzle, PuzzleAsUntitled };
    ImportReplaces importreplaces = ImportReplaces::Nothing;

    // Documents
    bool AlreadyDoneSaveCheck = false;
    QString tempsearchtime;
    bool CustomWin = false;

    // Dialog answers and other state
    QString pad;

};

Globals& globals();
void resetGlobals();

} // namespace qv
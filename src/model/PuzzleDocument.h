#pragma once

// Folder model/: The puzzle itself: the document and its layout engine, the kinds, clue
// numbering, word orders, manual placement and the observer through which the document tells the
// window what changed. Folders are layered; it may use platform, text (tests/Layering_test.cpp
// keeps the order).

#include "model/PuzzleKind.h"
#include "model/PuzzleObserver.h"
#include "model/Tables.h"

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
struct SearchCache;

// Cell arrays are indexed (column, row): columns 1..xzone (at most 25), rows 1..yzone (at
// most 20); row 0 and column 0 exist but are not used.
template <typename T>
using CellArray = Array2<T, 25, 20>;
// The shape editor's arrays are indexed the other way round, (row, column).
template <typename T>
using ShapeArray = Array2<T, 20, 25>;
// Word tables are 1-based: entry k = 1..count holds the k-th item, entry 0 is never used.
template <typename T>
using WordTable = Array1<T, 200>;

// Takes entry `at` (1..count) out of a table of `count` entries, and the same entry of its
// partner table if there is one: the entries after it move down and the freed last entry is
// emptied. An entry outside the table changes nothing.
void removeTableEntry(WordTable<QString>& table, WordTable<QString>* partner, int& count, int at);

// The puzzle itself: the grid, the word and clue lists, the placed and unused words, the clue
// numbers, the second data set of the find-a-word kinds and word games, the titles saved with
// it and its background picture; and the layout engine that works on them. Undo snapshots,
// saving and recovery read it (model/DocumentState.h lists the fields a document keeps).
//
// Members keep their historic names (several would clash with std names as free names,
// which is why none of them is one). Every member starts at 0, false, the empty string,
// black or null unless its initialiser says otherwise.
class PuzzleDocument {
public:
    PuzzleDocument();
    ~PuzzleDocument();
    PuzzleDocument(const PuzzleDocument&) = delete;
    PuzzleDocument& operator=(const PuzzleDocument&) = delete;

    // The window the engine reports list, caption, focus and pointer changes to. Not
    // owned; nullptr installs the silent default.
    void setObserver(PuzzleObserver* observer);
    PuzzleObserver& observer() const;

    // Empties the letter grid and the word tables before a rebuild or a file load.
    void ClearWords();
    // Every cell of the shape mask outside the shape (1), none selected in the editor: the
    // mask holds 1 or 2 in every used cell, never the 0 of no data, so an applied shape
    // always knows its outside cells.
    void clearShapeMask();

    // --- Placement engine ------------------------------------------------------------
    // Every step leaves its result in `check`: 1 the word fits / was placed, 0 not.

    // Judges `currword` with its first letter at (x, y) in direction `pdir` by the fit rules
    // (model/FitRules.h); sets `check` and, on a refusal, `section` to the code of the first
    // rule that refused.
    void checkfit(int x, int y);
    // Places the word just appended to the word list: the first word by the start rules,
    // a later word by crossing; then brings the lists and the Save flags up to date.
    void Setwords();
    // Appends `word` to the word list and lays it into the crossword as Setwords does; says
    // whether it now stands in the grid or waits on the unused list.
    enum class WordPlaced { InGrid, Unused };
    WordPlaced placeWord(const QString& word);
    // Places `currword` from (x, y) in direction `pdir`, after the zone, shape and fit tests.
    void Tryword(int x, int y);
    // Where `currword` from (x, y) in direction `pdir` would lie: wholly inside the grid (and
    // the applied shape), or running off the grid, or leaving the shape.
    enum class RunPlace { Inside, OffGrid, OffShape };
    RunPlace runPlace(int x, int y) const;
    // Crosses `currword` (clue `currentclue`) with the placed words, newest first; the word
    // goes to the unused list when no crossing fits.
    void Searchwords();
    // The crossing search of the rebuild: as Searchwords, with the shape test on the start
    // cell and without touching the lists.
    void Searchwords2();
    // Gives every unused word one more crossing search, in one pass.
    void tryunusedwords();
    // Drops the unused words for good, together with their word-list entries.
    void deleteunused();

    // Clue numbers of the crossword, and of the clue-less crossword in the second data set.
    void cluenum();
    void cluefnum();

    // --- Clue-less crossword layout (second data set) ---------------------------------
    // Lays fwords(1..fwcnt) out afresh as a crossword in the xzone by yzone grid `fletter`:
    // the first word at a random start in the grid's first half (a bounded number of tries),
    // every later word crossed into the words already placed, or left out. Whatever happens,
    // xzone and yzone are given back their saved values oldxzone and oldyzone.
    void SetCWords();
    // Crosses `currword` with the placed words of the second data set, newest first; `check`
    // is 1 when it was placed, and `search` 0 when no crossing fitted.
    void searchfwords();
    // Whether `currword` fits from (x, y) in direction `pdir` of the clue-less layout's grid
    // `fletter` by the fit rules (model/FitRules.h); the answer is left in `check`.
    void checkFfit(int x, int y);
    // Bound on the random starts tried for the clue-less layout's first word.
    static constexpr int kCluelessFirstWordTries = 1000;

    // Lay the crossword out again from the word list, in list order.
    void resetwords();
    // As resetwords, but each word starts on a cell of the applied shape (a first word ends
    // on one too), and the unused list keeps the order the words were met in.
    void resetwordsWithinShape();

    // Reorder the word list, then lay the crossword out again with resetwords.
    void wordrandom();
    void wordlength(int code);         // 1 longest first, 2 shortest first
    // 1 A-Z, 2 Z-A, in the order of the printed lists' language (empty: the interface's)
    void wordalpha(int code, const QString& printLanguage);
    void wordlengthsortbigsmall(int ignored);

    // Remove Last Word; the removal step of Relocate; the resumed crossing search of Relocate.
    void moveold(int index);
    void removeold(int index);
    void relosearch2();

    // --- Find-a-word layout (second data set) -------------------------------------------
    // Lays fwords(1..fwcnt) out afresh in the fxzone by fyzone letter grid `fletter`: each
    // word, in list order, gets at most fxzone x fyzone tries at a random start cell in a
    // random direction among the first wordir(direction) codes; a word that finds no place
    // is left out. The clue find-a-word (worksheet 6) stops after 30 placed words.
    void SetFwords();
    // Places `currword` (clue `currentclue`) with its first letter at (x, y) in direction
    // `pdir` when it stays inside the grid and agrees with every letter it crosses; `check`
    // tells whether it did.
    void Tryfword(int x, int y);

    // Bound on the random start cells drawn for one first word; past it the word is set
    // aside on the unused list.
    static constexpr int kStartDrawLimit = 5000;

    // ================================================================================
    // Grid size and cells
    int xzone = 0;                     // grid width in columns, 1..25
    int yzone = 0;                     // grid height in rows, 1..20
    CellArray<QString> letter;         // letter of each cell, empty = empty cell
    CellArray<int> grid;               // 0 free, 1 blocked, 2 inside the applied shape
    int applyshape = 0;                // 1 = a grid shape is applied
    ShapeArray<int> shapegrid;         // (row, column): 2 in the shape, 1 outside
    ShapeArray<bool> GridSelected;     // (row, column): shape editor cells selected
    CellArray<int> clnum;              // clue number printed in a cell, 0 = none
    CellArray<QString> pletter;        // second letter layer, carried through files
    CellArray<QString> mletter;

    // Word list, in entry order (upper case)
    WordTable<QString> words;
    WordTable<QString> clues;
    int wcnt = 0;

    // Placed words, in placement order
    WordTable<QString> list;           // the word, in the case set by lettercase
    WordTable<int> listx;              // column of the first letter
    WordTable<int> listy;              // row of the first letter
    WordTable<int> listd;              // 1 Down, 2 Across
    WordTable<QString> clist;          // clue of the placed word
    int totalwords = 0;                // words placed in the grid

    // Unused words
    WordTable<QString> ulist;
    int ucnt = 0;

    // Clue-number tables
    int ac = 0;                        // across entries
    WordTable<int> aq;                 // across entry k: its clue number
    WordTable<int> acl;                // across entry k: index of its placed word
    int dc = 0;                        // down entries
    WordTable<int> dq;
    WordTable<int> dcl;
    WordTable<int> clue;               // scratch of the numbering

    // Placement engine state
    QString currword;                  // the word being placed or tested
    QString currentclue;               // its clue
    int pdir = 0;                      // direction of the word being placed
    int check = 0;                     // 1 = the last step fitted / placed
    int section = 0;                   // code of the fit rule that refused last
    int startpos = 0;                  // first word: 0 random, 1 centred down, 2 centred across
    int wordplacement = 0;             // rebuild order: 0 random, 1 length, 2 alphabetical
    int lettercase = 0;                // 1 upper case, 0 lower case
    int searchtime = 0;                // 2, 20 or 100; changes nothing in the placement
    int relnum = 0;                    // crossing record: the placed word crossed
    int renlet = 0;                    // crossing record: letter position in the new word
    int reolet = 0;                    // crossing record: where the next occurrence is sought
    int search = 0;
    int usearch = 0;
    std::vector<int> ranlist;          // shuffled order 1..wcnt (dynamic, starts empty)

    // Selection, highlight and manual placement
    int pick = 0;
    int oldpick = 0;
    int Oldir = 0;
    int OldL = 0;
    int regen = 0;
    int upick = 0;
    int manualmode = 0;
    QString manualtext;
    int manualtries = 0;
    // The word the manual placement window's OK readied for its click. From OK until it is
    // placed or ends it is an entry of the word list (`words`, `clues`) and of neither the
    // placed nor the unused list: the word list holds it once more than those two lists
    // hold it, and no index into the lists is kept, so that list changes while it waits
    // cannot lose it or take another word for it.
    struct WaitingWord {
        bool armed = false;
        QString word;
        int direction = 0;  // the direction chosen for it
        QString wordClue;   // its clue
        bool dragged = false;
        int unusedRow = 0;  // for a dragged word, the unused row (from 1) it came from
        int entryRow = 0;   // and the word-list entry (from 1) it was taken from
        bool pictureHidden = false; // the background picture gave way to the plain grid for the click
    };
    WaitingWord waitingword;

    // Scratch copies of the placed-word tables and the letter grid
    WordTable<QString> listtemp;
    WordTable<int> listxtemp;
    WordTable<int> listytemp;
    WordTable<int> listdtemp;
    WordTable<QString> clisttemp;
    WordTable<QString> ulisttemp;
    CellArray<QString> lettertemp;

    // Puzzle kind and document flags
    PuzzleKind worksheet = PuzzleKind::None;                       // the current puzzle kind
    PuzzleKind Pworksheet = PuzzleKind::CommunicativeCrossword;    // kind picked in the chooser, until confirmed
    bool gsavecrossword = false;       // unsaved changes
    bool srego = false;                // enables File > Save
    bool sarego = false;               // enables Save As and Save As Player File
    bool prego = false;                // enables Print
    int loadpuzzle = 0;
    int saveaction = 0;


    // Titles and texts saved with the puzzle
    QString Puzzletitle;
    QString instructions;
    // The puzzle kind `instructions` were last given for (0 before any), so that a kind
    // never starts with another kind's instructions.
    PuzzleKind instructionsKind = PuzzleKind::None;
    QString savepuzzletitle;
    QString saveinstructions;
    QString author;
    // The player password of the document read from a file; none = the preference applies.
    // A new document drops it.
    std::optional<QString> docPlayerpassword;

    // Second data set (find-a-word kinds, clue-less crossword, word games)
    WordTable<QString> fwords;
    WordTable<QString> fclues;
    int fwcnt = 0;
    WordTable<QString> flist;
    WordTable<int> flistx;
    WordTable<int> flisty;
    WordTable<int> flistd;
    WordTable<QString> currfclues;
    int ftotalwords = 0;
    CellArray<QString> fletter;
    int fxzone = 0;
    int fyzone = 0;
    Array2<QString, 50, 50> fill;      // (column, row) filler letters
    int flettercase = 0;
    int direction = 0;
    Array1<int, 3> wordir;
    int Puzzleshape = 0;
    int oldxzone = 0;
    int oldyzone = 0;

    // Word game tables
    WordTable<QString> anagram;
    QString Jumbleword;
    QString JumbleClue;
    Array1<QString, 30> Jword;
    Array1<int, 30> jpos;
    Array1<QString, 30> jclues;
    QImage Jumbleart;                  // null = none
    QString Caption;
    Array1<QString, 8> circlet;
    Array1<QString, 8> circletsol;
    std::vector<int> t;                // dynamic
    std::vector<int> ran;              // dynamic
    QStringList TempFlist;             // dynamic
    QStringList TempFClues;            // dynamic

    // Background picture
    QImage Clipart;                    // null = none
    int newbmp = 0;
    bool stretch = false;
    int gposition = 0;
    bool showgrid = false;
    QString currentgdir;               // file path; empty = none

private:
    enum class TryResult { Placed, OutsideZone, Refused, Failed };
    // Tryword with its failure handling; `announce` says whether a refusal by the fit rules
    // beeps and shows its alert.
    TryResult tryPlace(int x, int y, bool announce);
    // Places the first word of Setwords, by the start rules, within the draw bound.
    bool placeFirstWordForEntry();
    bool placeFirstWordOrSetAside();
    // Whether a word of n letters fits the zone one way or the other.
    bool fitsZone(int n) const;
    // The first-word rule of a rebuild; `lastCellFirst` selects resetwordsWithinShape's shape test.
    void placeFirstWordForRebuild(bool lastCellFirst);
    // The centred or random start cell of a first word without a shape.
    void startCell(int n, int& x, int& y);
    // A random direction and start cell, x drawn before y.
    void drawStart(int n, int& x, int& y);
    void drawStartCell(int n, int& x, int& y);
    bool isShapeCell(int x, int y) const;
    bool runInShape(int x, int y, int from, int n) const;

    QString cased(const QString& word) const;
    void writeCurrword(int x, int y);
    void appendPlacedEntry(int x, int y);
    // Searchwords (`rebuild` false) and Searchwords2 (true): `currword` crossed and placed,
    // then the unused words retried, or set aside.
    void placeByCrossing(bool rebuild);
    // Searchwords' way of setting a word aside: the table, the caption and a list row.
    void setAsideShown();
    void setAside();
    bool isWaitingUnused(const QString& word) const;
    void takeOffUnused(const QString& word);
    void setPlacedCaption();
    void setUnusedCaption(int count);
    void refillPlacedRows();
    void refillUnusedRows();
    void clearPlacedCells(int index);
    template <typename Cells, typename Table>
    void numberClues(const Cells& cells, const Table& xs, const Table& ys, const Table& ds, int count, int columns,
                     int rows);
    void rebuildPass(bool second);
    void rebuildFinish(bool second);

    PuzzleObserver* observer_ = nullptr;

    // --- What the crossing searches derive from the tables ------------------------------
    // Each placement routine opens a scope. When the outermost one starts, the derived
    // cache is compared with the tables before its first use and derived anew unless it
    // still describes them; inside the scope the routine's own writes keep it in step.
    class SearchScope {
    public:
        explicit SearchScope(PuzzleDocument& g);
        ~SearchScope();
        SearchScope(const SearchScope&) = delete;
        SearchScope& operator=(const SearchScope&) = delete;

    private:
        PuzzleDocument& g_;
    };
    // The derived cache when the state allows it (zone inside the cell arrays, placed words
    // within the tables), else nullptr: the searches then work on the tables directly.
    SearchCache* searchCache();
    void deriveCells(SearchCache& c);
    void deriveIndex(SearchCache& c);
    void indexWord(SearchCache& c, int k);
    // The engine's own changes, passed on to a derived cache.
    void cacheCell(int x, int y);
    void cachePlacedAppended();
    void cachePlacedRemoved(int index);
    void cacheCleared();
    void cacheUnusedTakenOff(int slot);
    void cacheSetAside();
    // Whether the derived cache still describes the tables, letters only added since: then
    // it takes the new letters and words in and keeps its epoch; else it is derived anew.
    bool cacheStillHolds(SearchCache& c);
    // A crossing: the placed word crossed, the letter of `currword` that crosses it and the
    // occurrence of that letter in the placed word (both counted from 1), the start cell.
    struct Crossing {
        int word = 0, letter = 0, position = 0, x = 0, y = 0;
    };
    // How a crossing search records the crossing it places in `relnum`, `renlet`, `reolet`.
    // Searchwords and Searchwords2 leave where the relocate search goes on: the letter used
    // and the position just after its occurrence. The retry of unused words and the
    // clue-less layout leave the letter after the one used and the occurrence itself.
    enum class CrossingRecord { NextOccurrence, NextLetter };
    // The crossing search of Searchwords, Searchwords2 and the retry of unused words: the
    // first candidate that fits, newest placed word first, the word's letters in order, each
    // letter's occurrences from left to right; a crossing found is recorded as `record`
    // says. `shapeStart` adds Searchwords2's test that the start cell is a shape cell;
    // `retrySlot` is the unused word's slot in a retry (0 for none). Leaves `pdir` and
    // `section` as visiting every candidate with checkfit would; `check` is the caller's.
    bool crossCurrword(CrossingRecord record, bool shapeStart, int retrySlot, Crossing& found);
    void recordCrossing(const Crossing& crossing, CrossingRecord record);
    // The placed-word tables a walk crosses: the crossword's, or the second data set's.
    struct PlacedTables {
        const WordTable<QString>& words;
        const WordTable<int>& xs;
        const WordTable<int>& ys;
        const WordTable<int>& dirs;
        int count;
    };
    // The candidates over the tables themselves, in the search order above; each start cell
    // inside the zone goes to `fits`, and the first it accepts is the crossing.
    bool walkCrossings(const PlacedTables& placed, const std::function<bool(int x, int y)>& fits, Crossing& found);
    // The same search over the derived cache: `retrySlot` lets a retry pass over what cannot
    // have changed since the word's last search. Unavailable when the cache does not cover
    // the state or the word (empty or longer than any grid): the tables are walked instead.
    enum class CrossingSearch { Unavailable, NoneFits, Found };
    CrossingSearch findCrossing(bool shapeStart, Crossing& found, int retrySlot = 0);

    std::unique_ptr<SearchCache> cache_;
    int searchDepth_ = 0;

    // Where the last word stood before the removal step of Relocate took it out, so that a
    // relocation that finds nowhere else can put it back.
    struct RemovedWord {
        bool valid = false;
        QString word;
        int x = 0, y = 0, d = 0;
    };
    RemovedWord relocated_;
};

} // namespace qv

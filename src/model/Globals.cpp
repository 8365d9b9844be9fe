#include "model/Globals.h"

#include "model/ResetHooks.h"
#include "model/SearchCache.h"

#include <memory>
#include <new>
#include <vector>

namespace qv {

namespace {
std::unique_ptr<Globals>& instance() {
    static std::unique_ptr<Globals> g = std::make_unique<Globals>();
    return g;
}

std::vector<void (*)()>& resetHooks() {
    static std::vector<void (*)()> hooks;
    return hooks;
}

PuzzleObserver& silentObserver() {
    static PuzzleObserver silent;
    return silent;
}
} // namespace

Globals& globals() { return *instance(); }

void removeTableEntry(WordTable<QString>& table, WordTable<QString>* partner, int& count, int at) {
    if (at < 1 || at > count)
        return;
    for (int k = at; k < count; ++k) {
        table(k) = table(k + 1);
        if (partner)
            (*partner)(k) = (*partner)(k + 1);
    }
    table(count).clear();
    if (partner)
        (*partner)(count).clear();
    --count;
}

void resetGlobals() {
    // Started again in its own storage: the windows and parts given the state by reference at
    // start-up keep holding the one that is in use.
    Globals* state = instance().get();
    state->~Globals();
    new (state) Globals();
    for (void (*hook)() : resetHooks())
        hook();
}

void addGlobalsResetHook(void (*hook)()) { resetHooks().push_back(hook); }

PuzzleDocument::PuzzleDocument() { clearShapeMask(); }

PuzzleDocument::~PuzzleDocument() = default;

Globals::Globals() {
    ColourPit.setAll(QColor(Qt::black));
    Colourit.setAll(QColor(Qt::black));
}

void PuzzleDocument::clearShapeMask() {
    for (int row = 1; row <= 20; ++row) {
        for (int column = 1; column <= 25; ++column) {
            shapegrid(row, column) = 1;
            GridSelected(row, column) = false;
        }
    }
}

Globals::~Globals() = default;

void Globals::applyStartValues() {
    xzone = 25;
    yzone = 20;
    worksheet = PuzzleKind::StandardCrossword;
    Pworksheet = PuzzleKind::CommunicativeCrossword;
    lettercase = 1;
    wordplacement = 0;
    totalwords = 0;
    wcnt = 0;
    srego = false;
    sarego = false;
    prego = true;
    wordir(0) = 2;
    wordir(1) = 4;
    wordir(2) = 8;
    puzzlefont = QStringLiteral("Arial");
    pad = QStringLiteral("     ");
    newbmp = 2;
    answerlength = true;
    Lines = 2;
    level = 1;
    wordlisttype = 1;
    oldx = 800;
    oldy = 540;
    ShowHelp = true;
    quitflag = false;
}

void Globals::applyDefaultColours() {
    // The title's palette entry is the title colour: what the preferences show is what prints.
    ColourPit(1) = QColor(43, 34, 168);
    ColourPit(2) = QColor(0, 171, 0);
    ColourPit(3) = QColor(27, 64, 143);
    ColourPit(4) = QColor(191, 29, 49);
    ColourPit(5) = QColor(136, 130, 66);
    ColourPit(6) = QColor(90, 90, 90);
    ColourPit(7) = QColor(170, 163, 83);
    ColourPit(8) = QColor(39, 95, 212);
    ColourPit(9) = QColor(200, 200, 200);
    ColourPit(0) = QColor(255, 255, 255);
    ColourPit(10) = QColor(0, 0, 0);
    HeaderColour = ColourPit(1);
    InstructionColour = ColourPit(2);
    PuzzleColour = ColourPit(3);
    WordlistHeadingColour = ColourPit(4);
    WordlistColour = ColourPit(5);
    BorderColour = ColourPit(6);
    FooterColour = ColourPit(7);
    BoxfillColour = ColourPit(8);
}

void PuzzleDocument::setObserver(PuzzleObserver* observer) { observer_ = observer; }

PuzzleObserver& PuzzleDocument::observer() const { return observer_ ? *observer_ : silentObserver(); }

void PuzzleDocument::ClearWords() {
    // The whole cell array, whatever the grid size. A crossword keeps its shape mask and
    // picture block in `grid`; the other kinds start from a free grid.
    for (int row = 0; row <= 20; ++row) {
        for (int column = 0; column <= 25; ++column) {
            letter(column, row).clear();
            if (worksheet != PuzzleKind::StandardCrossword)
                grid(column, row) = 0;
        }
    }
    ucnt = 0;
    // The placed count bounds every table here, the unused list and the second data set too.
    for (int k = 1; k <= totalwords; ++k) {
        list(k).clear();
        ulist(k).clear();
        clist(k).clear();
        listd(k) = 0;
        listx(k) = 0;
        listy(k) = 0;
        flist(k).clear();
        fclues(k).clear();
        fwords(k).clear();
    }
    observer().clearUnusedRows();
    relocated_.valid = false;
    cacheCleared();
}

} // namespace qv

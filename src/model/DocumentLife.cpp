#include "model/DocumentLife.h"

#include "model/Globals.h"
#include "model/ManualPlacement.h"
#include "model/ReadingWay.h"
#include "model/SaveMarks.h"
#include "text/App.h"

namespace qv {

namespace {

QString caption(const QString& title, int count) {
    return title + QStringLiteral(" (") + QString::number(count) + QLatin1Char(')');
}

void tellPlacedCaption(const PuzzleDocument& doc) {
    doc.observer().setTabCaption(0, caption(App::kWordList(), doc.totalwords));
}

void tellUnusedCaption(const PuzzleDocument& doc) {
    doc.observer().setTabCaption(1, caption(App::kUnused(), doc.ucnt));
}

// The placed-word list, and with `unused` the unused list, shown afresh from the tables.
void tellLists(const PuzzleDocument& doc, bool unused) {
    PuzzleObserver& o = doc.observer();
    o.clearPlacedRows();
    for (int k = 1; k <= doc.totalwords; ++k)
        o.appendPlacedRow(doc.list(k));
    if (unused) {
        o.clearUnusedRows();
        for (int k = 1; k <= doc.ucnt; ++k)
            o.appendUnusedRow(doc.ulist(k));
    }
}

// Puts a puzzle that has been read and checked into the document.
void takeContents(Globals& g, const PuzzleFileContent& c, PuzzleArrival how) {
    const bool import = how == PuzzleArrival::OldImport;
    if (!import) {
        g.ClearWords();
        for (int k = 1; k <= WordTable<QString>::upper(); ++k) {
            g.words(k).clear();
            g.clues(k).clear();
        }
    }
    // The picture belongs to the file read: nothing of an earlier picture stays.
    g.newbmp = 2;
    g.stretch = false;
    g.Clipart = QImage();

    g.xzone = c.xzone;
    g.yzone = c.yzone;
    g.worksheet = c.worksheet;
    g.direction = c.direction;
    g.totalwords = c.totalwords;
    if (!import)
        g.author = c.author;
    g.Puzzletitle = c.Puzzletitle;
    g.instructions = c.instructions;
    g.instructionsKind = g.worksheet;
    // The crossword's own pair, so that a later save writes back what was read.
    g.savepuzzletitle = c.Puzzletitle;
    g.saveinstructions = c.instructions;
    g.applyshape = c.applyshape;

    if (import) {
        for (int x = 1; x <= 25; ++x) {
            for (int y = 1; y <= 20; ++y)
                g.letter(x, y) = c.letter(x, y);
        }
    } else {
        // A blocked cell loses its letter, except in the legacy layout, which kept it.
        const bool clearBlocked = c.layout == PuzzleLayout::Version6 || c.layout == PuzzleLayout::Version5;
        for (int y = 1; y <= c.yzone; ++y) {
            for (int x = 1; x <= c.xzone; ++x) {
                const int state = c.grid(x, y);
                g.letter(x, y) = state == 1 && clearBlocked ? QString() : c.letter(x, y);
                g.pletter(x, y) = c.pletter(x, y);
                // Under an applied shape every cell is in it (2) or outside it (1); a file
                // with no shape data for a cell leaves it outside.
                const int shaped = c.applyshape == 1 && state != 2 ? 1 : state;
                g.grid(x, y) = shaped;
                // The shape editor shows the mask through its selected cells: they follow it.
                if (shaped == 1 || shaped == 2) {
                    g.shapegrid(y, x) = shaped;
                    g.GridSelected(y, x) = shaped == 2;
                }
            }
        }
    }
    for (int k = 1; k <= WordTable<QString>::upper(); ++k) {
        g.list(k) = c.list(k);
        g.listd(k) = c.listd(k);
        g.listx(k) = c.listx(k);
        g.listy(k) = c.listy(k);
        g.clist(k) = c.clist(k);
        g.words(k) = c.words(k);
        g.clues(k) = c.clues(k);
        if (!import)
            g.ulist(k) = c.ulist(k);
    }
    if (import) {
        g.wcnt = c.totalwords;
    } else {
        g.ucnt = c.ucnt;
        // The word list is the placed and the unused words, whatever count the file gave.
        g.wcnt = g.totalwords + g.ucnt;
        g.docPlayerpassword = c.Playerpassword;
        g.gposition = c.gposition;
        g.newbmp = c.newbmp;
        g.stretch = c.stretch;
        g.Clipart = c.Clipart;
    }
    // Only a handed-over file keeps the second letters it carries.
    if (how == PuzzleArrival::Opened || how == PuzzleArrival::Body) {
        for (int x = 1; x <= 25; ++x) {
            for (int y = 1; y <= 20; ++y)
                g.pletter(x, y).clear();
        }
    }
    g.wordlisttype = 1;
    g.level = 1;
    g.loadpuzzle = import ? 0 : 1;
}

} // namespace

bool startNewPuzzle(PuzzleDocument& doc, bool dropPicture) {
    PuzzleObserver& o = doc.observer();
    o.clearPlacedRows();
    o.clearUnusedRows();
    // A new document has no word waiting for its click and no dragged word of the old
    // one (whatever ended the old document put a waiting word back first).
    forgetManualPlacement(doc);
    doc.manualmode = 0;
    doc.manualtext.clear();
    doc.loadpuzzle = 0;
    doc.totalwords = 0;
    doc.applyshape = 0;
    doc.ucnt = 0;
    doc.usearch = 0;
    doc.wcnt = 0;
    for (int k = 0; k <= WordTable<QString>::upper(); ++k) {
        doc.list(k).clear();
        doc.words(k).clear();
        doc.ulist(k).clear();
        doc.clues(k).clear();
        doc.clist(k).clear();
        doc.clisttemp(k).clear();
        doc.listd(k) = 0;
        doc.listx(k) = 0;
        doc.listy(k) = 0;
    }
    for (int row = 0; row <= 20; ++row) {
        for (int column = 0; column <= 25; ++column) {
            doc.letter(column, row).clear();
            doc.mletter(column, row).clear();
            doc.grid(column, row) = 0;
        }
    }
    doc.clearShapeMask();
    doc.xzone = 25;
    doc.yzone = 20;
    doc.direction = 0;
    doc.lettercase = 1;
    doc.worksheet = PuzzleKind::StandardCrossword;
    doc.Puzzleshape = 0;
    doc.showgrid = true;
    const bool dropped = doc.newbmp == 1 && dropPicture;
    if (dropped) {
        doc.gposition = 0;
        doc.Clipart = QImage();
    }
    doc.newbmp = 2;
    doc.regen = 1;
    tellUnusedCaption(doc);
    tellPlacedCaption(doc);
    o.showCurrentClue(QString());
    doc.Puzzletitle = QStringLiteral("Crossword Puzzle");
    doc.savepuzzletitle = doc.Puzzletitle;
    doc.instructions = App::kInstruct();
    doc.instructionsKind = PuzzleKind::StandardCrossword;
    doc.saveinstructions = doc.instructions;
    // A new document's player password is the preference again.
    doc.docPlayerpassword.reset();
    doc.srego = false;
    doc.sarego = false;
    doc.gsavecrossword = false;
    return dropped;
}

void takeReadPuzzle(Globals& g, const PuzzleFileContent& c, PuzzleArrival how) {
    takeContents(g, c, how);
    // The picture the file brought is shown in place of the plain grid.
    g.showgrid = g.newbmp != 1;
    const bool unusedToo = how == PuzzleArrival::Opened || how == PuzzleArrival::HandedOver;
    tellLists(g, unusedToo);
    if (how == PuzzleArrival::OldImport) {
        // Save writes it in this program's layout; nothing is unsaved, the old file still
        // holds it.
        g.srego = true;
        g.sarego = true;
        tellPlacedCaption(g);
        g.pick = g.totalwords;
        g.gsavecrossword = false;
        return;
    }
    tellPlacedCaption(g);
    tellUnusedCaption(g);
    g.reolet = 1;
    g.renlet = 0;
    g.relnum = 1;
    g.gsavecrossword = false;
    g.srego = false;
    g.sarego = true;
    g.pick = g.totalwords;
}

void takeImportedCrossword(PuzzleDocument& doc, const ImportedCrossword& crossword) {
    // The file's author, or none: the author of the puzzle shown before is not this one's, and
    // kept, it would go out with this crossword's exports and into its file.
    doc.author = crossword.author;
    doc.newbmp = 2;
    doc.stretch = false;
    doc.Clipart = QImage();
    doc.showgrid = true;
    doc.worksheet = PuzzleKind::StandardCrossword;
    doc.wcnt = static_cast<int>(crossword.words.size());
    for (int i = 0; i < doc.wcnt; ++i) {
        doc.words(i + 1) = crossword.words[i];
        doc.clues(i + 1) = crossword.clues.value(i);
    }
    if (!crossword.title.isEmpty())
        doc.Puzzletitle = doc.savepuzzletitle = crossword.title;
    if (!crossword.intro.isEmpty()) {
        doc.instructions = doc.saveinstructions = crossword.intro;
        doc.instructionsKind = doc.worksheet;
    }
    doc.resetwordsWithinShape();
    tellWordsAgainstLayout(doc);
    doc.relnum = doc.totalwords;
    doc.pick = doc.totalwords;
    tellLists(doc, true);
    tellPlacedCaption(doc);
    tellUnusedCaption(doc);
    noteForSaving(doc, SaveEvent::WordsReplaced);
}

SaveUnderway::SaveUnderway(Globals& g) : g_(g) { g_.stophighlight = true; }

SaveUnderway::~SaveUnderway() { g_.stophighlight = false; }

} // namespace qv

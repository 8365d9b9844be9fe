#pragma once

#include "model/PuzzleKind.h"

#include <QSize>
#include <QString>

#include <optional>

namespace qv {

class Globals;
struct PrintJob;

// What the command line chooses for a kind's print in place of the controls of the kind's
// options window; everything else is as the window opens with it.
struct KindPrintRequest {
    PuzzleKind kind = PuzzleKind::StandardCrossword;
    // The word directions (2, 4 or 8) the find-a-word kinds' buttons choose; 0 keeps them.
    int directions = 0;
    // The find-a-word's grid, across by down, as its size pop-ups choose it; empty for the grid
    // the window opens on.
    QSize grid = QSize();
};

// A kind's own part of its print: what its options window does, on the words the kind took
// with Use Current, up to starting the report on OK, with the settings the window opens with.
// False, after the alert, when there is nothing to print.
using KindPrintSetUp = bool (*)(Globals& g, const KindPrintRequest& request);

// The kind's own set-up, from the registration list in KindPrintSetUp.cpp: a kind whose OK does
// more than print what Use Current gave it adds its row there. None for a kind without one.
KindPrintSetUp kindPrintSetUp(PuzzleKind kind);

// File > Print of the standard crossword.
bool setUpCrosswordPrint(Globals& g, const KindPrintRequest& request);
bool setUpCommunicativePrint(Globals& g, const KindPrintRequest& request);
bool setUpCluelessPrint(Globals& g, const KindPrintRequest& request);
bool setUpFindAWordPrint(Globals& g, const KindPrintRequest& request);
bool setUpClueFindAWordPrint(Globals& g, const KindPrintRequest& request);
bool setUpCircleFindAWordPrint(Globals& g, const KindPrintRequest& request);
// The word jumble, the clue jumble and the code words, which share their window.
bool setUpJumblePrint(Globals& g, const KindPrintRequest& request);
// The word match and the word definitions, which share their window.
bool setUpWordGamePrint(Globals& g, const KindPrintRequest& request);

// --- Steps the options windows and the command line share ------------------------------------
// The crossword windows open a puzzle with a background picture on the drop shadow, the style
// drawn over the picture: the blackout styles would leave it out or paint it over.
void openOnBackgroundPicture(Globals& g);
// The communicative crossword's grid-style pop-up offers the drop shadow and the grid alone:
// the blackout styles open on the drop shadow, which OK prints. Gives the style it found.
int openCommunicativeGridStyle(PrintJob& job);
// The Solution box: a solution page comes with the puzzle page; either way the next page
// drawn is the puzzle's.
void chooseSolutionPage(PrintJob& job, bool on);
// OK of the clue-less crossword's window: the sheet's grid is laid out (layOutCluelessSheet).
// False, after the alert, when no word could be laid out.
bool layOutCluelessForPrint(Globals& g);

// What every options window's OK leaves that the command line gives in its own way: the title
// it names (none keeps the kind's), the Name: box that the windows tick whenever they show the
// border, and the answer sheets it asks for. Nothing is previewed.
void takeCommandLineChoices(Globals& g, const std::optional<QString>& title, bool answers);

} // namespace qv

#include "model/Globals.h"

#include "model/ResetHooks.h"
#include "model/SaveMarks.h"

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
} // namespace

Globals& globals() { return *instance(); }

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

Globals::Globals() {
    ColourPit.setAll(QColor(Qt::black));
    Colourit.setAll(QColor(Qt::black));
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
    loadpuzzle = 0;
    noteForSaving(*this, SaveEvent::Started);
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

} // namespace qv

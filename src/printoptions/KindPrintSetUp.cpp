#include "printoptions/KindPrintSetUp.h"

#include "model/Globals.h"
#include "model/SheetChoices.h"
#include "platform/Alerts.h"
#include "printoptions/FindAWordOptions.h"
#include "printoptions/JumbleWordTest.h"
#include "printoptions/MissingClues.h"
#include "printoptions/PrintOptions.h"
#include "printoptions/WordGameJob.h"
#include "render/games/WordMatch.h"
#include "text/App.h"
#include "text/Messages.h"

#include <algorithm>

namespace qv {

namespace {

bool refuse(const QString& message, const QString& explanation) {
    MessageOkCancel(message, explanation, QString());
    return false;
}

// The find-a-word's grid the request chose, or the one the kind's window opens on.
QSize requestedGrid(const KindPrintRequest& request) {
    return request.grid.width() > 0 ? request.grid : findAWordOpeningGrid(request.kind);
}

// The jumble's window starts on the first of its words as the secret word; where that one
// cannot be hidden in the others, the user picks the next, and so does the command line. Each
// choice puts the word's own clue into the window's clue field, which OK prints as the secret
// clue. False, after the alert, when no word can be printed.
bool acceptSecretWord(Globals& g, PuzzleKind kind) {
    if (g.ftotalwords <= 0)
        return refuse(App::kPrintErrorMsg(), App::kPrintErrorMsg1());
    const int last = std::min(g.ftotalwords, g.flist.upper());
    bool accepted = false;
    // The code words also need a code for every character of the word and of the words that
    // carry its letters; the alert for a word refused so tells the user to choose another.
    std::optional<UncodableCharacter> uncodable;
    for (int i = 1; i <= last && !accepted; ++i) {
        chooseSecretWord(g, i, SecretClue::Taken);
        if (!checkJumbleWord(g))
            continue;
        const std::optional<UncodableCharacter> u =
            kind == PuzzleKind::CodeWords ? codeWordsUncodable(g) : std::nullopt;
        accepted = !u;
        if (u && !uncodable)
            uncodable = u;
    }
    if (!accepted && uncodable)
        return refuse(App::kWordJumbleError(), uncodableExplanation(*uncodable));
    if (!accepted)
        return refuse(App::kWordJumbleError(), App::kWordJumbleError1());
    return true;
}

bool layOutWordSearch(PuzzleDocument& doc) {
    if (!layOutFindAWord(doc))
        return refuse(App::kPrintErrorMsg(), App::kPrintErrorMsg1());
    int listed = 0;
    const QStringList leftOut = findAWordLeftOut(doc, &listed);
    if (!leftOut.isEmpty())
        MessageOk(App::kWordsLeftOut(),
                  leftOutExplanation(leftOut, listed, findAWordGridCanGrow(doc), kNameEveryWord));
    return true;
}

// The find-a-word and the circle show the direction hint after the instructions, and OK
// prints them so.
void addDirectionHint(Globals& g) { retitle(g, g.Puzzletitle, g.instructions + directionHint(g, g.direction)); }

} // namespace

void openOnBackgroundPicture(Globals& g) {
    if (g.newbmp == 1)
        g.blackouts = 0;
}

int openCommunicativeGridStyle(PrintJob& job) {
    const int opening = job.blackouts;
    if (job.blackouts != 0 && job.blackouts != 3)
        job.blackouts = 0;
    return opening;
}

void chooseSolutionPage(PrintJob& job, bool on) {
    if (on) {
        job.printsolution = true;
        job.printpuzzle = true;
    } else {
        job.printsolution = false;
    }
    job.solution = 0;
}

bool layOutCluelessForPrint(Globals& g) {
    layOutCluelessSheet(g, g.currentclueless != 0);
    return g.ftotalwords > 0 || refuse(App::kPrintErrorMsg(), App::kPrintErrorMsg1());
}

bool setUpCrosswordPrint(Globals& g, const KindPrintRequest&) {
    if (!startCrosswordPrint(g)) // File > Print
        return false;
    openOnBackgroundPicture(g);
    return true;
}

bool setUpCommunicativePrint(Globals& g, const KindPrintRequest&) {
    openCommunicativeGridStyle(g);
    if (g.Communicative < 1 || g.Communicative > 3)
        g.Communicative = 3; // both answer sets, as the window first shows them
    return true;
}

bool setUpCluelessPrint(Globals& g, const KindPrintRequest&) { return layOutCluelessForPrint(g); }

bool setUpFindAWordPrint(Globals& g, const KindPrintRequest& request) {
    openWithListStyle(g, request.kind);
    addDirectionHint(g);
    const QSize grid = requestedGrid(request);
    chooseFindAWordGrid(g, grid.width(), grid.height());
    return layOutWordSearch(g);
}

bool setUpClueFindAWordPrint(Globals& g, const KindPrintRequest& request) {
    openWithListStyle(g, request.kind);
    printDespiteMissingClues(countMissingClues(g));
    const QSize grid = requestedGrid(request);
    chooseFindAWordGrid(g, grid.width(), grid.height());
    return layOutWordSearch(g);
}

bool setUpCircleFindAWordPrint(Globals& g, const KindPrintRequest& request) {
    openWithListStyle(g, request.kind);
    addDirectionHint(g);
    // The circle's sheet carries its footer with its border, as its window prints it; without
    // it the body runs down to the frame and the list's last row crosses it.
    g.printfooter = g.printborder;
    // Its letter-case pop-up shows the crossword's case and gives it to the sheet.
    if (g.lettercase == 1)
        showWordsInCase(g, 1, CaseOf::Sheet);
    // The rings print in colour exactly when its Colour box shows it.
    g.printcolour = g.printpuzzcolour;
    const QSize grid = requestedGrid(request);
    chooseFindAWordGrid(g, grid.width(), grid.height());
    return layOutWordSearch(g);
}

bool setUpJumblePrint(Globals& g, const KindPrintRequest& request) {
    // Its letter-case pop-up opens on the crossword's case, and OK gives the sheet that.
    showWordsInCase(g, g.lettercase, CaseOf::Sheet);
    if (!acceptSecretWord(g, request.kind) || !finishJumbleJob(g, g, request.kind, kNameEveryWord))
        return false;
    // The sheet hides the secret word in a few of the words: a teacher who did not pick it in
    // the window is told which words the sheet leaves out.
    noticeJumbleWordsNotUsed(g);
    return true;
}

bool setUpWordGamePrint(Globals& g, const KindPrintRequest& request) {
    // Its letter-case pop-up, laid out on lower case, moves to the crossword's upper case as it
    // opens, and its handler gives the sheet that.
    if (g.lettercase == 1)
        showWordsInCase(g, 1, CaseOf::Sheet);
    if (!gameListHasWords(g))
        return refuse(App::kPrintErrorMsg(), App::kPrintErrorMsg1());
    return finishWordGameJob(g, request.kind, kNameEveryWord);
}

KindPrintSetUp kindPrintSetUp(PuzzleKind kind) {
    // The registration list of the set-ups.
    static const struct {
        PuzzleKind kind;
        KindPrintSetUp setUp;
    } setUps[] = {
        {PuzzleKind::StandardCrossword, setUpCrosswordPrint},
        {PuzzleKind::CommunicativeCrossword, setUpCommunicativePrint},
        {PuzzleKind::CluelessCrossword, setUpCluelessPrint},
        {PuzzleKind::FindAWord, setUpFindAWordPrint},
        {PuzzleKind::ClueFindAWord, setUpClueFindAWordPrint},
        {PuzzleKind::CircleFindAWord, setUpCircleFindAWordPrint},
        {PuzzleKind::WordJumble, setUpJumblePrint},
        {PuzzleKind::ClueJumble, setUpJumblePrint},
        {PuzzleKind::CodeWords, setUpJumblePrint},
        {PuzzleKind::WordMatch, setUpWordGamePrint},
        {PuzzleKind::WordDefinitions, setUpWordGamePrint},
    };
    for (const auto& row : setUps)
        if (row.kind == kind)
            return row.setUp;
    return nullptr;
}

void takeCommandLineChoices(Globals& g, const std::optional<QString>& title, bool answers) {
    // Every kind's options window ticks Name: whenever it shows the border, and its OK prints
    // what it shows.
    g.PrintDate = g.printborder;
    // A title too long for the heading's size, which the options windows refuse, is printed
    // smaller and on more lines, as the sheet fits it to the paper.
    if (title)
        retitle(g, *title, g.instructions);
    chooseSolutionPage(g, answers);
    g.preview = 0;
}

} // namespace qv

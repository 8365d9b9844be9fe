/*
 * Builds one constant table with a record per puzzle kind and answers lookups in it by kind or by
 * code. makeDescriptors fills the records one after another, each starting from the header's
 * defaults, so a row states just what differs from them. table() runs it once, on first use, and
 * the lookups that take no table of their own read that one result. The records hold function
 * pointers, so a drawing, preparing or catalogue function runs when a caller reaches it through a
 * record, not while the table is built. The choice among a kind's default instructions and the
 * reading direction of its sheets are worked out here as well.
 */
#include "kinds/PuzzleKinds.h"

#include "text/FixedText.h"

#include "model/Globals.h"
#include "model/ReadingWay.h"
#include "render/crossword/AnswerSheets.h"
#include "render/crossword/ClueLists.h"
#include "render/crossword/CrosswordGrid.h"
#include "render/crossword/CrosswordRenderers.h"
#include "render/crossword/WordLists.h"
#include "render/findaword/ClueFindAWord.h"
#include "render/findaword/FindAWordRenderers.h"
#include "render/findaword/FindAWordSheet.h"
#include "render/games/CodeWords.h"
#include "render/games/JumbleSheets.h"
#include "render/games/WordMatch.h"
#include "render/PrintPreparation.h"
#include "render/variants/VariantRenderers.h"
#include "report/Page.h"
#include "text/App.h"
#include "text/WritingDirection.h"

#include <algorithm>
#include <cstddef>

namespace qv {

// The sources are tried in a fixed order: the untranslated text, the secret message text, the text
// for any style, then the one for the given style. The first that is set wins. An empty optional
// means there is no text to give, which Instruct treats differently from an empty string.
std::optional<QString> DefaultInstructions::text(int wordListStyle, bool secretMessage,
                                                 const QString& language) const {
    // The language plays no part here. The bytes are read as Latin-1, so a text with characters
    // beyond that set would come out garbled.
    if (untranslated)
        return QString::fromLatin1(untranslated);
    // This has to come before `always`: a kind may set both, and the general text would otherwise
    // hide this one. The clue-less crossword gives kInstruct4 with a secret message and kInstruct5
    // without. A kind with no such entry falls through to its usual text.
    if (secretMessage && withSecretMessage)
        return withSecretMessage(language);
    if (always)
        return always(language);
    // Styles count from 1 and the array from 0, so style 4 reads entry 3. The range test keeps a
    // style such as 0 or 5 from reading outside the four entries.
    if (wordListStyle >= 1 && wordListStyle <= static_cast<int>(byWordListStyle.size())) {
        // An entry inside the range can still be null: the standard crossword fills three, so
        // style 4 finds nothing and goes on to the empty result instead of calling a null pointer.
        if (const CatalogueText entry = byWordListStyle[static_cast<std::size_t>(wordListStyle - 1)])
            return entry(language);
    }
    // Instruct then leaves the instructions as they are if they already belong to this kind, and
    // otherwise asks firstStyleText.
    return std::nullopt;
}

// The fallback for a style carried over from another kind. After a find-a-word with style 4, the
// standard crossword has no text for that style, so Instruct gets kInstruct from here. `always`
// and `untranslated` are not looked at, because text() has already returned for a kind that sets
// either.
std::optional<QString> DefaultInstructions::firstStyleText(const QString& language) const {
    // Null entries are skipped, so a kind whose first style has no text still gets that of the
    // next style that has one.
    for (const CatalogueText entry : byWordListStyle)
        if (entry)
            return entry(language);
    return std::nullopt;
}

namespace {

// The position of an argument is the style it serves. The crossword kinds pass three texts and
// leave style 4 null.
DefaultInstructions byStyle(CatalogueText s1, CatalogueText s2, CatalogueText s3, CatalogueText s4 = nullptr) {
    DefaultInstructions d;
    d.byWordListStyle = {s1, s2, s3, s4};
    return d;
}

// The general text comes first and the secret message text second. Both have the same type, so the
// compiler would accept them swapped.
DefaultInstructions always(CatalogueText text, CatalogueText withSecretMessage = nullptr) {
    DefaultInstructions d;
    d.always = text;
    d.withSecretMessage = withSecretMessage;
    return d;
}

// Just the pointer is kept, so the text must live as long as the record; a string literal does.
DefaultInstructions untranslated(const char* text) {
    DefaultInstructions d;
    d.untranslated = text;
    return d;
}

// The find-a-word kinds share one choice by word-list style.
DefaultInstructions findAWordInstructions() {
    // All four entries are filled, so text() finds instructions for each style from 1 to 4 and
    // these kinds need the first-style fallback just for a style outside that range.
    return byStyle(&App::kInstruct9, &App::kInstruct10, &App::kInstruct11, &App::kInstruct12);
}

// The crossword kinds' lists under the sheet: the clue columns and the word list block.
SheetListBodies crosswordLists() {
    // Shared by the standard and no-peeky crosswords, whose `lists` value asks for the clue
    // columns. The find-a-word bodies stay null.
    SheetListBodies l;
    l.oneClueColumn = printcrossclues1;
    l.twoClueColumns = printcrossclues21;
    l.wordListBlock = WordlistPuzzle1;
    return l;
}

// The order of the rows is part of the result: menu items follow it, and so do the columns within
// a chooser group. A new kind needs its row at the right place here as well as its entry in
// kAllPuzzleKinds, which sets the size of the array.
std::array<PuzzleKindDescriptor, kAllPuzzleKinds.size()> makeDescriptors() {
    using K = PuzzleKind;
    // The empty braces give each record its default values before any row is filled, so a field
    // that a row leaves out is a null pointer, `None` or false unless the header says otherwise,
    // as it does for `wordListFile`.
    std::array<PuzzleKindDescriptor, kAllPuzzleKinds.size()> t{};
    // The next free record. It moves on by one with each call of `row`, so rows land in the order
    // they are written.
    std::size_t i = 0;
    // Claims the next record and returns a reference into `t`. The array never moves while it is
    // being filled, so `d` can point at it until the next row. The index is not checked: there
    // must be no more rows than kAllPuzzleKinds has entries.
    auto row = [&](K kind, const char* name) -> PuzzleKindDescriptor& {
        PuzzleKindDescriptor& d = t[i++];
        d.kind = kind;
        d.name = name;
        return d;
    };

    // This row has no menu item and no chooser fields, which keeps the kind out of both. It is the
    // one record that sets `savesTitleAndInstructions`, `gridSizeChangeable` and `webExport`.
    PuzzleKindDescriptor* d = &row(K::StandardCrossword, "standard crossword");
    d->commandLineName = "crossword";
    // The place on the command line is independent of the order of the rows: the no-peeky
    // crossword is the fourth row but has place 2. Places should stay distinct when a kind is
    // added.
    d->commandLinePlace = 1;
    // A lambda without captures converts to the plain function pointer the field holds. Adding a
    // capture would stop this from compiling, so whatever the body needs must come through its
    // parameters.
    d->sheet = [](Page& page, PrintSurface& g, const Globals& gl, int x) { DrawCrossword(page, g, gl, x); };
    // The step gets `Globals` without const, unlike the sheet bodies, so stored values are changed
    // here, before drawing. The lambda drops the job and the handoff because this preparation uses
    // neither.
    d->prepare = [](Globals& gl, const PrintJob&, PrintHandoff&) { prepareCrosswordPrint(gl); };
    d->answer = drawCrosswordAnswer;
    d->listBodies = crosswordLists();
    d->openFormatExport = OpenFormatExport::Crossword;
    d->sourcePrompt = &App::kWorksheetMsg12;
    d->defaultTitle = "Crossword Puzzle";
    d->instructions = byStyle(&App::kInstruct, &App::kInstruct1, &App::kInstruct2);
    // Instruct passes this flag on with the starting texts to giveKindStartingTexts.
    d->savesTitleAndInstructions = true;
    d->bodyAdvance = BodyAdvance::CroppedCrosswordGrid;
    d->lists = SheetLists::CrosswordClues;
    d->gridSizeChangeable = true;
    d->webExport = true;
    d->useCurrent = UseCurrentStep::NewCrossword;
    d->openList = OpenListStep::NewCrossword;
    d->openListNotice = &App::kErrorAlert19;
    d->sortsReadList = true;
    d->foundWords = FoundWordsStep::NewCrossword;
    d->inOldFiles = true;

    // `bodyAdvance` and `lists` keep their `None`, so the report body neither moves its line nor
    // adds lists below this sheet.
    d = &row(K::CommunicativeCrossword, "communicative crossword");
    d->menuItem = {.name = "AppkExtraPuzzlesCommunicativeCrossword", .caption = "kMenuCommunicativeCrossword",
                   .shortcut = "Cmd+1", .autoEnabled = true};
    d->commandLineName = "communicative";
    d->commandLinePlace = 3;
    // The function has the field's exact signature, so it is stored directly, without a lambda
    // around it.
    d->sheet = drawCommunicativeSheets;
    d->prepare = [](Globals& gl, const PrintJob&, PrintHandoff&) { prepareCrosswordPrint(gl); };
    d->answer = drawCrosswordAnswer;
    // Besides choosing the export, this value makes readsRightToLeft follow the crossword's own
    // direction. Changing it for a kind therefore also changes which words decide how its sheets
    // read.
    d->openFormatExport = OpenFormatExport::Crossword;
    d->chooserTitle = &App::kWorksheetMsgPT;
    d->chooserDescription = &App::kWorksheetMsgPT1;
    d->sourcePrompt = &App::kWorksheetMsg;
    d->defaultTitle = "Communicative Crossword Puzzle";
    // The word-list style has no effect on this kind's text, so Instruct never needs its fallback
    // here.
    d->instructions = always(&App::kInstruct3);
    d->chooserPicture = "QVY1";
    d->chooserGroup = ChooserGroup::Crosswords;
    d->chooserCaption = QV_FIXED_TEXT("Comm");
    d->chooserTip = QV_FIXED_TEXT("Communicative Crossword");
    d->useCurrent = UseCurrentStep::PlacedWords;
    d->openList = OpenListStep::PrintedCrossword;
    d->foundWords = FoundWordsStep::PrintedCrossword;
    d->inOldFiles = true;

    // `openFormatExport` stays `None`, so despite being a crossword this kind has its reading
    // direction worked out from its own word set, not from the main grid.
    d = &row(K::CluelessCrossword, "clue-less crossword");
    d->menuItem = {.name = "PuzzlesClueless", .caption = "kExtraCluelessCrossword", .shortcut = "Cmd+2"};
    d->commandLineName = "clue-less";
    d->commandLinePlace = 4;
    d->sheet = drawCluelessSheet;
    // Stored directly because it takes the job and the handoff as well, where several other kinds
    // wrap a function that needs the globals alone.
    d->prepare = prepareCluelessPrint;
    d->answer = drawCluelessAnswer;
    d->chooserTitle = &App::kWorksheetMsgPT2;
    d->chooserDescription = &App::kWorksheetMsgPT3;
    d->sourcePrompt = &App::kWorksheetMsg1;
    d->defaultTitle = "Clueless Crossword";
    // The second text replaces the first while the sheet carries a secret message.
    d->instructions = always(&App::kInstruct5, &App::kInstruct4);
    d->bodyAdvance = BodyAdvance::WordPuzzleGrid;
    d->chooserPicture = "QVY2";
    d->chooserGroup = ChooserGroup::Crosswords;
    d->chooserCaption = QV_FIXED_TEXT("Clueless");
    d->chooserTip = QV_FIXED_TEXT("Clueless Crossword");
    d->useCurrent = UseCurrentStep::CluelessFromCrossword;
    d->openList = OpenListStep::SecondSet;
    d->secondSetLayout = SecondSetLayout::CluelessWords;
    d->foundWords = FoundWordsStep::SecondSet;
    d->secondSetClues = SecondSetClues::Empty;
    d->inOldFiles = true;

    d = &row(K::NoPeekyCrossword, "no-peeky crossword");
    d->menuItem = {.name = "ExtraPuzzlesNoPeekyCrossword", .caption = "kExtraNoPeekyCrossword", .shortcut = "Cmd+3",
                   .autoEnabled = true, .separatorAfter = "UntitledSeparator0"};
    d->commandLineName = "no-peeky";
    d->commandLinePlace = 2;
    d->sheet = [](Page& page, PrintSurface& g, const Globals& gl, int x) { DrawCrosswordNoPeeky(page, g, gl, x); };
    d->prepare = [](Globals& gl, const PrintJob&, PrintHandoff&) { prepareNoPeekyPrint(gl); };
    d->answer = drawCrosswordAnswer;
    d->listBodies = crosswordLists();
    d->openFormatExport = OpenFormatExport::Crossword;
    d->chooserTitle = &App::kWorksheetMsgPT4;
    d->chooserDescription = &App::kWorksheetMsgPT5;
    d->sourcePrompt = &App::kWorksheetMsg2;
    d->defaultTitle = "No Peeky Crossword Puzzle";
    d->instructions = byStyle(&App::kInstruct6, &App::kInstruct7, &App::kInstruct8);
    // The standard crossword takes its cropped empty rows off the advance; this kind counts every
    // row of the grid, so its lists start below the full height.
    d->bodyAdvance = BodyAdvance::WholeCrosswordGrid;
    d->lists = SheetLists::CrosswordClues;
    d->chooserPicture = "QVY3";
    d->chooserGroup = ChooserGroup::Crosswords;
    d->chooserCaption = QV_FIXED_TEXT("No Peeky");
    d->chooserTip = QV_FIXED_TEXT("No Peeky Crossword");
    d->useCurrent = UseCurrentStep::PlacedWords;
    // The default is true, so a kind that takes no word list file has to clear this itself;
    // leaving `openList` at `None` does not do it.
    d->wordListFile = false;
    d->sortsReadList = true;
    d->foundWords = FoundWordsStep::PrintedCrossword;
    d->inOldFiles = true;

    // `prepare` stays null although the kind has a sheet, so code that runs a print job must test
    // the pointer before calling it.
    d = &row(K::FindAWord, "find-a-word");
    d->menuItem = {.name = "PuzzlesStandard", .caption = "kExtraFindaword", .shortcut = "Cmd+4"};
    d->commandLineName = "find-a-word";
    d->commandLinePlace = 5;
    d->sheet = [](Page& page, PrintSurface& g, const Globals& gl, int x) { DrawStandard(page, g, gl, x); };
    d->answer = drawFindAWordAnswer;
    // The single list body is set on its own and the others stay null. WordlistF does not need the
    // printer, so the lambda drops it.
    d->listBodies.wordList = [](Page& page, Printer&, const Globals& gl) { WordlistF(page, gl); };
    d->openFormatExport = OpenFormatExport::WordSearch;
    d->chooserTitle = &App::kWorksheetMsgPT6;
    d->chooserDescription = &App::kWorksheetMsgPT7;
    d->sourcePrompt = &App::kWorksheetMsg3;
    d->defaultTitle = "Find-A-Word Puzzle";
    d->instructions = findAWordInstructions();
    d->bodyAdvance = BodyAdvance::WordPuzzleGrid;
    d->lists = SheetLists::FindAWordList;
    d->chooserPicture = "QVY4";
    d->chooserGroup = ChooserGroup::FindAWords;
    d->chooserCaption = QV_FIXED_TEXT("Standard");
    d->chooserTip = QV_FIXED_TEXT("Standard Find-A-Word");
    d->useCurrent = UseCurrentStep::WordList;
    d->openList = OpenListStep::SecondSet;
    d->openListKeepsTexts = true;
    d->secondSetLayout = SecondSetLayout::FindAWordWords;
    d->foundWords = FoundWordsStep::SecondSet;
    d->secondSetClues = SecondSetClues::Untouched;
    d->inOldFiles = true;

    d = &row(K::ClueFindAWord, "clue find-a-word");
    d->menuItem = {.name = "PuzzlesClue", .caption = "kExtraClueFindaword", .shortcut = "Cmd+5"};
    d->commandLineName = "clue-find-a-word";
    d->commandLinePlace = 6;
    d->sheet = [](Page& page, PrintSurface& g, const Globals& gl, int x) { DrawClueFword(page, g, gl, x); };
    d->prepare = [](Globals& gl, const PrintJob&, PrintHandoff&) { prepareClueFindAWordPrint(gl); };
    d->answer = drawClueFindAWordAnswer;
    // A list body is not handed a surface, so it is asked of the page at the moment the list is
    // drawn.
    d->listBodies.clueWords = [](Page& page, Printer&, const Globals& gl) { WordlistCF(page, page.g(), gl); };
    d->listBodies.numberedClues = [](Page& page, Printer&, const Globals& gl) { PrintFclueClues(page, page.g(), gl); };
    d->openFormatExport = OpenFormatExport::WordSearch;
    d->chooserTitle = &App::kWorksheetMsgPT8;
    d->chooserDescription = &App::kWorksheetMsgPT9;
    d->sourcePrompt = &App::kWorksheetMsg4;
    d->defaultTitle = "Clue Find-A-Word Puzzle";
    d->instructions = findAWordInstructions();
    d->bodyAdvance = BodyAdvance::WordPuzzleGrid;
    d->lists = SheetLists::ClueFindAWordList;
    d->chooserPicture = "QVY5";
    d->chooserGroup = ChooserGroup::FindAWords;
    d->chooserCaption = QV_FIXED_TEXT("Clue");
    d->chooserTip = QV_FIXED_TEXT("Clue Find-A-Word");
    d->useCurrent = UseCurrentStep::WordListWithClues;
    d->openList = OpenListStep::SecondSet;
    d->openListKeepsTexts = true;
    d->secondSetLayout = SecondSetLayout::ClueFindAWordWords;
    d->foundWords = FoundWordsStep::SecondSet;
    d->secondSetClues = SecondSetClues::Always;
    d->inOldFiles = true;

    d = &row(K::CircleFindAWord, "circle find-a-word");
    // The caption names the catalogue entry that `chooserTitle` also uses below, so a change to
    // that text shows in the menu and in the chooser.
    d->menuItem = {.name = "PuzzlesCircle", .caption = "kWorksheetMsgPT10", .shortcut = "Cmd+6", .autoEnabled = true,
                   .separatorAfter = "UntitledSeparator1"};
    d->commandLineName = "circle";
    d->commandLinePlace = 7;
    d->sheet = drawCircleSheet;
    d->prepare = [](Globals& gl, const PrintJob&, PrintHandoff&) { prepareCircleFindAWordPrint(gl); };
    d->answer = drawCircleAnswer;
    d->openFormatExport = OpenFormatExport::WordSearch;
    d->chooserTitle = &App::kWorksheetMsgPT10;
    d->chooserDescription = &App::kWorksheetMsgPT11;
    d->sourcePrompt = &App::kWorksheetMsg5;
    d->defaultTitle = "Circle Find-A-Word Puzzle";
    d->instructions = findAWordInstructions();
    d->chooserPicture = "QVY6";
    d->chooserGroup = ChooserGroup::FindAWords;
    d->chooserCaption = QV_FIXED_TEXT("Circle");
    d->chooserTip = QV_FIXED_TEXT("Circle Find-A-Word");
    d->useCurrent = UseCurrentStep::WordList;
    d->openList = OpenListStep::SecondSet;
    d->foundWords = FoundWordsStep::SecondSet;
    d->secondSetClues = SecondSetClues::Untouched;
    d->inOldFiles = true;

    // The word games fill the page from its line; the band's edge is not theirs to use.
    d = &row(K::WordJumble, "word jumble");
    d->menuItem = {.name = "PuzzlesJumblewords", .caption = "kExtraWordJumble", .shortcut = "Cmd+7"};
    d->commandLineName = "word-jumble";
    d->commandLinePlace = 8;
    // The band's left edge is left unnamed and unused; SheetBody still requires the parameter.
    d->sheet = [](Page& page, PrintSurface& g, const Globals& gl, int) { DrawJumbleWord(page, g, gl); };
    // The three jumble kinds share this preparation and differ in the functions that draw their
    // sheets and answers.
    d->prepare = [](Globals& gl, const PrintJob&, PrintHandoff&) { prepareJumblePrint(gl); };
    d->answer = [](Page& page, PrintSurface& g, const Globals& gl, int) { DrawJumbleWordSol(page, g, gl); };
    d->chooserTitle = &App::kWorksheetMsgPT12;
    d->chooserDescription = &App::kWorksheetMsgPT13;
    d->sourcePrompt = &App::kWorksheetMsg6;
    d->defaultTitle = "Word Jumble";
    d->instructions = always(&App::kInstruct13);
    d->chooserPicture = "QVY7";
    d->chooserGroup = ChooserGroup::Jumbles;
    d->chooserCaption = QV_FIXED_TEXT("Word");
    d->chooserTip = QV_FIXED_TEXT("Word Jumble");
    // The word and clue jumbles give the same secret word texts and differ in the title alone,
    // which tells the user which of them the shared options window is serving.
    d->optionsTitle = &App::kPrintJumbleTitle1;
    d->secretWordIntro = &App::kPrintJumble;
    d->secretWordCaption = &App::kPrintJumble4;
    d->secretClueCaption = &App::kPrintJumble3;
    d->useCurrent = UseCurrentStep::PlacedWordsAfterTexts;
    d->openList = OpenListStep::SecondSet;
    d->secondSetLayout = SecondSetLayout::CopyToList;
    d->foundWords = FoundWordsStep::SecondSet;
    // With dictionary words the kind's texts come after the words, while Use Current sets the
    // texts first. The two orders are separate settings, so changing one leaves the other as it
    // is.
    d->textsAfterFoundWords = true;
    d->wordGame = true;
    d->inOldFiles = true;

    d = &row(K::ClueJumble, "clue jumble");
    d->menuItem = {.name = "PuzzlesJumbleClues", .caption = "kExtraClueJumble", .shortcut = "Cmd+8"};
    d->commandLineName = "clue-jumble";
    d->commandLinePlace = 9;
    d->sheet = [](Page& page, PrintSurface& g, const Globals& gl, int) { DrawJumbleClue(page, g, gl); };
    d->prepare = [](Globals& gl, const PrintJob&, PrintHandoff&) { prepareJumblePrint(gl); };
    d->answer = [](Page& page, PrintSurface& g, const Globals& gl, int) { DrawJumbleClueSol(page, g, gl); };
    d->chooserTitle = &App::kWorksheetMsgPT14;
    d->chooserDescription = &App::kWorksheetMsgPT15;
    d->sourcePrompt = &App::kWorksheetMsg7;
    d->defaultTitle = "Clue Jumble";
    d->instructions = always(&App::kInstruct13);
    d->chooserPicture = "QVY8";
    d->chooserGroup = ChooserGroup::Jumbles;
    d->chooserCaption = QV_FIXED_TEXT("Clue");
    d->chooserTip = QV_FIXED_TEXT("Clue Jumble");
    d->optionsTitle = &App::kPrintJumbleTitle2;
    d->secretWordIntro = &App::kPrintJumble;
    d->secretWordCaption = &App::kPrintJumble4;
    d->secretClueCaption = &App::kPrintJumble3;
    d->useCurrent = UseCurrentStep::PlacedWordsAfterTexts;
    d->wordListFile = false;
    d->secondSetLayout = SecondSetLayout::CopyToList;
    d->foundWords = FoundWordsStep::SecondSet;
    d->textsAfterFoundWords = true;
    d->wordGame = true;
    d->inOldFiles = true;

    // With no command-line name and a place of 0, this kind cannot be chosen for printing there.
    // The options title and secret word texts are null too, which keeps the window's own.
    d = &row(K::CartoonJumble, "cartoon jumble");
    d->menuItem = {.name = "PuzzlesCartoonJumble", .caption = "kExtraCartoonJumble", .shortcut = "Cmd+9",
                   .separatorAfter = "UntitledSeparator2"};
    d->sheet = [](Page& page, PrintSurface& g, const Globals& gl, int) { DrawJumbleCartoon(page, g, gl); };
    d->prepare = [](Globals& gl, const PrintJob&, PrintHandoff&) { prepareJumblePrint(gl); };
    d->answer = [](Page& page, PrintSurface& g, const Globals& gl, int) { DrawJumbleCartoonSol(page, g, gl); };
    d->chooserTitle = &App::kWorksheetMsgPT16;
    d->chooserDescription = &App::kWorksheetMsgPT17;
    d->sourcePrompt = &App::kWorksheetMsg8;
    d->defaultTitle = "Cartoon Jumble";
    d->instructions = always(&App::kInstruct13);
    d->chooserPicture = "QVY9";
    d->chooserGroup = ChooserGroup::Jumbles;
    d->chooserCaption = QV_FIXED_TEXT("Cartoon");
    d->chooserTip = QV_FIXED_TEXT("Cartoon Jumble");
    d->useCurrent = UseCurrentStep::PlacedWordsAfterTexts;
    d->openList = OpenListStep::SecondSet;
    d->secondSetLayout = SecondSetLayout::CopyToList;
    d->foundWords = FoundWordsStep::SecondSet;
    d->textsAfterFoundWords = true;
    // This refines `textsAfterFoundWords` and has a meaning just together with it.
    d->pointerBeforeTexts = true;
    d->wordGame = true;
    d->inOldFiles = true;

    d = &row(K::WordMatch, "word match");
    d->menuItem = {.name = "PuzzlesWordmatch", .caption = "kExtraWordMatch", .shortcut = "Cmd+Shift+1"};
    d->commandLineName = "word-match";
    d->commandLinePlace = 10;
    d->sheet = [](Page& page, PrintSurface& g, const Globals& gl, int) { DrawWordmatch(page, g, gl); };
    // The one preparation that is given the job's `printsolution`, so what it does can depend on
    // whether the answers are printed.
    d->prepare = [](Globals& gl, const PrintJob& job, PrintHandoff&) { prepareWordMatchPrint(gl, job.printsolution); };
    d->answer = [](Page& page, PrintSurface& g, const Globals& gl, int) { DrawWordmatchSol(page, g, gl); };
    d->chooserTitle = &App::kWorksheetMsgPT18;
    d->chooserDescription = &App::kWorksheetMsgPT19;
    d->sourcePrompt = &App::kWorksheetMsg9;
    d->defaultTitle = "Word Match";
    d->instructions = always(&App::kInstruct14);
    d->chooserPicture = "QVY10";
    d->chooserGroup = ChooserGroup::WordGames;
    d->chooserCaption = QV_FIXED_TEXT("Match");
    d->chooserTip = QV_FIXED_TEXT("Word Match");
    d->useCurrent = UseCurrentStep::FreshPlacedWords;
    d->wordListFile = false;
    d->foundWords = FoundWordsStep::SecondSet;
    d->secondSetClues = SecondSetClues::Always;
    // The jumbles set their texts after the found words; this kind sets them before. A row sets
    // one of the two flags or neither, not both.
    d->textsBeforeFoundWords = true;
    d->wordGame = true;
    d->inOldFiles = true;

    // From this row on `inOldFiles` stays false, so old puzzle files are not expected to hold
    // these kinds.
    d = &row(K::CodeWords, "code words");
    d->menuItem = {.name = "PuzzlesCodeWords", .caption = "kExtraCodeWords", .shortcut = "Cmd+Shift+2"};
    d->commandLineName = "code-words";
    d->commandLinePlace = 11;
    d->sheet = [](Page& page, PrintSurface& g, const Globals& gl, int) { DrawCodeWords(page, g, gl); };
    d->prepare = prepareCodeWordsPrint;
    d->answer = [](Page& page, PrintSurface& g, const Globals& gl, int) { DrawCodeWordsSol(page, g, gl); };
    d->chooserTitle = &App::kWorksheetMsgPT20;
    d->chooserDescription = &App::kWorksheetMsgPT21;
    d->sourcePrompt = &App::kWorksheetMsg10;
    d->defaultTitle = "Code Words";
    d->instructions = always(&App::kInstruct15);
    d->chooserPicture = "QVY11";
    d->chooserGroup = ChooserGroup::WordGames;
    d->chooserCaption = QV_FIXED_TEXT("Code");
    d->chooserTip = QV_FIXED_TEXT("Code Word");
    d->optionsTitle = &App::kPrintJumbleTitle;
    d->secretWordIntro = &App::kPrintCodeWords;
    d->secretWordCaption = &App::kSelectSecretWord;
    // The sheet's heading over the secret word's clue, as a caption.
    d->secretClueCaption = [](const QString& language) { return App::kSecretCodeClue(language) + u':'; };
    d->useCurrent = UseCurrentStep::PlacedWordsAfterTexts;
    d->wordListFile = false;
    d->foundWords = FoundWordsStep::SecondSet;
    d->textsAfterFoundWords = true;
    d->wordGame = true;

    d = &row(K::WordDefinitions, "word definitions");
    d->menuItem = {.name = "PuzzlesWordDefinitions", .caption = "kExtraWordDefinition", .shortcut = "Cmd+Shift+7"};
    d->commandLineName = "definitions";
    d->commandLinePlace = 12;
    d->sheet = [](Page& page, PrintSurface& g, const Globals& gl, int) { DrawDefinitions(page, g, gl); };
    d->prepare = [](Globals& gl, const PrintJob&, PrintHandoff&) { prepareDefinitionsPrint(gl); };
    d->answer = [](Page& page, PrintSurface& g, const Globals& gl, int) { DrawDefinitionsSol(page, g, gl); };
    d->chooserTitle = &App::kWorksheetMsgPT22;
    d->chooserDescription = &App::kWorksheetMsgPT23;
    d->sourcePrompt = &App::kWorksheetMsg11;
    d->defaultTitle = "Word Definitions";
    d->instructions = always(&App::kInstruct16);
    d->chooserPicture = "QVY12";
    d->chooserGroup = ChooserGroup::WordGames;
    d->chooserCaption = QV_FIXED_TEXT("Defn");
    d->chooserTip = QV_FIXED_TEXT("Word Definitions");
    d->useCurrent = UseCurrentStep::FreshPlacedWords;
    d->openList = OpenListStep::SecondSet;
    d->openListNotice = &App::kErrorAlert20;
    d->secondSetLayout = SecondSetLayout::CopyToList;
    d->foundWords = FoundWordsStep::SecondSet;
    d->secondSetClues = SecondSetClues::Always;
    d->textsBeforeFoundWords = true;
    // No other row sets this flag.
    d->showsPictureWithFoundWords = true;
    d->wordGame = true;

    // Edited in the word match's window; it has no sheet, so it is never printed or offered.
    d = &row(K::ClueWordScramble, "clue word scramble");
    // `sourcePrompt` stays null for this kind, so code that shows the prompt has to look at both
    // fields.
    d->untranslatedSourcePrompt = "Create Word Scramble Puzzle - Use the Current wordlist, Open a New wordlist or "
                                  "create a Dictionary wordlist for this Word Scramble Puzzle.";
    d->defaultTitle = "Clue Word Scramble";
    // text() returns this sentence for any style and language, with or without a secret message.
    d->instructions = untranslated("Instructions: Unscramble each word in the puzzle using the clues to help.");
    d->openList = OpenListStep::SecondSet;
    d->openListNotice = &App::kErrorAlert21;
    d->wordGame = true;

    return t;
}

// The table is built on the first call, so it is ready even for code that runs while other static
// objects are being set up, and C++ guarantees a single build if threads arrive together. Being
// const and never rebuilt, it keeps pointers to its records valid for the rest of the program.
const std::array<PuzzleKindDescriptor, kAllPuzzleKinds.size()>& table() {
    static const auto descriptors = makeDescriptors();
    return descriptors;
}

} // namespace

// Returns a view of the static array, not a copy, so callers may hold on to it.
PuzzleKindTable puzzleKindDescriptors() { return table(); }

// Compares codes instead of using the code as an index, so gaps between codes do no harm. A code
// without a record gives null.
const PuzzleKindDescriptor* puzzleKindDescriptor(int code) {
    for (const PuzzleKindDescriptor& d : table())
        if (kindCode(d.kind) == code)
            return &d;
    return nullptr;
}

// The kind must have a record, because the result is dereferenced without a test; use
// findPuzzleKind where it may be `PuzzleKind::None`. kindCode also selects the overload that takes
// an int, without which this function would call itself.
const PuzzleKindDescriptor& puzzleKindDescriptor(PuzzleKind kind) { return *puzzleKindDescriptor(kindCode(kind)); }

// For example, a Hebrew crossword beside an English find-a-word list gives right to left for the
// standard crossword and left to right for the find-a-word.
bool readsRightToLeft(const Globals& gl, const PuzzleKindDescriptor& kind) {
    // The kinds whose grid is the crossword's own (those it exports as a crossword) show its
    // words; every other kind shows its own set, whatever the crossword holds.
    // The crossword's own way is the one its grid was laid out in (a list of both ways is laid
    // out the way most of it reads), so its sheets read as its grid window does.
    if (kind.openFormatExport == OpenFormatExport::Crossword)
        return readsRightToLeft(gl);
    // Words from both of the kind's lists are gathered into one, so that a single call judges them
    // together.
    QStringList shown;
    // The lists count from 1, and at most 200 words are read from each: a count of 250 reads words
    // 1 to 200, and a count of 0 reads none.
    for (int i = 1; i <= std::min(gl.ftotalwords, 200); ++i)
        shown << gl.flist(i);
    for (int i = 1; i <= std::min(gl.fwcnt, 200); ++i)
        shown << gl.fwords(i);
    return listDirection(shown) == WritingDirection::RightToLeft;
}

// Goes through the code so that a kind without a record gives null, where the overload returning a
// reference has no way to say so.
const PuzzleKindDescriptor* findPuzzleKind(PuzzleKind kind) { return puzzleKindDescriptor(kindCode(kind)); }

// Searches the table it is given and never falls back to the program's own. The first match wins
// if a kind appears twice, and an empty table gives null. The result points into the caller's
// records, so it is valid just as long as they are.
const PuzzleKindDescriptor* findPuzzleKind(PuzzleKindTable kinds, PuzzleKind kind) {
    for (const PuzzleKindDescriptor& d : kinds)
        if (d.kind == kind)
            return &d;
    return nullptr;
}

} // namespace qv

#pragma once

// Folder webexport/: The web page exports: static and playable pages, their scripts and texts,
// and (ui/) the export window and commands. Folders are layered; it may use platform, text,
// model, report, controls, host, gridview, render, documents, dictionary, wordlists,
// printoptions, preferences, dialogs (tests/Layering_test.cpp keeps the order).

#include "documents/Workspace.h"
#include "model/Globals.h"
#include "model/PrintSheets.h"
#include "platform/FileDialogs.h"
#include "webexport/PageWriter.h"
#include "webexport/WebExportOptions.h"

#include <QString>

#include <functional>
#include <vector>

namespace qv {

// The kinds of web page the File menu's Export As HTML items offer, by the number the
// options window's OK reads from `htmltype`.
enum WebPageKind : int {
    kStaticWebPage = 0,
    kPlayableWebPage = 1,
    kInteractiveWebPage = 2,
    kPlayableWebPageSet = 3,
    kPlayableWebPageTemplate = 4,
};

// Which choices of the options window a kind's pages (its solution page included) read;
// the window disables the controls of the others.
struct WebPageChoices {
    bool title = true;
    bool instructions = true;
    bool clueStyle = true;
    bool answerLength = true;
    bool solutionPage = true;
    bool titleColour = true;
    bool backgroundColour = true;
    bool textColour = true;
};

// One row per kind: its menu item text, whether its export exists yet, what it reads.
struct WebPageKindRow {
    int htmltype;
    QString menuText;
    bool available;
    WebPageChoices reads;
};
const std::vector<WebPageKindRow>& webPageKinds();
// The row of `htmltype`; the static page's row for a number no row has.
const WebPageKindRow& webPageKind(int htmltype);


// Why the web export cannot start for the current puzzle: no word placed comes first.
enum class WebExportRefusal { None, NotStandardCrossword, NoWordPlaced };
WebExportRefusal webExportRefusal(const PuzzleDocument& doc);
// Whether the puzzle kind `worksheet` has web pages (its descriptor says so: the standard
// crossword only).
bool writesWebPages(PuzzleKind worksheet);
// Shows the alert of a refusal: "Error Alert" for another puzzle kind, "Quorvane Error"
// when no word is placed. Nothing for None.
void showWebExportRefusal(WebExportRefusal refusal);

// Starts the export of the kind `htmltype` names, with the choices the options window left
// in `g` and `web`; every number without a page of its own is the static page. The save
// dialogs open where `files` last were, and note where the pages went.
void startWebExport(Globals& g, WebExportOptions& web, Workspace& files, int htmltype);

// The product's home page, which the last band of the pages links to.
QString homePageAddress();

// The title the playable pages show: the puzzle's saved title when it has one, else the
// current one.
QString shownPuzzleTitle(const PuzzleDocument& doc);
// The save dialogs' filter of the playable pages and their solution page.
FileFilter webPageFilter();

// The text shown for each placed word (entries 1..totalwords): its clue for clue style 1;
// for 2 and 3 the scrambled or mystery form, built afresh here; empty for any other style.
WordTable<QString> webClueTexts(Globals& g);
// The same text with the answer length appended when the style and switch ask for it.
QString clueWithLength(const Globals& g, const WordTable<QString>& texts, int word);

// The head of a solution page with its `title`, and the start of its body and main part.
void addSolutionPageHead(WebPage& page, const Globals& g, const QString& title);
// The start of the box the grid stands in: it scrolls on its own where the window is
// narrower than the grid, and a keyboard can reach it to scroll it.
QString gridBoxStart(const Globals& g);

// The filled grid's title band of the static and playable solution pages, which they share
// line for line.
void addSolutionTitleBand(WebPage& page, const Globals& g);
// The last band of a page: a link to the home page on a band of `bandColour` (hex digits),
// then the end of the page.
void addHomeLinkBand(WebPage& page, const QString& bandColour);
// The home page band of the solution pages.
void addSolutionLinkBand(WebPage& page);

// The solution grid table, row by row; `cell` gives each square's cell, and a null one
// leaves the square out.
void addSolutionGrid(WebPage& page, const Globals& g, const std::function<QString(int x, int y)>& cell);
// The same with plain cells: dark grey on a blank square, the letter on `letterFill`.
void addSolutionGrid(WebPage& page, const Globals& g, const QString& letterFill);

// A row of the clue or answer lists: the number cell, then `text` (markup as it stands)
// in the text colour of `web`, made readable on `background` (hex digits), the colour the
// row stands on.
QString webListRow(const WebExportOptions& web, int number, const QString& text, const QString& background);
// The Across and Down answer lists of a solution page under the two heading lines given.
// A solution page is white whatever background the puzzle page has.
void addSolutionAnswerLists(WebPage& page, const Globals& g, const WebExportOptions& web, const QString& acrossHeading,
                            const QString& downHeading);

} // namespace qv

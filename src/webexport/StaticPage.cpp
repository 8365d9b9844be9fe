/*
 * Builds a crossword as one plain HTML page for printing or reading, and on request a second page
 * with the answers. ExportHTML asks for the file, has staticPuzzlePage assemble the page in
 * memory, saves it, and repeats this for staticSolutionPage when the options ask for a solution.
 * For each square a cell function returns a finished table cell, chosen by the letter alone or,
 * when a shape is applied, by the shape's code first. Text from the puzzle is escaped at the point
 * where it enters the markup.
 */
#include "webexport/StaticPage.h"

#include "text/App.h"
#include "text/Messages.h"
#include "model/PrintSheets.h"
#include "platform/FileDialogs.h"
#include "webexport/WebExport.h"
#include "webexport/WebAccess.h"
#include "webexport/WebText.h"

#include <QFileInfo>

namespace qv {

namespace {

FileFilter htmlFilter() { return FileFilter{QStringLiteral("HTML"), {QStringLiteral(".htm"), QStringLiteral(".html")}}; }

// Returns the cell for one square without ever showing its letter; a filled square shows at most
// its clue number. A null result means that no cell is to be written for this square.
QString puzzleCell(const Globals& g, int x, int y) {
    const bool hasLetter = !g.letter(x, y).isEmpty();
    // Prepared ahead of the branches because both layouts use the same numbered cell. It is
    // returned only after clnum has been found above 0, so a 0 is never printed.
    const QString numbered = QStringLiteral("<TD VALIGN=TOP ALIGN=LEFT BGCOLOR=#FFFFFF WIDTH=30 HEIGHT=30><FONT SIZE=1>") +
                             QString::number(g.clnum(x, y)) + QStringLiteral("     </FONT></TD>");
    // Without a shape the letter alone decides: no letter gives a black square, a letter gives a
    // white one.
    if (g.applyshape == 0) {
        if (!hasLetter)
            return QStringLiteral("<TD BGCOLOR=#000000  WIDTH=30 HEIGHT=30><FONT SIZE=4><CENTER> &nbsp</CENTER></FONT></TD>");
        if (g.clnum(x, y) > 0)
            return numbered;
        return QStringLiteral("<TD BGCOLOR=#FFFFFF  WIDTH=30 HEIGHT=30><FONT SIZE=4><CENTER> &nbsp</CENTER></FONT></TD>");
    }
    // With a shape, the square's code comes first: 1 is a grey cell whatever the letter, and 2 is
    // a square of the puzzle, which turns blue when it holds no letter.
    switch (g.grid(x, y)) {
    case 1:
        return QStringLiteral("<TD BGCOLOR=#CCCCCC WIDTH=30 HEIGHT=30><FONT SIZE=4><CENTER>&nbsp </CENTER></FONT></TD>");
    case 2:
        if (!hasLetter)
            return QStringLiteral("<TD BGCOLOR=#6E9CE7  WIDTH=30 HEIGHT=30><FONT SIZE=4><CENTER> &nbsp</CENTER></FONT></TD>");
        if (g.clnum(x, y) > 0)
            return numbered;
        return QStringLiteral("<TD BGCOLOR=#FFFFFF BORDERCOLOR=#000000 WIDTH=30 HEIGHT=30>&nbsp</TD>");
    default:
        // A null string, not an empty cell: staticPuzzlePage tests for null and writes nothing for
        // this square.
        return QString();
    }
}

// Follows the same choices as puzzleCell, so both pages show the same pattern, but puts the letter
// in the filled squares and leaves the clue numbers out. A change to the shape codes has to be
// made in both functions.
QString solutionCell(const Globals& g, int x, int y) {
    const QString& l = g.letter(x, y);
    if (g.applyshape == 0) {
        if (l.isEmpty())
            return QStringLiteral("<TD BGCOLOR=#000000 WIDTH=30 HEIGHT=30><FONT SIZE=4><CENTER> &nbsp</CENTER></FONT></TD>");
        // The letter is puzzle data and may be a character with a meaning in HTML, so it is
        // escaped before it joins the markup.
        return QStringLiteral("<TD BGCOLOR=#C5F6FC WIDTH=30 HEIGHT=30><FONT SIZE=4><CENTER>") + htmlText(l) +
               QStringLiteral("</CENTER></FONT></TD>");
    }
    switch (g.grid(x, y)) {
    case 1:
        return QStringLiteral("<TD BGCOLOR=#CCCCCC  WIDTH=30 HEIGHT=30><FONT SIZE=4><CENTER> &nbsp</CENTER></FONT></TD>");
    case 2:
        if (l.isEmpty())
            return QStringLiteral("<TD BGCOLOR=#6E9CE7  WIDTH=30 HEIGHT=30><FONT SIZE=4><CENTER> </CENTER></FONT></TD>");
        return QStringLiteral("<TD BGCOLOR=#EEEEEE WIDTH=30 HEIGHT=30><FONT SIZE=4><CENTER>") + htmlText(l) +
               QStringLiteral("</CENTER></FONT></TD>");
    default:
        return QString();
    }
}

// A list heading on a page of `background` (hex digits): the puzzle page has the chosen
// background, the solution page is always white.
QString listHeading(const WebExportOptions& web, const QString& heading, const QString& background) {
    // The text colour is fitted to the background passed in, so the caller has to name the colour
    // the heading will really stand on. The heading itself is escaped here and must arrive as
    // plain text.
    return QStringLiteral("<H2 CLASS=\"ListTitle\"><FONT COLOR=#") + readableColour(web.HTMLTextHexColor, background) +
           QStringLiteral(" SIZE=4><B> ") + htmlText(heading) + QStringLiteral(" </B></FONT></H2>");
}

} // namespace

// Cuts at the first dot and then adds the ending: "week.html" gives "weekSol.html", and
// "my.grid.html" gives "mySol.html". The result always ends in .html, even for a page saved as
// .htm.
QString staticSolutionName(const QString& pageFileName) {
    const qsizetype dot = pageFileName.indexOf(QLatin1Char('.'));
    return (dot < 0 ? pageFileName : pageFileName.left(dot)) + QStringLiteral("Sol.html");
}

// `fileName` appears only in the browser's title; the heading on the page comes from the puzzle's
// own title. `clueTexts` is indexed by word, like the acl and dcl tables that refer to it.
WebPage staticPuzzlePage(const Globals& g, const WebExportOptions& web, const QString& fileName,
                         const WordTable<QString>& clueTexts) {
    WebPage page;
    page.line({QStringLiteral("<HTML LANG=\""), webPageLanguage(g), QStringLiteral("\""), webPageDirection(g), QStringLiteral(">")})
        .line(QStringLiteral("<meta http-equiv=\"Content-Type\"content=\"text/html; charset=UTF-8\">"))
        .line(QStringLiteral("<HEAD>"))
        .line({QStringLiteral("<TITLE>"), htmlText(fileName), QStringLiteral(" - Quorvane V6.0</TITLE>")})
        .line(viewportMeta())
        .line(accessibleStyleRules())
        .line(QStringLiteral("</HEAD>"))
        .line({QStringLiteral("<BODY BGCOLOR=#"), web.HTMLBkgndHexColor, QStringLiteral(" STYLE=\"overflow-wrap: anywhere\">")})
        .line(QStringLiteral("<MAIN>"));
    // The top band: a blank strip.
    page.line(QStringLiteral("<CENTER>"))
        .line(QStringLiteral("<TABLE BGCOLOR=#99CCFF WIDTH=100% BORDER=0 CELLPADDING=5 CELLSPACING=0>"))
        .line(QStringLiteral("<TR ALIGN=CENTER>"))
        .line(QStringLiteral("<TD><FONT COLOR=#AF0000 SIZE=5><B><FONT SIZE=5><B>   </B></FONT><BR></B></FONT></TD>"))
        .line(QStringLiteral("</TR>"))
        .line(QStringLiteral("</TABLE>"));
    // The title band.
    page.line(QStringLiteral("<CENTER>"))
        .line({QStringLiteral("<TABLE BGCOLOR=#"), web.HTMLTitleHexColor,
               QStringLiteral(" WIDTH=100% BORDER=0 CELLPADDING=5 CELLSPACING=0>")})
        .line(QStringLiteral("<TR ALIGN=CENTER>"))
        .line({QStringLiteral("<TD><FONT COLOR=#"), readableColour(web.HTMLTextHexColor, web.HTMLTitleHexColor),
               QStringLiteral(" SIZE=5><B>"), QStringLiteral("<FONT SIZE=5><B><H1 CLASS=\"PageTitle\">"), htmlText(g.Puzzletitle),
               QStringLiteral("</H1></B></FONT>"), QStringLiteral("</B></FONT></TD>")})
        .line(QStringLiteral("</TR>"))
        .line(QStringLiteral("</TABLE>"));
    // The band is left out when there are no instructions, since its padding would otherwise show
    // as an empty strip. Its background is fixed, so the text colour is checked against that blue
    // and not against the chosen page colour.
    if (!g.instructions.isEmpty()) {
        page.line(QStringLiteral("<TABLE BGCOLOR=#99CCFF WIDTH=100% BORDER=0 CELLPADDING=5 CELLSPACING=0>"))
            .line(QStringLiteral("<TR ALIGN=CENTER>"))
            .line({QStringLiteral("<TD><FONT COLOR=#"), readableColour(web.HTMLTextHexColor, QStringLiteral("99CCFF")),
                   QStringLiteral(" SIZE=3><B>"),
                   QStringLiteral("<FONT SIZE=3><B>"), htmlText(g.instructions), QStringLiteral("</B></FONT>"),
                   QStringLiteral("</B></FONT></TD>")})
            .line(QStringLiteral("</TR>"))
            .line(QStringLiteral("</TABLE>"));
    }
    // The grid: one row start tag for the whole table, an end tag after every row.
    page.line(QStringLiteral("<P>"))
        .line(gridBoxStart(g))
        .line(QStringLiteral("<TABLE BORDERCOLOR=#555555 BORDER=1 CELLSPACING=0 CELLPADDING=1>"))
        .line(QStringLiteral("<TR ALIGN=TOP>"));
    for (int y = 1; y <= g.yzone; ++y) {
        for (int x = 1; x <= g.xzone; ++x) {
            const QString cell = puzzleCell(g, x, y);
            // Squares outside the shape give a null cell and are passed over, so such a row has
            // fewer cells than xzone.
            if (!cell.isNull())
                page.line(cell);
        }
        // The browser starts the next row by itself at the next cell, so no further start tag is
        // needed.
        page.line(QStringLiteral("</TR>"));
    }
    page.line(QStringLiteral("</TABLE></DIV>")).line(QStringLiteral("<P>&nbsp;<BR><BR></P>"));
    // Writes one clue list; it serves both directions, with `numbers` holding the printed clue
    // numbers and `words` the word indexes for the same entries.
    auto clueList = [&](const QString& heading, int count, const WordTable<int>& numbers, const WordTable<int>& words) {
        page.line({QStringLiteral("<SECTION ARIA-LABEL=\""), htmlAttribute(heading), QStringLiteral("\""), webWordsLanguage(g), QStringLiteral(">")})
            .line(QStringLiteral("<TABLE WIDTH=\"700\">"))
            .line(QStringLiteral("</CENTER>"))
            .line(QStringLiteral("<TR VALIGN=TOP>"))
            .line(listHeading(web, heading, web.HTMLBkgndHexColor));
        for (int k = 1; k <= count; ++k) {
            // The clue is escaped here because webListRow receives it as finished markup, next to
            // the background its colours have to suit.
            page.line(QStringLiteral("<TR VALIGN=TOP>"))
                .line(webListRow(web, numbers(k), htmlText(clueWithLength(g, clueTexts, words(k))), web.HTMLBkgndHexColor))
                .line(QStringLiteral("</TR>"));
        }
        page.line(QStringLiteral("</TABLE></SECTION>")).line(QStringLiteral("<P>&nbsp;</P>"));
    };
    clueList(g.acrosstitle, g.ac, g.aq, g.acl);
    clueList(g.downtitle, g.dc, g.dq, g.dcl);
    addHomeLinkBand(page, web.HTMLTitleHexColor);
    return page;
}

WebPage staticSolutionPage(const Globals& g, const WebExportOptions& web) {
    WebPage page;
    addSolutionPageHead(page, g, QStringLiteral("Quorvane V6.0"));
    addSolutionTitleBand(page, g);
    // The grid is drawn through a callback, so the shared function sets the frame while
    // solutionCell decides how each square looks.
    addSolutionGrid(page, g, [&](int x, int y) { return solutionCell(g, x, y); });
    // The headings are fitted to white, as the solution page does not take over the chosen
    // background.
    addSolutionAnswerLists(page, g, web, listHeading(web, g.acrosstitle, QStringLiteral("FFFFFF")),
                           listHeading(web, g.downtitle, QStringLiteral("FFFFFF")));
    addSolutionLinkBand(page);
    return page;
}

// Saves the puzzle page first and offers the solution only after that has succeeded. Cancelling a
// dialog ends the export quietly, and a page already saved stays where it is.
void ExportHTML(Globals& g, const WebExportOptions& web, Workspace& files) {
    if (!writesWebPages(g.worksheet)) {
        MessageOk(App::kErrorAlert(), App::kErrorAlert16(), QString());
        return;
    }
    FileDialogRequest request;
    request.title = App::kFileExporthtml();
    request.prompt = App::kFileSaveMsg();
    request.suggestedName = QStringLiteral("WebPage.html");
    request.start = documentsFolder();
    request.filter = htmlFilter();
    const QString path = fileDialogs().chooseSaveFile(request);
    if (path.isEmpty())
        return;
    const QFileInfo chosen(path);
    beginWebPage(g, PrintedSheet::Puzzle, QStringLiteral("Quorvane Puzzle"));
    const WordTable<QString> clueTexts = webClueTexts(g);
    // The page is complete in memory before it is saved. A failure ends the export before the
    // folder is remembered, so the next dialog is not led to a place that could not be written.
    if (!savePageOrAlert(path, withShownGrid(g, [&] { return staticPuzzlePage(g, web, chosen.fileName(), clueTexts); })))
        return;
    files.rememberFolderOf(chosen.absolutePath());
    if (!web.printhtmlsol)
        return;

    FileDialogRequest second;
    // Read after rememberFolderOf has run for the puzzle page, so this request belongs below that
    // call.
    second.start = files.currentdir;
    second.filter = htmlFilter();
    second.prompt = App::kWebSolutionPrompt();
    second.suggestedName = staticSolutionName(chosen.fileName());
    second.title = App::kWebMsg();
    const QString solutionPath = fileDialogs().chooseSaveFile(second);
    if (solutionPath.isEmpty())
        return;
    // Begins the sheet for the answers; the one begun above was for the puzzle, and the solution
    // page is built only after this call.
    beginWebPage(g, PrintedSheet::Answers);
    if (!savePageOrAlert(solutionPath, withShownGrid(g, [&] { return staticSolutionPage(g, web); })))
        return;
    // The solution may go to another folder, which is noted only once its page is saved; after a
    // cancel or a failure the puzzle page's folder stays the remembered one.
    files.rememberFolderOf(QFileInfo(solutionPath).absolutePath());
}

} // namespace qv

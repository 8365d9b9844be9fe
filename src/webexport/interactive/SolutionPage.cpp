/*
 * Builds the page with the filled grid and the answers, and runs its export. webSolutionPage puts
 * head, title bar, grid, answer lists and link band together in page order and only reads the
 * puzzle; ExportHTMLP2Solution asks for the path, renumbers the clues and saves the result.
 */
#include "webexport/interactive/SolutionPage.h"
#include "text/App.h"

#include "platform/FileDialogs.h"
#include "webexport/WebExport.h"
#include "webexport/WebAccess.h"
#include "webexport/WebText.h"

#include <QFileInfo>

namespace qv {

WebPage webSolutionPage(const Globals& g, const WebExportOptions& web) {
    const QString heading = shownPuzzleTitle(g);
    // The chosen text colour is matched against white, and the result colours only the two list
    // headings; addSolutionAnswerLists gets web itself.
    const QString colour = readableColour(web.HTMLTextHexColor, QStringLiteral("FFFFFF"));
    WebPage page;
    addSolutionPageHead(page, g, QStringLiteral("Quorvane V6.0"));
    page.line(QStringLiteral("<CENTER>"))
        .line(QStringLiteral("<TABLE BGCOLOR=#99CCFF WIDTH=100% BORDER=0 CELLPADDING=5 CELLSPACING=0>"))
        .line(QStringLiteral("<TR ALIGN=CENTER>"))
        .line({QStringLiteral("<TD><FONT COLOR=##000066 SIZE=5><B>"), QStringLiteral("<FONT SIZE=5><B><H1 CLASS=\"PageTitle\"> "), htmlText(heading),
               QStringLiteral(" Solution</H1></B></FONT><BR>"), QStringLiteral("</B></FONT></TD>")})
        .line(QStringLiteral("</TR>"))
        .line(QStringLiteral("</TABLE>"))
        .line(QStringLiteral("<P>"));
    addSolutionGrid(page, g, QStringLiteral("ccccff"));
    // The title bar's table is already closed, so this ends the grid's table, before the answer
    // lists begin.
    page.line(QStringLiteral("</TABLE>"));
    addSolutionAnswerLists(page, g, web,
                           QStringLiteral("<H2 CLASS=\"ListTitle\"><FONT COLOR=#") + colour +
                               QStringLiteral(" SIZE=4><B>Across Answers:</B></FONT></H2>"),
                           QStringLiteral("<H2 CLASS=\"ListTitle\"><FONT COLOR=#") + colour +
                               QStringLiteral(" SIZE=4><B>Down Answers:</B></FONT></H2>"));
    addSolutionLinkBand(page);
    return page;
}

WebPageOutcome ExportHTMLP2Solution(Globals& g, const WebExportOptions& web, Workspace& files) {
    FileDialogRequest request;
    request.start = files.currentdir;
    request.filter = webPageFilter();
    request.prompt = App::kWebSolutionPrompt();
    request.suggestedName = QStringLiteral("PlayableWebSol.html");
    request.title = App::kListWebPage();
    const QString path = fileDialogs().chooseSaveFile(request);
    if (path.isEmpty())
        return WebPageOutcome::NotWritten;
    // The page before may have been cancelled or refused before it numbered the clues, and
    // the tables may still hold an older grid's or the clue-less crossword's numbering.
    g.cluenum();
    // The renumbering has to be finished by now, because the lambda's page reads those tables.
    if (!savePageOrAlert(path, withShownGrid(g, [&] { return webSolutionPage(g, web); })))
        return WebPageOutcome::Failed;
    files.rememberFolderOf(QFileInfo(path).absolutePath());
    return WebPageOutcome::Written;
}

} // namespace qv

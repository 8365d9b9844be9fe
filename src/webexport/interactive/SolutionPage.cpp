#include "webexport/interactive/SolutionPage.h"

#include "platform/FileDialogs.h"
#include "webexport/WebExport.h"
#include "webexport/WebText.h"

#include <QFileInfo>

namespace qv {

namespace {

void addAnswer(WebPage& page, const QString& colour, int number, const QString& answer) {
    page.line(QStringLiteral("<TR VALIGN=TOP>"))
        .line({QStringLiteral("<TD WIDTH=50><FONT COLOR=#"), colour, QStringLiteral(">"), QString::number(number),
               QStringLiteral(". "), QStringLiteral(" &nbsp;</TD><TD><FONT COLOR=#"), colour, QStringLiteral(">"),
               QStringLiteral(" "), htmlText(answer), QStringLiteral("</TD>")})
        .line(QStringLiteral("</TR>"));
}

} // namespace

WebPage webSolutionPage(const Globals& g) {
    const QString heading = g.savepuzzletitle.isEmpty() ? g.Puzzletitle : g.savepuzzletitle;
    const QString& colour = g.HTMLTextHexColor;
    WebPage page;
    page.line(QStringLiteral("<HTML>"))
        .line(QStringLiteral("<HEAD>"))
        .line(QStringLiteral("<meta charset=\"UTF-8\"><TITLE>Quorvane V6.0</TITLE>"))
        .line(QStringLiteral("</HEAD>"))
        .line(QStringLiteral("<BODY BGCOLOR=#FFFFFF>"))
        .line(QStringLiteral("<CENTER>"))
        .line(QStringLiteral("<TABLE BGCOLOR=#99CCFF WIDTH=100% BORDER=0 CELLPADDING=5 CELLSPACING=0>"))
        .line(QStringLiteral("<TR ALIGN=CENTER>"))
        .line({QStringLiteral("<TD><FONT COLOR=##000066 SIZE=5><B>"), QStringLiteral("<FONT SIZE=5><B> "), htmlText(heading),
               QStringLiteral(" Solution</B></FONT><BR>"), QStringLiteral("</B></FONT></TD>")})
        .line(QStringLiteral("</TR>"))
        .line(QStringLiteral("</TABLE>"))
        .line(QStringLiteral("<P>"))
        .line(QStringLiteral("<TABLE BORDER=1 CELLSPACING=0 CELLPADDING=3>"))
        .line(QStringLiteral("<TR ALIGN=CENTER>"));
    for (int y = 1; y <= g.yzone; ++y) {
        for (int x = 1; x <= g.xzone; ++x) {
            const QString& l = g.letter(x, y);
            if (l.isEmpty())
                page.line(QStringLiteral("<TD BGCOLOR=#555555 WIDTH=30 HEIGHT=30><FONT SIZE=4><CENTER> </CENTER></FONT></TD>"));
            else
                page.line({QStringLiteral("<TD BGCOLOR=#ccccff WIDTH=30 HEIGHT=30><FONT SIZE=4><CENTER>"), htmlText(l),
                           QStringLiteral("</CENTER></FONT></TD>")});
        }
        page.line(QStringLiteral("</TR>"));
    }
    page.line(QStringLiteral("</TABLE>"))
        .line(QStringLiteral("</TABLE>"))
        .line(QStringLiteral("<TABLE BORDER=0 CELLSPACING=0 CELLPADDING=2>"))
        .line(QStringLiteral("<TABLE WIDTH=\"700\">"))
        .line(QStringLiteral("<TR VALIGN=TOP>"))
        .line({QStringLiteral("<P><FONT COLOR=#"), colour, QStringLiteral(" SIZE=4><B>Across Answers:</B><BR></P>")});
    for (int k = 1; k <= g.ac; ++k)
        addAnswer(page, colour, g.aq(k), g.list(g.acl(k)));
    page.line(QStringLiteral("</TABLE>"))
        .line(QStringLiteral("<P>&nbsp;</P>"))
        .line(QStringLiteral("<TABLE WIDTH=\"700\">"))
        .line(QStringLiteral("<TR>"))
        .line(QStringLiteral("<TD WIDTH=50>"))
        .line(QStringLiteral("<TR VALIGN=TOP>"))
        .line({QStringLiteral("<P><FONT COLOR=#"), colour, QStringLiteral(" SIZE=4><B>Down Answers:</B><BR></P>")});
    for (int k = 1; k <= g.dc; ++k)
        addAnswer(page, colour, g.dq(k), g.list(g.dcl(k)));
    page.line(QStringLiteral("</TABLE>"));
    addSolutionLinkBand(page);
    return page;
}

WebPageOutcome ExportHTMLP2Solution() {
    Globals& g = globals();
    FileDialogRequest request;
    request.start = g.currentdir;
    request.filter = FileFilter{QStringLiteral("text/html"), {QStringLiteral(".htm"), QStringLiteral(".html")}};
    request.prompt = QStringLiteral("Choose a location to save your Web Page SOLUTION.");
    request.suggestedName = QStringLiteral("PlayableWebSol.html");
    request.title = QStringLiteral("List Web Page");
    const QString path = fileDialogs().chooseSaveFile(request);
    if (path.isEmpty())
        return WebPageOutcome::NotWritten;
    // The page before may have been cancelled or refused before it numbered the clues, and
    // the tables may still hold an older grid's or the clue-less crossword's numbering.
    g.cluenum();
    if (!savePageOrAlert(path, webSolutionPage(g)))
        return WebPageOutcome::Failed;
    g.currentdir = QFileInfo(path).absolutePath();
    return WebPageOutcome::Written;
}

} // namespace qv

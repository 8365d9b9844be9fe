/*
 * Chooses and starts a web page export and holds the building blocks the pages share. The table of
 * page kinds says what each kind reads, a refusal test tells whether the puzzle can be exported,
 * and the dispatcher then runs the kind's export and, where that is a separate step, its solution
 * page. The rest prepares clue texts and appends HTML to a page in order: head, title band, grid,
 * answer lists, home link band. The head opens the document and its main part, and the link band
 * closes both, so a page needs the two as a pair with the other parts between them.
 */
#include "webexport/WebExport.h"

#include "text/App.h"
#include "text/Messages.h"
#include "render/crossword/ClueLists.h"
#include "render/games/ScrambleCross.h"
#include "kinds/PuzzleKinds.h"
#include "webexport/PlayableSet.h"
#include "webexport/StaticPage.h"
#include "webexport/WebAccess.h"
#include "webexport/WebText.h"
#include "webexport/interactive/InteractivePage.h"
#include "webexport/twoframe/TwoFramePage.h"

namespace qv {

const std::vector<WebPageKindRow>& webPageKinds() {
    // Built on the first call and kept until the program ends, so the references that this
    // function and webPageKind hand out stay valid.
    static const std::vector<WebPageKindRow> rows = [] {
        WebPageChoices everything;
        // The set always offers its solution page, whatever the switch says.
        WebPageChoices set = everything;
        set.solutionPage = false;
        return std::vector<WebPageKindRow>{
            {kStaticWebPage, App::kFileStaticWebPage(), true, everything},
            {kPlayableWebPageSet, App::kPlayableWebPageSet(), true, set},
            {kInteractiveWebPage, App::kInteractiveWebPage(), true, everything},
            {kPlayableWebPage, App::kPlayableWebPage(), true, everything},
            {kPlayableWebPageTemplate, App::kPlayableWebPageTemplate(), true, everything},
        };
    }();
    return rows;
}

const WebPageKindRow& webPageKind(int htmltype) {
    for (const WebPageKindRow& row : webPageKinds()) {
        if (row.htmltype == htmltype)
            return row;
    }
    // The fallback relies on the static page's row standing first in the table; a new row must not
    // go before it.
    return webPageKinds().front();
}

WebExportRefusal webExportRefusal(const PuzzleDocument& g) {
    // Tested before the kind, so an empty puzzle of another kind is reported as having no word
    // placed.
    if (g.totalwords <= 0)
        return WebExportRefusal::NoWordPlaced;
    if (!writesWebPages(g.worksheet))
        return WebExportRefusal::NotStandardCrossword;
    return WebExportRefusal::None;
}

bool writesWebPages(PuzzleKind worksheet) {
    // A kind without a descriptor is found as null and counts as having no web pages.
    const PuzzleKindDescriptor* kind = findPuzzleKind(worksheet);
    return kind && kind->webExport;
}

// The alerts only inform: the button pressed is not looked at, and the export is not started from
// here.
void showWebExportRefusal(WebExportRefusal refusal) {
    switch (refusal) {
    case WebExportRefusal::NotStandardCrossword:
        MessageOk(App::kErrorAlert(), App::kErrorAlert16(), QString());
        break;
    case WebExportRefusal::NoWordPlaced:
        MessageOkCancel(App::kHTMLExportErrorMsg(), App::kHTMLExportErrorMsg1(), QString());
        break;
    case WebExportRefusal::None:
        break;
    }
}

// The solution switch is read here just for the three kinds whose page export leaves the solution
// page to a second call. That call is skipped only on Failed, so any other outcome of the page
// still leads to the solution.
void startWebExport(Globals& g, WebExportOptions& web, Workspace& files, int htmltype) {
    switch (htmltype) {
    case kPlayableWebPageSet:
        ExportHTMLPlayable(g, web, files);
        break;
    case kInteractiveWebPage:
        // The solution page follows whatever the page did, unless it failed to be written.
        if (ExportHTMLP4(g, web, files) != WebPageOutcome::Failed && web.printhtmlsol)
            ExportHTMLP2Solution(g, web, files);
        break;
    case kPlayableWebPage:
        if (ExportHTMLP2(g, web, files) != WebPageOutcome::Failed && web.printhtmlsol)
            ExportHTMLP2Solution(g, web, files);
        break;
    case kPlayableWebPageTemplate:
        if (ExportHTMLP5(g, web, files) != WebPageOutcome::Failed && web.printhtmlsol)
            ExportHTMLP2Solution(g, web, files);
        break;
    default:
        // Serves kStaticWebPage as well as unknown numbers, matching the fallback of webPageKind.
        // ExportHTML sees to its own solution page, so none is started here.
        ExportHTML(g, web, files);
        break;
    }
}

QString homePageAddress() { return QStringLiteral("https://quorvane.example.org/"); }

QString shownPuzzleTitle(const PuzzleDocument& g) { return g.savepuzzletitle.isEmpty() ? g.Puzzletitle : g.savepuzzletitle; }

FileFilter webPageFilter() { return FileFilter{App::kWebPages(), {QStringLiteral(".htm"), QStringLiteral(".html")}}; }

WordTable<QString> webClueTexts(Globals& g) {
    WordTable<QString> texts;
    // Held to the table's upper bound so that the loops cannot index past it. A negative count
    // becomes 0, and the loops then do nothing.
    const int count = std::clamp(g.totalwords, 0, WordTable<QString>::upper());
    if (g.wordlisttype == 1) {
        for (int i = 1; i <= count; ++i)
            texts(i) = g.clist(i);
    } else if (g.wordlisttype == 2 || g.wordlisttype == 3) {
        // The page's forms stay in the puzzle's anagram table, as an export has always left
        // them for the sheets printed after it.
        shownCrosswordForms(g, g.anagram);
        // The forms are copied, so the texts returned do not change when the anagram table is
        // filled again later.
        for (int i = 1; i <= count; ++i)
            texts(i) = g.anagram(i);
    }
    return texts;
}

// `word` is the word's place in the puzzle's list, not its printed clue number. Scrambled and
// mystery forms get no length, whatever the switch says. The text comes back unescaped, as it
// stands in `texts`.
QString clueWithLength(const Globals& g, const WordTable<QString>& texts, int word) {
    if (g.wordlisttype == 1 && g.answerlength) {
        // An answer of several words gives the length of each word: its blank is no letter.
        return texts(word) + QStringLiteral(" (") + characterLengthText(g.list(word)) + QLatin1Char(')');
    }
    return texts(word);
}

// Only the title is escaped here, so it must be passed as plain text. The body is white, the
// background addSolutionAnswerLists makes its text readable on; the two must change together.
void addSolutionPageHead(WebPage& page, const Globals& g, const QString& title) {
    page.line({QStringLiteral("<HTML LANG=\""), webPageLanguage(g), QStringLiteral("\""), webPageDirection(g), QStringLiteral(">")})
        .line(QStringLiteral("<HEAD>"))
        .line({QStringLiteral("<meta charset=\"UTF-8\"><TITLE>"), htmlText(title), QStringLiteral("</TITLE>")})
        .line(viewportMeta())
        .line(accessibleStyleRules())
        .line(QStringLiteral("</HEAD>"))
        .line(QStringLiteral("<BODY BGCOLOR=#FFFFFF STYLE=\"overflow-wrap: anywhere\">"))
        .line(QStringLiteral("<MAIN>"));
}

// Leaves its DIV open: addSolutionGrid closes it after the table, and any other caller must do the
// same. The label is escaped for use inside the quoted attribute.
QString gridBoxStart(const Globals& g) {
    return QStringLiteral("<DIV CLASS=\"GridBox\" ROLE=\"region\" TABINDEX=\"0\" ARIA-LABEL=\"") +
           htmlAttribute(App::kWebGrid(g.PrintLanguage)) + QStringLiteral("\"") + webGridDirection(g) + QStringLiteral(">");
}

// The heading takes its size and weight from the FONT and B around it, through the PageTitle rule
// of accessibleStyleRules; without that rule the browser's own heading style would show. The
// puzzle title is escaped, so markup signs in it show as text.
void addSolutionTitleBand(WebPage& page, const Globals& g) {
    page.line(QStringLiteral("<CENTER>"))
        .line(QStringLiteral("<TABLE BGCOLOR=#99CCFF WIDTH=100% BORDER=0 CELLPADDING=5 CELLSPACING=0>"))
        .line(QStringLiteral("<TR ALIGN=CENTER>"))
        .line({QStringLiteral("<TD><FONT COLOR=#AF0000 SIZE=5><B>"), QStringLiteral("<FONT SIZE=5><B><H1 CLASS=\"PageTitle\"> "),
               htmlText(g.Puzzletitle), QStringLiteral(" Solution</H1></B></FONT><BR>"),
               QStringLiteral("</B></FONT></TD>")})
        .line(QStringLiteral("</TR>"))
        .line(QStringLiteral("</TABLE>"))
        .line(QStringLiteral("<P>"));
}

// Ends the document, so nothing may be added to the page after it. The main part is closed first,
// which puts the link in the footer and outside the page's main content.
void addHomeLinkBand(WebPage& page, const QString& bandColour) {
    // `bandColour` serves twice, as the band's fill and as the background the link's blue is
    // tested against, so the link stays readable on a colour the user chose. It is given without
    // "#", which is written here.
    page.line(QStringLiteral("</MAIN><FOOTER>"))
        .line(QStringLiteral("<P>"))
        .line({QStringLiteral("<TABLE BORDER=0 WIDTH=100% BGCOLOR=#"), bandColour, QStringLiteral(" CELLPADDING=5 CELLSPACING=0>")})
        .line(QStringLiteral("<TR ALIGN=CENTER>"))
        .line({QStringLiteral("<TD><FONT COLOR=#AF0000 SIZE=4><B>"), QStringLiteral("<A STYLE=\"color:#"),
               readableColour(QStringLiteral("0000EE"), bandColour), QStringLiteral("\" HREF="), homePageAddress(),
               QStringLiteral(" onmouseover="), QStringLiteral("return setMsg('Go to the Quorvane Home page...')"),
               QStringLiteral(" onmouseout="), QStringLiteral("return setMsg('')"),
               QStringLiteral(">Visit The Quorvane Home Page</A></CENTER>"), QStringLiteral("</B></FONT></TD>")})
        .line(QStringLiteral("</TR>"))
        .line(QStringLiteral("</TABLE>"))
        .line(QStringLiteral("</FOOTER>"))
        .line(QStringLiteral("</BODY>"))
        .line(QStringLiteral("</HTML>"));
}

// The same blue as the title band. The link colour 0000EE has a contrast of about 5.6 on it, above
// the 4.5 readableColour asks for, so the link stays blue here.
void addSolutionLinkBand(WebPage& page) { addHomeLinkBand(page, QStringLiteral("99CCFF")); }

// Asks `cell` for the squares row by row, from left to right in grid columns, whichever way the
// puzzle reads. The string returned is a whole TD element and is written unescaped, so the
// callback must escape the letter itself.
void addSolutionGrid(WebPage& page, const Globals& g, const std::function<QString(int x, int y)>& cell) {
    page.line(gridBoxStart(g))
        .line(QStringLiteral("<TABLE BORDER=1 CELLSPACING=0 CELLPADDING=3>"))
        .line(QStringLiteral("<TR ALIGN=CENTER>"));
    for (int y = 1; y <= g.yzone; ++y) {
        for (int x = 1; x <= g.xzone; ++x) {
            const QString c = cell(x, y);
            // Null is tested, not empty: an empty string that is not null still adds a line to the
            // page.
            if (!c.isNull())
                page.line(c);
        }
        page.line(QStringLiteral("</TR>"));
    }
    page.line(QStringLiteral("</TABLE></DIV>"));
}

void addSolutionGrid(WebPage& page, const Globals& g, const QString& letterFill) {
    // A lambda converts to std::function and not to QString, so this calls the overload above and
    // not itself. Its return type is spelled out so that both branches give a QString, whatever
    // type the joined text has.
    addSolutionGrid(page, g, [&](int x, int y) -> QString {
        const QString& l = g.letter(x, y);
        // An empty letter marks a blank square. It still gets a cell of the same size, which keeps
        // the squares after it in their columns.
        if (l.isEmpty())
            return QStringLiteral("<TD BGCOLOR=#555555 WIDTH=30 HEIGHT=30><FONT SIZE=4><CENTER> </CENTER></FONT></TD>");
        return QStringLiteral("<TD BGCOLOR=#") + letterFill + QStringLiteral(" WIDTH=30 HEIGHT=30><FONT SIZE=4><CENTER>") +
               htmlText(l) + QStringLiteral("</CENTER></FONT></TD>");
    });
}

QString webListRow(const WebExportOptions& web, int number, const QString& text, const QString& background) {
    // The chosen text colour may suit a dark puzzle page and vanish elsewhere: FFFFFF on the white
    // solution page has a contrast of 1 and is written as 000000.
    const QString colour = QLatin1Char('#') + readableColour(web.HTMLTextHexColor, background);
    // The colour is given in both cells because a FONT element does not reach from one table cell
    // into the next. The row's own TR tags are left to the caller.
    return QStringLiteral("<TD WIDTH=50><FONT COLOR=") + colour + QLatin1Char('>') + QString::number(number) +
           QStringLiteral(". ") + QStringLiteral(" &nbsp;</TD><TD><FONT COLOR=") + colour + QLatin1Char('>') +
           QLatin1Char(' ') + text + QStringLiteral("</TD>");
}

void addSolutionAnswerLists(WebPage& page, const Globals& g, const WebExportOptions& web, const QString& acrossHeading,
                            const QString& downHeading) {
    // Entry k of `numbers` and of `words` must belong to the same word, so both tables have to
    // come from the same direction. The number is printed as it is, while the other value looks
    // the answer up in the puzzle's list.
    auto answers = [&](int count, const WordTable<int>& numbers, const WordTable<int>& words) {
        for (int k = 1; k <= count; ++k) {
            page.line(QStringLiteral("<TR VALIGN=TOP>"))
                .line(webListRow(web, numbers(k), htmlText(g.list(words(k))), QStringLiteral("FFFFFF")))
                .line(QStringLiteral("</TR>"));
        }
        // Written even when the direction has no words, so an empty list still closes its table
        // before the next part begins.
        page.line(QStringLiteral("</TABLE>"));
    };
    page.line(QStringLiteral("<TABLE BORDER=0 CELLSPACING=0 CELLPADDING=2>"))
        .line(QStringLiteral("<TABLE WIDTH=\"700\">"))
        .line(QStringLiteral("<TR VALIGN=TOP>"))
        .line(acrossHeading);
    answers(g.ac, g.aq, g.acl);
    page.line(QStringLiteral("<P>&nbsp;</P>"))
        .line(QStringLiteral("<TABLE WIDTH=\"700\">"))
        .line(QStringLiteral("<TR>"))
        .line(QStringLiteral("<TD WIDTH=50>"))
        .line(QStringLiteral("<TR VALIGN=TOP>"))
        .line(downHeading);
    answers(g.dc, g.dq, g.dcl);
}

} // namespace qv

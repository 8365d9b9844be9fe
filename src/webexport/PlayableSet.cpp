/*
 * Builds the framed, playable form of a crossword as HTML text and saves it as a set of linked
 * files. ExportHTMLPlayable drives everything: it asks for a name, has the page builders assemble
 * each WebPage in memory, and stops at the first file that fails to save. The builders depend on
 * one another through fixed strings: the frame names FeedbackFrame and CodeFrame, the file endings
 * w.htm and c.htm, and the element ids that tie letter boxes to clue links. Changing one of these
 * strings means changing it wherever it is written or looked up. The solution page links to none
 * of them and is saved under a name asked for separately.
 */
#include "webexport/PlayableSet.h"

#include "render/crossword/ClueLists.h"
#include "text/App.h"
#include "text/Messages.h"
#include "model/PrintSheets.h"
#include "platform/FileDialogs.h"
#include "platform/SaveFile.h"
#include "webexport/PlayableScript.h"
#include "webexport/WebExport.h"
#include "webexport/WebAccess.h"
#include "webexport/WebText.h"

#include <QDir>
#include <QFileInfo>

namespace qv {

namespace {

// Adds the quote marks and nothing else; a value that may itself hold quotes or markup has to go
// through htmlAttribute first, as the Instructions button's script does.
QString quoted(const QString& value) { return QLatin1Char('"') + value + QLatin1Char('"'); }

const QString kFace = QStringLiteral("Geneva,Arial");

// An Across or Down entry of the clue lists: the number line, then the clue line. The clue
// is a link that Enter or Space follows to the word's first box, and the boxes of the word
// name it as their description by its id.
void addClueEntry(WebPage& page, const Globals& g, bool across, int entry, const QString& numberEnd, const QString& clue) {
    // Two different numbers belong to an entry: the clue number printed in the grid, and the
    // word's index, under which its position and clue text are stored. Mixing them up would send
    // the link to another word's box.
    const int number = across ? g.aq(entry) : g.dq(entry);
    const int word = across ? g.acl(entry) : g.dcl(entry);
    const QString direction = across ? QStringLiteral("A") : QStringLiteral("D");
    // Must spell the id exactly as playableGridPage gives it to the letter box: a word starting in
    // column 3 of row 5 yields B_3_5, column first.
    const QString firstBox = QStringLiteral("B_") + QString::number(g.listx(word)) + QLatin1Char('_') + QString::number(g.listy(word));
    // The number cell is left open here; `numberEnd` from the caller closes its FONT and TD, so it
    // has to contain both end tags.
    page.line({QStringLiteral("<TR><TD VALIGN="), quoted(QStringLiteral("TOP")), QStringLiteral(" ALIGN="),
               quoted(QStringLiteral("RIGHT")), QStringLiteral("><FONT FACE="), quoted(kFace), QStringLiteral(" SIZE="),
               quoted(QStringLiteral("2")), QStringLiteral(">"), QString::number(number), QStringLiteral(". "), numberEnd});
    // The link's id is C, the direction and the clue number, such as CA7 for 7 Across. Number and
    // direction together make it unique, since an Across and a Down word can share a number. The
    // clue is escaped here, so callers pass it as plain text.
    page.line({QStringLiteral("<TD VALIGN="), quoted(QStringLiteral("TOP")), QStringLiteral(" ALIGN="),
               quoted(QStringLiteral("LEFT")), QStringLiteral("><FONT FACE="), quoted(kFace), QStringLiteral(" SIZE="),
               quoted(QStringLiteral("2")), QStringLiteral("><A CLASS=\"ClueLink\" ID=\"C"), direction, QString::number(number),
               QStringLiteral("\" HREF=\"javascript:DoNothing();\" onClick=\"GoToClue('"), direction, QStringLiteral("',"),
               QString::number(number), QStringLiteral(",'"), firstBox,
               QStringLiteral("'); return false;\" onKeyDown=\"return ClueKey(event, this)\">"), htmlText(clue),
               QStringLiteral("</A></FONT></TD></TR>")});
}

} // namespace

QByteArray playableBackgroundPicture() {
    // One white pixel, tiled under the pages' own white.
    static const unsigned char gif[] = {
        'G',  'I',  'F',  '8',  '9',  'a',  0x01, 0x00, 0x01, 0x00, 0x80, 0x00, 0x00, 0xFF, 0xFF,
        0xFF, 0x00, 0x00, 0x00, 0x21, 0xF9, 0x04, 0x00, 0x00, 0x00, 0x00, 0x00, 0x2C, 0x00, 0x00,
        0x00, 0x00, 0x01, 0x00, 0x01, 0x00, 0x00, 0x02, 0x02, 0x44, 0x01, 0x00, 0x3B,
    };
    // The length is given explicitly because the picture contains zero bytes, at which a
    // constructor taking only a C string would stop.
    return QByteArray(reinterpret_cast<const char*>(gif), sizeof gif);
}

// Returns true both when the picture was written and when something named image.gif already
// exists, whatever it contains; false therefore means only a failed write.
bool writePlayableBackground(const QDir& folder) {
    const QString path = folder.filePath(QStringLiteral("image.gif"));
    // A picture of the user's own beside the pages stays theirs.
    if (QFileInfo::exists(path))
        return true;
    return writeFileWhole(path, playableBackgroundPicture());
}

// Cuts at the first dot, not the last: "summer.htm" gives "summer", and "my.grid.htm" gives "my".
// A name that starts with a dot gives an empty base, so the files are then called just "main.htm",
// "w.htm" and "c.htm".
QString playableBaseName(const QString& chosenFileName) {
    const qsizetype dot = chosenFileName.indexOf(QLatin1Char('.'));
    return dot < 0 ? chosenFileName : chosenFileName.left(dot);
}

// Joins the two frames by file name only, so it needs nothing from the other pages' contents. The
// frame names are fixed identifiers that the other pages' scripts look up, while the TITLE texts
// follow the print language and can vary freely.
WebPage playableFramesetPage(const Globals& g, const QString& baseName) {
    // Escaped in two layers: first as part of an address, then as an attribute value. The endings
    // w.htm and c.htm are added afterwards, and must match the names ExportHTMLPlayable saves
    // under, which use the unescaped base.
    const QString base = htmlAttribute(fileNameInAddress(baseName));
    WebPage page;
    page.line({QStringLiteral("<HTML LANG=\""), webPageLanguage(g), QStringLiteral("\""), webPageDirection(g), QStringLiteral("><HEAD><meta charset=\"UTF-8\"><TITLE>")})
        .line({htmlText(shownPuzzleTitle(g)), QStringLiteral("</TITLE><META NAME= \"Quorvane\">")})
        .line(viewportMeta())
        .line(QStringLiteral("</HEAD>"))
        .line(QStringLiteral("<FRAMESET ROWS=\"15%,85%\" FRAMEBORDER=NO FRAMESPACING=0 BORDER=0>"))
        .line({QStringLiteral("<FRAME NAME=\"FeedbackFrame\" TITLE=\""), htmlAttribute(App::kWebMessagesFrame(g.PrintLanguage)),
               QStringLiteral("\" SRC=\""), base, QStringLiteral("w.htm\">")})
        .line({QStringLiteral("<FRAME NAME=\"CodeFrame\" TITLE=\""), htmlAttribute(App::kWebPuzzleFrame(g.PrintLanguage)),
               QStringLiteral("\" SRC=\""), base, QStringLiteral("c.htm\">")})
        .line(QStringLiteral("</FRAMESET>"))
        .line(QStringLiteral("</HTML>"));
    return page;
}

// Shows the instructions until the first message arrives. A message replaces the whole content of
// the document element, yet the listener goes on working because it is attached to the window and
// not to an element. The grid page's Instructions button loads this file into the frame again,
// which brings the original text back. Colours in `web` are hex digits without the "#", which is
// added here.
WebPage playableFeedbackPage(const Globals& g, const WebExportOptions& web) {
    WebPage page;
    page.line({QStringLiteral("<HTML LANG=\""), webPageLanguage(g), QStringLiteral("\""), webPageDirection(g), QStringLiteral(">")})
        .line(QStringLiteral("<HEAD><meta charset=\"UTF-8\">"))
        .line(QStringLiteral("<TITLE>"))
        .line({htmlText(App::kWebMessagesFrame(g.PrintLanguage)), QStringLiteral(" - "), htmlText(shownPuzzleTitle(g)),
               QStringLiteral("</TITLE>")})
        .line(viewportMeta())
        // The grid page, a page of its own origin when opened from disk, posts its messages
        // here; only the grid frame beside this one is listened to.
        .line(QStringLiteral("<SCRIPT>"))
        .line(QStringLiteral("window.addEventListener('message', function (e) {"))
        .line(QStringLiteral("if (e.source !== parent.frames['CodeFrame'] || typeof e.data !== 'string') return;"))
        .line(QStringLiteral("document.documentElement.innerHTML = e.data;"))
        .line(QStringLiteral("});"))
        .line(QStringLiteral("</SCRIPT>"))
        .line(QStringLiteral("</HEAD>"))
        .line(QStringLiteral("<BODY BACKGROUND=\"image.gif\" BGCOLOR=\"#FFFFFF\" TEXT=\"#000033\" STYLE=\"overflow-wrap: anywhere\">"))
        // The messages stand in a region of their own: the page's main part is the grid's frame.
        .line({QStringLiteral("<SECTION ARIA-LABEL=\""), htmlAttribute(App::kWebMessagesFrame(g.PrintLanguage)), QStringLiteral("\">")})
        .line(QStringLiteral("<CENTER>"))
        .line(QStringLiteral("<TABLE BORDER=\"0\" CELLPADDING=\"4\" CELLSPACING=\"1\" WIDTH=\"90%\">"))
        .line(QStringLiteral("<TR>"))
        .line(QStringLiteral("<FORM NAME=\"NavButtons1\">"))
        .line({QStringLiteral("<TD BGCOLOR=\"#"), web.HTMLTitleHexColor, QStringLiteral("\" ALIGN=\"CENTER\"><FONT FACE=\""),
               kFace, QStringLiteral("\" SIZE=\"2\" COLOR=\"#"), readableColour(web.HTMLTextHexColor, web.HTMLTitleHexColor),
               QStringLiteral("\">\"Quorvane\" </FONT></TD>")})
        .line(QStringLiteral("</FORM>"))
        .line(QStringLiteral("</TR>"))
        .line(QStringLiteral("<TR>"))
        .line({QStringLiteral("<TD ALIGN=\"CENTER\" BGCOLOR=\"#"), web.HTMLBkgndHexColor,
               QStringLiteral("\"><A NAME=\"\"></A>")})
        .line({QStringLiteral("<FONT SIZE=\"-1\" FACE=\""), kFace, QStringLiteral("\" COLOR=\"#"),
               readableColour(web.HTMLTextHexColor, web.HTMLBkgndHexColor), QStringLiteral("\">"), htmlText(g.instructions),
               QStringLiteral("</FONT>")})
        .line(QStringLiteral("</TD>"))
        .line(QStringLiteral("</TR>"))
        .line(QStringLiteral("</TABLE>"))
        .line(QStringLiteral("</CENTER>"))
        .line(QStringLiteral("</SECTION>"))
        .line(QStringLiteral("</BODY>"))
        .line(QStringLiteral("</HTML>"));
    return page;
}

// Writes the page in the order the browser needs it: the script's data and functions first, then
// the heading and buttons, the letter boxes, the clue lists and the footer. `baseName` is needed
// only for the address of the feedback page behind the Instructions button. `clueTexts` is indexed
// by word and is used twice, for the script's clue arrays and for the visible lists.
WebPage playableGridPage(const Globals& g, const WebExportOptions& web, const QString& baseName,
                         const WordTable<QString>& clueTexts) {
    WebPage page;
    // The head and the script's data.
    page.line({QStringLiteral("<HTML LANG=\""), webPageLanguage(g), QStringLiteral("\""), webPageDirection(g), QStringLiteral(">")})
        .line(QStringLiteral("<HEAD><meta charset=\"UTF-8\">"))
        .line(QStringLiteral("<TITLE>Quorvane</TITLE>"))
        .line(viewportMeta())
        .line(accessibleStyleRules())
        .line(QStringLiteral("</HEAD>"))
        .line(QStringLiteral("<SCRIPT LANGUAGE=\"JavaScript\">"))
        .line({QStringLiteral("var FeedbackTitle = '"),
               jsString(htmlText(App::kWebMessagesFrame(g.PrintLanguage) + QStringLiteral(" - ") + shownPuzzleTitle(g))),
               QStringLiteral("';")})
        .line({QStringLiteral("var MessagesName = '"), jsString(htmlAttribute(App::kWebMessagesFrame(g.PrintLanguage))),
               QStringLiteral("';")})
        .line(QStringLiteral("var Feedback = '';"))
        .line(QStringLiteral("var Correct = 'All words are Correct. Great Work!';"))
        .line(QStringLiteral("var Incorrect = 'Some of your answers are incorrect. The incorrect letters have been erased.';"))
        .line(QStringLiteral("var platform = 'win';"))
        .line(acrossStepLine(g))
        .line(QStringLiteral("WinLetters = new Array()"));
    // Numbers the filled squares from 0, row by row, and skips blanks: with C, A, blank, T in the
    // first row, T is WinLetters[2]. The letter boxes further down are named by the same count.
    int counter = 0;
    // This scan covers the whole cell array, while the boxes are made only for xzone by yzone. The
    // two numberings agree as long as no letter lies outside that area.
    for (int y = 1; y <= CellArray<QString>::upper2(); ++y) {
        for (int x = 1; x <= CellArray<QString>::upper1(); ++x) {
            if (g.letter(x, y).isEmpty())
                continue;
            page.line({QStringLiteral("WinLetters["), QString::number(counter), QStringLiteral("]='"),
                       jsString(g.letter(x, y)), QStringLiteral("';")});
            ++counter;
        }
    }
    page.line(QStringLiteral("Letters = new Array()"));
    // The clue texts are shown as markup in the feedback frame, so they go in escaped.
    auto clueData = [&](const QString& array, int count, const WordTable<int>& numbers, const WordTable<int>& words) {
        // The arrays are indexed by clue number, not by list position, so they have gaps: Across
        // clues 1, 4 and 9 fill only AClues[1], AClues[4] and AClues[9].
        page.line(array + QStringLiteral(" = new Array();"));
        for (int k = 1; k <= count; ++k) {
            const int w = words(k);
            // The length is taken from the answer word and appended in brackets before escaping,
            // so clue and length are escaped together as one text.
            const QString text = clueTexts(w) + QStringLiteral(" (") + characterLengthText(g.list(w)) + QLatin1Char(')');
            // The order of the two escapes matters. The browser reads the script string first and
            // only later treats its value as markup, so htmlText is the inner layer and jsString
            // the outer one.
            page.line({array, QStringLiteral("["), QString::number(numbers(k)), QStringLiteral("]='"),
                       jsString(htmlText(text)), QStringLiteral("';")});
        }
    };
    clueData(QStringLiteral("AClues"), g.ac, g.aq, g.acl);
    clueData(QStringLiteral("DClues"), g.dc, g.dq, g.dcl);
    // Each line is taken by value because the placeholders are replaced in it before it is
    // written; lines without a placeholder pass through as they are.
    for (QString l : playableScriptFunctions()) {
        // The text colour is chosen against the background that replaces the second placeholder,
        // so both substitutions have to keep using the same HTMLBkgndHexColor.
        l.replace(QLatin1String("@TEXT@"), jsString(readableColour(web.HTMLTextHexColor, web.HTMLBkgndHexColor)));
        l.replace(QLatin1String("@BKGND@"), jsString(web.HTMLBkgndHexColor));
        page.line(l);
    }

    // Heading rows and buttons.
    const QString title = shownPuzzleTitle(g);
    // The page address is made from the base name plus "w.htm", the same file the frameset loads
    // at first. Inside the button it passes through jsString and then htmlAttribute, because the
    // browser decodes the attribute before it runs the script in it.
    const QString feedbackAddress = fileNameInAddress(baseName + QStringLiteral("w.htm"));
    page.line(QStringLiteral("</SCRIPT><META NAME= \"Author\" CONTENT= \"\"></HEAD>"))
        .line({QStringLiteral("<BODY BACKGROUND=\"image.gif\" BGCOLOR=\"#FFFFFF\" TEXT="),
               quoted(QStringLiteral("#") + readableColour(web.HTMLTextHexColor, web.HTMLBkgndHexColor)),
               QStringLiteral(" onLoad=\"StartUp()\" STYLE=\"overflow-wrap: anywhere\">")})
        .line(QStringLiteral("<MAIN>"))
        // Where CheckAnswer says its result to a screen reader; the message frame shows it.
        .line(statusLine(QStringLiteral("CheckSaid")))
        .line(QStringLiteral("<CENTER>"))
        .line(QStringLiteral("<TABLE BORDER=\"0\" CELLPADDING=\"5\" CELLSPACING=\"1\" WIDTH=\"85%\">"))
        .line(QStringLiteral("<TR><TD ALIGN=\"CENTER\"><FONT SIZE=\"+1\" FACE=\"Geneva,Arial\" COLOR=\"#006666\"></FONT></TD></TR>"))
        .line({QStringLiteral("<TR><TD ALIGN=\"CENTER\"><FONT SIZE=\"-1\" FACE=\"Geneva,Arial\" COLOR="),
               quoted(QStringLiteral("#") + readableColour(web.HTMLTitleHexColor, QStringLiteral("FFFFFF"))),
               QStringLiteral("><FONT SIZE=5><B><H1 CLASS=\"PageTitle\">"), htmlText(title),
               QStringLiteral("</H1></B><BR>&nbsp;</FONT></TD></TR>")})
        .line(QStringLiteral("<TR>"))
        .line(QStringLiteral("<FORM NAME=\"CheckForm\">"))
        .line({QStringLiteral("<TD BGCOLOR="), quoted(QStringLiteral("#") + web.HTMLBkgndHexColor),
               QStringLiteral(" ALIGN=\"CENTER\"><FONT FACE=\"Geneva,Arial\"><INPUT TYPE=\"button\" VALUE=\"Check\""
                              " onClick='CheckAnswer()'><FORM name=instructions>  <INPUT TYPE=\"button\""
                              " VALUE=\"Instructions\" onClick="),
               quoted(htmlAttribute(QStringLiteral("parent.FeedbackFrame.location='") + jsString(feedbackAddress) +
                                    QLatin1Char('\''))),
               QStringLiteral("> </FORM></FONT></TD>")})
        .line(QStringLiteral("</FORM></TR>"))
        .line(QStringLiteral("<TR>"))
        .line({QStringLiteral("<TD BGCOLOR="), quoted(QStringLiteral("#") + web.HTMLBkgndHexColor),
               QStringLiteral(" VALIGN=\"TOP\">")});

    // The letter grid: the form's only elements are the letter boxes, in grid order.
    page.line(QStringLiteral("<FORM NAME=\"crossword\">"))
        .line(QStringLiteral("<CENTER>"))
        .line(gridBoxStart(g))
        .line(QStringLiteral("<TABLE BORDER=\"0\">"))
        .line(QStringLiteral("<TR ALIGN=RIGHT>"));
    // Starts below zero because it is raised just before each box is written, which names the
    // first box "0" and keeps the names in step with the WinLetters indexes.
    int input = -1;
    // Worked out once ahead of the loops, since each clue number stands on the same background.
    const QString numberColour = readableColour(QStringLiteral("0000EE"), web.HTMLBkgndHexColor);
    // Every square takes two table cells, a narrow one for the clue number and one for the letter
    // box, so a grid 15 squares wide becomes 30 columns.
    for (int y = 1; y <= g.yzone; ++y) {
        for (int x = 1; x <= g.xzone; ++x) {
            if (g.letter(x, y).isEmpty()) {
                // A blank square still writes both of its cells; with one fewer, the rest of the
                // row would slip out of line with the rows above. It does not raise `input`, just
                // as blanks are skipped in WinLetters.
                page.line(QStringLiteral("<TD></TD>")).line(QStringLiteral("<TD></TD>"));
                continue;
            }
            const int n = g.clnum(x, y);
            if (n > 0) {
                // The number is a link that shows its clue on a click. TABINDEX -1 keeps it out of
                // the Tab order, so the key does not stop at a number on its way between letter
                // boxes.
                const QString number = QString::number(n);
                // A link's own blue stands on the chosen background, which may be as dark.
                page.line({QStringLiteral("<TD VALIGN=\"TOP\"><FONT FACE=\"Geneva,Arial\" SIZE=\"-3\">"
                                          "<A STYLE=\"color:#"),
                           numberColour, QStringLiteral("\" HREF=\"javascript:DoNothing(); \" onClick=\"ShowClue("), number,
                           QStringLiteral(");\" TABINDEX=\"-1\" onMouseover=\"window.status='"), number,
                           QStringLiteral("'; return true\">"), number, QStringLiteral("</A></FONT></TD>")});
            } else {
                // A filled square without a number keeps an empty number cell, so that its letter
                // box stays in the right column.
                page.line(QStringLiteral("<TD></TD>"));
            }
            ++input;
            // Column first, then row, as addClueEntry builds it; the clue links find their first
            // box through this id.
            const QString place = QString::number(x) + QLatin1Char('_') + QString::number(y);
            const BoxWords words = boxWords(g, x, y);
            // The box carries its own position and the numbers of its Across and Down words as
            // data attributes, so these can be read from the element itself. The prefixes CA and
            // CD passed to boxClueIds must stay equal to the start of the ids addClueEntry writes,
            // or the boxes would name descriptions that do not exist.
            page.line({QStringLiteral("<TD><FONT FACE=\"Courier\" SIZE=\"4\"><INPUT TYPE=\"TEXT\" NAME="),
                       quoted(QString::number(input)), QStringLiteral(" ID=\"B_"), place, QStringLiteral("\" DATA-BOX=\""), place,
                       QStringLiteral("\" DATA-X=\""), QString::number(x), QStringLiteral("\" DATA-Y=\""), QString::number(y),
                       QStringLiteral("\" DATA-A=\""), QString::number(words.across.number), QStringLiteral("\" DATA-D=\""),
                       QString::number(words.down.number), QStringLiteral("\" ARIA-LABEL=\""), htmlAttribute(letterBoxName(g, x, y)),
                       QStringLiteral("\" ARIA-DESCRIBEDBY=\""), boxClueIds(g, x, y, QStringLiteral("CA"), QStringLiteral("CD")),
                       QStringLiteral("\" AUTOCOMPLETE=\"off\" SIZE=\"2\" onKeyDown=\"BoxKey(event)\" onFocus=\"BoxFocus(this)\""
                                      " oninput=\"BoxInput(event, this)\"></FONT></TD>")});
        }
        // Only the first row has a start tag, written ahead of the loops. After each end tag the
        // browser opens the next row by itself when it meets the next cell.
        page.line(QStringLiteral("</TR>"));
    }
    page.line(QStringLiteral("</TABLE></DIV></CENTER>")).line(QStringLiteral("</TD>")).line(QStringLiteral("</TR>"));

    // The clue lists and the footer.
    page.line(QStringLiteral("<TR>"))
        .line({QStringLiteral("<TD BGCOLOR="), quoted(QStringLiteral("#") + web.HTMLBkgndHexColor), QStringLiteral(">")})
        .line({QStringLiteral("<NAV ARIA-LABEL=\""), htmlAttribute(App::kWebClues(g.PrintLanguage)), QStringLiteral("\">")})
        .line(QStringLiteral("<TABLE BORDER=\"0\" WIDTH=\"100%\"><TR><TD VALIGN=\"TOP\">"))
        .line(QStringLiteral("<CENTER>"))
        .line(QStringLiteral("<TABLE BORDER=\"0\">"))
        .line(QStringLiteral("<TR><TD COLSPAN=\"2\"><H2 CLASS=\"ListTitle\"><FONT FACE=\"Geneva,Arial\" SIZE=\"4\">Across:</FONT></H2></TD></TR>"));
    // Entries count from 1. The clue is handed over unescaped because addClueEntry escapes it;
    // doing so here as well would show entities such as &amp; to the solver.
    for (int k = 1; k <= g.ac; ++k)
        addClueEntry(page, g, true, k, QStringLiteral(" </FONT></TD>"), clueWithLength(g, clueTexts, g.acl(k)));
    page.line(QStringLiteral("</TABLE>"))
        .line(QStringLiteral("</TD>"))
        .line(QStringLiteral("<TD VALIGN=\"TOP\">"))
        .line(QStringLiteral("<TABLE BORDER=\"0\">"))
        .line(QStringLiteral("<TR><TD COLSPAN=\"2\"><H2 CLASS=\"ListTitle\"><FONT FACE=\"Geneva,Arial\" SIZE=\"4\">Down:</FONT></H2></TD></TR>"));
    for (int k = 1; k <= g.dc; ++k)
        addClueEntry(page, g, false, k, QStringLiteral("</FONT></TD>"), clueWithLength(g, clueTexts, g.dcl(k)));
    // The form closed here was opened ahead of the letter grid. The clue lists in between hold
    // links and no input fields, which leaves the letter boxes as the form's only elements.
    page.line(QStringLiteral("</TABLE>"))
        .line(QStringLiteral("</TR></TABLE></NAV></FORM>"))
        .line(QStringLiteral("</TD></TR>"))
        .line(QStringLiteral("<TR><FORM NAME=\"NavButtons2\">"))
        .line({QStringLiteral("<TD BGCOLOR="), quoted(QStringLiteral("#") + web.HTMLTitleHexColor),
               QStringLiteral(" ALIGN=\"CENTER\"><FONT FACE=\"Geneva,Arial\" SIZE=\"2\"")})
        .line({QStringLiteral("COLOR=\"#FFFFFF\">"), QStringLiteral("<A STYLE=\"color:#"),
               readableColour(QStringLiteral("0000EE"), web.HTMLTitleHexColor), QStringLiteral("\" HREF="), homePageAddress(),
               QStringLiteral(" target=NEW"), QStringLiteral(" onmouseover="),
               QStringLiteral("return setMsg('Go to the Quorvane Home page...')"), QStringLiteral(" onmouseout="),
               QStringLiteral("return setMsg('')"), QStringLiteral(">Visit The Quorvane Home Page</A></CENTER>"),
               QStringLiteral(" </FONT></TD>")})
        .line(QStringLiteral("</FORM></TR>"))
        .line(QStringLiteral("</TABLE>"))
        .line(QStringLiteral("</CENTER>"))
        .line(QStringLiteral("</MAIN>"))
        .line(QStringLiteral("</BODY></HTML>"));
    return page;
}

// Shares its head, title band, grid and link band with the other solution pages through the
// addSolution functions, and adds only the word list itself. The white passed for the grid is
// given without "#", as all colours are here.
WebPage playableSolutionPage(const Globals& g) {
    WebPage page;
    addSolutionPageHead(page, g, QStringLiteral("Quorvane"));
    addSolutionTitleBand(page, g);
    addSolutionGrid(page, g, QStringLiteral("FFFFFF"));
    page.line(QStringLiteral("<CENTER>"))
        .line(QStringLiteral("<TR VALIGN=TOP>"))
        .line(QStringLiteral("<P>"))
        .line(QStringLiteral("<H2 CLASS=\"ListTitle\"><FONT SIZE=5><B>WORDLIST</B></FONT></H2>"))
        .line(QStringLiteral("<TABLE BORDER=0 CELLSPACING=0 CELLPADDING=2>"));
    auto wordCell = [&](int i) {
        page.line({QStringLiteral("<TD BGCOLOR=#FFFFFF WIDTH=155><FONT SIZE=3>"), htmlText(g.list(i)),
                   QStringLiteral("</FONT></TD>")});
    };
    // Keeps the count within what the word table can hold, and turns a negative count into 0, so
    // that wordCell never reads outside the table.
    const int total = std::clamp(g.totalwords, 0, WordTable<QString>::upper());
    // Whole rows only. Ten words give 2 rows and leave 2 words over; with three words there are no
    // full rows and all three go into the extra row below.
    const int rows = total / 4;
    for (int i = 1; i <= rows; ++i) {
        // The words run down the columns, not along the rows. With 10 words and 2 rows, the first
        // row shows words 1, 3, 5 and 7 and the second 2, 4, 6 and 8; words 9 and 10 follow in the
        // last row.
        for (int c = 0; c < 4; ++c)
            wordCell(i + c * rows);
        page.line(QStringLiteral("</TR>"));
    }
    // The words past the last full row of four: one more row.
    if (total > 4 * rows) {
        for (int i = 4 * rows + 1; i <= total; ++i)
            wordCell(i);
        page.line(QStringLiteral("</TR>"));
    }
    page.line(QStringLiteral("</TABLE>"));
    addSolutionLinkBand(page);
    return page;
}

// Runs the export from the first dialog to the solution page. Every step returns as soon as it
// fails or is cancelled, and nothing is undone: pages saved before that point stay on disk.
void ExportHTMLPlayable(Globals& g, const WebExportOptions& web, Workspace& files) {
    // Tested before any dialog opens, so that nobody is asked for a file name for a puzzle kind
    // that cannot be exported.
    if (!writesWebPages(g.worksheet)) {
        MessageOk(App::kErrorAlert(), App::kErrorAlert16(), QString());
        return;
    }
    FileDialogRequest request;
    request.title = App::kExportPlayableWebPage();
    request.prompt = App::kPlayablePagePrompt();
    request.filter = webPageFilter();
    request.start = documentsFolder();
    const QString chosen = fileDialogs().chooseSaveFile(request);
    if (chosen.isEmpty())
        return;
    const QFileInfo chosenInfo(chosen);
    // The chosen path supplies only the folder and the base name. Choosing "summer.htm" writes
    // summermain.htm, summerw.htm and summerc.htm beside each other, which the frameset needs
    // because it names its frames' files without a folder.
    const QString base = playableBaseName(chosenInfo.fileName());
    const QDir folder = chosenInfo.absoluteDir();

    if (!savePageOrAlert(folder.filePath(base + QStringLiteral("main.htm")), playableFramesetPage(g, base)))
        return;
    if (!savePageOrAlert(folder.filePath(base + QStringLiteral("w.htm")), playableFeedbackPage(g, web)))
        return;
    // Keep this ahead of the clue texts and the grid page, which are both built for the puzzle
    // sheet. The solution begins its own sheet further down.
    beginWebPage(g, PrintedSheet::Puzzle);
    const WordTable<QString> clueTexts = webClueTexts(g);
    // The page is built completely in memory inside withShownGrid and saved only afterwards, so
    // the file is not touched while the page is being put together.
    const WebPage gridPage = withShownGrid(g, [&] { return playableGridPage(g, web, base, clueTexts); });
    if (!savePageOrAlert(folder.filePath(base + QStringLiteral("c.htm")), gridPage))
        return;
    // This helper reports a failure only through its result, so the error has to be shown here;
    // savePageOrAlert does that by itself for the pages.
    if (!writePlayableBackground(folder)) {
        showPageSavingError();
        return;
    }
    // Remembered once the pages stand, so a failed export leaves the dialogs where they were.
    files.rememberFolderOf(chosen);

    // The solution gets its own dialog, starting from the path chosen before and suggesting, for
    // the base name "summer", "summerSol.htm".
    FileDialogRequest second;
    second.start = chosen;
    second.filter = webPageFilter();
    second.prompt = App::kWebSolutionPrompt();
    second.suggestedName = base + QStringLiteral("Sol.htm");
    second.title = App::kFileExporthtml();
    const QString solutionPath = fileDialogs().chooseSaveFile(second);
    // Cancelling here gives up only the solution page; the playable pages and their picture are
    // already complete.
    if (solutionPath.isEmpty())
        return;
    beginWebPage(g, PrintedSheet::Answers);
    // The result is not needed, as no step follows and a failure has already been shown to the
    // user.
    savePageOrAlert(solutionPath, withShownGrid(g, [&] { return playableSolutionPage(g); }));
}

} // namespace qv

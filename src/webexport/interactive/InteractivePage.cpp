/*
 * Builds the interactive crossword page as a list of lines and runs its export from dialog to
 * saved file. ExportHTMLP4 asks for the path, prepares the puzzle, gathers the clue texts and may
 * save a background picture, then has interactivePage put the page together inside withShownGrid.
 * interactivePage joins fixed style and script parts to what it makes from the puzzle: data
 * arrays, body top, grid and clue lists, in that order. These parts share element ids and
 * zero-based row and column numbers, so an id changed in one place must be changed wherever it is
 * referred to.
 */
#include "webexport/interactive/InteractivePage.h"
#include "text/FixedText.h"
#include "text/App.h"

#include "model/PrintSheets.h"
#include "platform/FileDialogs.h"
#include "platform/SaveFile.h"
#include "text/App.h"
#include "text/Messages.h"
#include "webexport/PlayableScript.h"
#include "webexport/WebExport.h"
#include "webexport/WebAccess.h"
#include "webexport/WebText.h"

#include <QBuffer>
#include <QFileInfo>

namespace qv {

namespace {

// The fixed parts of the page, one string each, a line per line of the page.
const char* const kStyleSheet =
#include "webexport/interactive/InteractiveStyle.inc"
    ;
const char* const kUtilities =
#include "webexport/interactive/Utilities.inc"
    ;
const char* const kClueEntry =
#include "webexport/interactive/ClueEntry.inc"
    ;
const char* const kChecking =
#include "webexport/interactive/Checking.inc"
    ;

// A line that is exactly @BACKGROUND@ is a slot: the given rule takes its place, and with no rule
// the line is left out, so the marker itself never reaches the page. The whole line is compared,
// so the marker has to stand alone on its line in the fixed text.
void addFixed(WebPage& page, const char* text, const QString& background = QString()) {
    for (const QString& l : fixedTextLines(text)) {
        if (l == QStringLiteral("@BACKGROUND@")) {
            if (!background.isEmpty())
                page.line(background);
        } else {
            page.line(l);
        }
    }
}

// Goes between a button's class and its onclick, so it starts with a space and leaves the tag
// open; the button that uses it adds its own onclick and caption.
const QString kNavHandlers = QStringLiteral(
    " onfocus=\"NavBtnOver(this)\" onblur=\"NavBtnOut(this)\" onmouseover=\"NavBtnOver(this)\" onmouseout=\"NavBtnOut(this)\""
    " onmousedown=\"NavBtnDown(this)\" onmouseup=\"NavBtnOut(this)\"");
// Unlike kNavHandlers, this one also holds the onclick, the caption and the end tag, so it
// finishes the button it is appended to.
const QString kCheckButtonHandlers = QStringLiteral(
    " onmouseover=\"FuncBtnOver(this)\" onfocus=\"FuncBtnOver(this)\" onmouseout=\"FuncBtnOut(this)\" onblur=\"FuncBtnOut(this)\""
    " onmousedown=\"FuncBtnDown(this)\" onmouseup=\"FuncBtnOut(this)\" onclick=\"CheckAnswers()\">&nbsp;Check&nbsp;</button>");

// Opens body, main and MainDiv and leaves them open: the grid goes inside MainDiv, and
// addClueLists closes all three. The hidden Check button is an HTML comment spread over three
// lines, so nothing written between its marks may contain two hyphens in a row.
void addBodyTop(WebPage& page, const Globals& g) {
    page.line(QStringLiteral("<body onload=\"StartUp()\" id=\"TheBody\">"))
        .line(QStringLiteral("<!-- BeginTopNavButtons -->"))
        .line(QStringLiteral("<nav><div class=\"NavButtonBar\" id=\"TopNavBar\">"))
        .line({QStringLiteral("<button class=\"NavButton\""), kNavHandlers,
               QStringLiteral(" onclick=\"history.back(); return false;\">&lt;=</button>")})
        .line({QStringLiteral("<button class=\"NavButton\""), kNavHandlers,
               QStringLiteral(" onclick=\"location='contents.htm'; return false;\"> Index </button>")})
        .line({QStringLiteral("<button class=\"NavButton\""), kNavHandlers,
               QStringLiteral(" onclick=\"location='nextpage.htm'; return false;\">=&gt;</button>")})
        .line(QStringLiteral("</div></nav>"))
        .line(QStringLiteral("<!-- EndTopNavButtons -->"))
        .line(QStringLiteral("<main>"))
        .line(QStringLiteral("<div class=\"Titles\">"))
        .line({QStringLiteral("<h1 class=\"ExerciseTitle\">"), htmlText(g.Puzzletitle), QStringLiteral("</h1>")})
        .line(QStringLiteral("<div id=\"Timer\"><span id=\"TimerText\">&nbsp;&nbsp;</span></div>"))
        .line(QStringLiteral("</div>"))
        .line(QStringLiteral("<div id=\"InstructionsDiv\" class=\"StdDiv\">"))
        .line({QStringLiteral("<div id=\"Instructions\">"), htmlText(g.instructions), QStringLiteral("</div>")})
        .line(QStringLiteral("</div>"))
        .line(QStringLiteral("<div id=\"MainDiv\" class=\"StdDiv\">"))
        .line(QStringLiteral("<div id=\"ClueEntry\">"))
        .line(QStringLiteral("</div>"))
        .line(QStringLiteral("<!-- This top button is hidden; uncomment it to reveal it. -->"))
        .line(QStringLiteral("<!--"))
        .line({QStringLiteral("<button id=\"CheckButton1\" class=\"FuncButton\""), kCheckButtonHandlers})
        .line(QStringLiteral("-->"));
}

// A clue's row: its number is a link that Enter or Space follows to the word's first square.
QString clueRow(const Globals& g, const QString& direction, int number, int word, const QString& text) {
    const QString n = QString::number(number);
    // An id such as Clue_A_5. interactiveGrid gives boxClueIds the same prefixes for the squares'
    // aria-describedby, so both places must keep the same form.
    const QString clueId = QStringLiteral("Clue_") + direction + QLatin1Char('_') + n;
    // Row first, then column, both counted from 0 while listy and listx count from 1. Across word
    // 5 starting at column 3, row 2 gives GoToClue(5,1,2,'A'). The direction has single quotes
    // because the call stands inside a double-quoted onclick attribute.
    const QString call = QStringLiteral("GoToClue(") + n + QLatin1Char(',') + QString::number(g.listy(word) - 1) + QLatin1Char(',') +
                         QString::number(g.listx(word) - 1) + QStringLiteral(",'") + direction + QStringLiteral("')");
    // The link's visible text is only the number, so its aria-label adds the direction word. The
    // onclick returns false to keep the browser from following the link's address.
    return QStringLiteral("<tr><td class=\"ClueNum\"><a href=\"javascript:void(0);\" class=\"ClueLink\" aria-label=\"") + n +
           QLatin1Char(' ') + htmlAttribute(webDirectionWord(g, direction == QStringLiteral("A"))) +
           QStringLiteral("\" aria-describedby=\"") + clueId + QStringLiteral("\" onclick=\"") + call +
           QStringLiteral("; return false;\" onkeydown=\"return ClueKey(event, this)\">") + n + QStringLiteral(". </a></td><td id=\"") +
           clueId + QStringLiteral("\" class=\"Clue\">") + htmlText(text) + QStringLiteral("</td></tr>");
}

// Writes both lists side by side in one outer table, then the rest of the body. It has to follow
// the grid, because it closes the MainDiv that the grid stands in.
void addClueLists(WebPage& page, const Globals& g, const WordTable<QString>& clueTexts) {
    // The id and the text are inserted unescaped, so callers must pass only fixed words without
    // markup characters.
    auto heading = [](const QString& id, const QString& text) {
        return QStringLiteral("<tr><td colspan=\"2\"><h2 class=\"ExerciseSubtitle\" id=\"") + id + QStringLiteral("\">") +
               text + QStringLiteral("</h2></td></tr>");
    };
    page.line({QStringLiteral("<nav aria-label=\""), htmlAttribute(App::kWebClues(g.PrintLanguage)), QStringLiteral("\""),
               webWordsLanguage(g).toLower(), QStringLiteral(">")})
        .line(QStringLiteral("<table id=\"Clues\" style=\"display: table;\">"))
        .line(QStringLiteral("<tbody>"))
        .line(QStringLiteral("<tr>"))
        .line(QStringLiteral("<td>"))
        .line(QStringLiteral("<table class=\"ClueList\">"))
        .line(QStringLiteral("<tbody id=\"CluesAcross\">"))
        .line(heading(QStringLiteral("CluesAcrossLabel"), QStringLiteral("Across")));
    // k is a position in the across list, not a clue number: aq(k) gives the number shown and
    // acl(k) the placed word, which picks both the clue text and the starting square. When ac is 0
    // the heading stands alone.
    for (int k = 1; k <= g.ac; ++k)
        page.line(clueRow(g, QStringLiteral("A"), g.aq(k), g.acl(k), clueTexts(g.acl(k))));
    page.line(QStringLiteral("</tbody>"))
        .line(QStringLiteral("</table>"))
        .line(QStringLiteral("</td>"))
        .line(QStringLiteral("<td>"))
        .line(QStringLiteral("<table class=\"ClueList\">"))
        .line(QStringLiteral("<tbody id=\"CluesDown\">"))
        .line(heading(QStringLiteral("CluesDownLabel"), QStringLiteral("Down")));
    // Where an across and a down word share number 5, the direction letter keeps their ids apart:
    // Clue_A_5 and Clue_D_5.
    for (int k = 1; k <= g.dc; ++k)
        page.line(clueRow(g, QStringLiteral("D"), g.dq(k), g.dcl(k), clueTexts(g.dcl(k))));
    // The end tag right after the nav closes MainDiv, so the status line and the feedback box
    // stand outside it but still inside main.
    page.line(QStringLiteral("</tbody>"))
        .line(QStringLiteral("</table>"))
        .line(QStringLiteral("</td>"))
        .line(QStringLiteral("</tr>"))
        .line(QStringLiteral("</tbody>"))
        .line(QStringLiteral("</table>"))
        .line(QStringLiteral("</nav>"))
        .line(QStringLiteral("</div>"))
        .line(statusLine(QStringLiteral("CheckSaid")))
        .line(QStringLiteral("<div class=\"Feedback\" id=\"FeedbackDiv\">"))
        .line(QStringLiteral("<div class=\"FeedbackText\" id=\"FeedbackContent\"></div>"))
        .line(QStringLiteral("<button id=\"FeedbackOKButton\" class=\"FuncButton\" onfocus=\"FuncBtnOver(this)\" "
                             "onblur=\"FuncBtnOut(this)\" onmouseover=\"FuncBtnOver(this)\" onmouseout=\"FuncBtnOut(this)\" "
                             "onmousedown=\"FuncBtnDown(this)\" onmouseup=\"FuncBtnOut(this)\" "
                             "onclick=\"HideFeedback(); return false;\">&nbsp;OK&nbsp;</button>"))
        .line(QStringLiteral("</div>"))
        .line(QStringLiteral("</main>"))
        .line(QStringLiteral("<!-- BeginBottomNavButtons -->"))
        .line(QStringLiteral("<footer><div class=\"NavButtonBar\" id=\"BottomNavBar\">"))
        .line({QStringLiteral("<button class=\"NavButton\""), kNavHandlers,
               QStringLiteral(" onclick=\"history.back(); return false;\"> Crossword made with Quorvane</button>")})
        .line(QStringLiteral("</div></footer>"))
        .line(QStringLiteral("<!-- EndBottomNavButtons -->"))
        .line(QStringLiteral("<!-- BeginSubmissionForm -->"))
        .line(QStringLiteral("<!-- EndSubmissionForm -->"))
        .line(QStringLiteral("</body>"));
}

} // namespace

// CL is the name the clue number array gets in this page's script; the two-frame page asks the
// same function for C.
QStringList interactiveDataArrays(const Globals& g) { return gridDataArrays(g, QStringLiteral("CL")); }

// The puzzle's coordinates start at 1, the ids and script arguments at 0, with the row before the
// column: the square at x 3, y 2 has its letter in L_1_2 and its text box in Sq_1_2.
QStringList interactiveGrid(const Globals& g) {
    QStringList lines;
    // A grid in the ARIA sense: one square takes the Tab stop, the arrows move between the
    // squares, and each letter square is named after its words and place.
    lines << gridBoxStart(g)
          << QStringLiteral("<table class=\"CrosswordGrid\" role=\"grid\" aria-label=\"") +
                 htmlAttribute(App::kWebGrid(g.PrintLanguage)) + QStringLiteral("\" onkeydown=\"GridKey(event)\">")
          << QStringLiteral("<tbody>");
    // True until the first letter square in reading order is written. That box gets tabindex 0 and
    // the later ones -1, which gives the grid its single Tab stop. Blank squares are skipped
    // before the flag is cleared, so a blank corner does not use up the stop.
    bool first = true;
    for (int y = 1; y <= g.yzone; ++y) {
        const QString i = QString::number(y - 1);
        QString row = QStringLiteral("<tr id=\"Row_") + i + QStringLiteral("\">");
        for (int x = 1; x <= g.xzone; ++x) {
            const QString j = QString::number(x - 1);
            const QString square = QStringLiteral("L_") + i + QLatin1Char('_') + j;
            // Only a value above 0 is shown as a number, and only then do the square's elements
            // get the ShowClue call.
            const int n = g.clnum(x, y);
            // A blank square still needs its cell, or the squares after it in the row would move
            // left. It gets no id and no text box.
            if (g.letter(x, y).isEmpty()) {
                row += QStringLiteral("<td class=\"BlankCell\" role=\"gridcell\">&nbsp;</td>");
                continue;
            }
            // Each letter square holds a text box over the whole square: the focus stops there, a
            // tap brings up a phone's keyboard, and what is typed or composed arrives as text. The
            // box covers a numbered square's number too, so a click on it shows the clue as well.
            const QString call = QStringLiteral("ShowClue(") + QString::number(n) + QLatin1Char(',') + i + QLatin1Char(',') + j +
                                 QLatin1Char(')');
            // These two numbers go into data-a and data-d, apart from n, which is the number
            // printed in the square itself.
            const BoxWords words = boxWords(g, x, y);
            // Built once and used in either kind of cell below. The name is escaped as an
            // attribute because it stands in aria-label and data-name.
            const QString box =
                QStringLiteral("<input type=\"text\" class=\"SquareBox\" id=\"Sq_") + i + QLatin1Char('_') + j +
                QStringLiteral("\" data-box=\"") + i + QLatin1Char('_') + j + QStringLiteral("\" data-a=\"") +
                QString::number(words.across.number) + QStringLiteral("\" data-d=\"") + QString::number(words.down.number) +
                QStringLiteral("\" tabindex=\"") + (first ? QStringLiteral("0") : QStringLiteral("-1")) + QStringLiteral("\" aria-label=\"") +
                htmlAttribute(letterBoxName(g, x, y)) + QStringLiteral("\" data-name=\"") + htmlAttribute(letterBoxName(g, x, y)) +
                QStringLiteral("\" aria-describedby=\"") + boxClueIds(g, x, y, QStringLiteral("Clue_A_"), QStringLiteral("Clue_D_")) +
                QStringLiteral("\" autocomplete=\"off\" autocapitalize=\"characters\" autocorrect=\"off\" spellcheck=\"false\""
                               " onfocus=\"SquareFocus(") +
                i + QLatin1Char(',') + j + QStringLiteral(")\" oninput=\"SquareInput(event,this)\"") +
                (n > 0 ? QStringLiteral(" onclick=\"") + call + QLatin1Char('"') : QString()) + QLatin1Char('>');
            first = false;
            // The number link, the letter and the box over them carry the same call, so a click on
            // any of them shows the clue. The link is kept out of the Tab order and hidden from
            // screen readers, because the box already stands for the square.
            if (n > 0) {
                row += QStringLiteral("<td class=\"NumLetterCell\" role=\"gridcell\"><a href=\"javascript:void(0);\" class=\"GridNum\" "
                                      "tabindex=\"-1\" aria-hidden=\"true\" onclick=\"") +
                       call + QStringLiteral("\">") + QString::number(n) + QStringLiteral("</a><span class=\"NumLetterCellText\" id=\"") +
                       square + QStringLiteral("\" onclick=\"") + call + QStringLiteral("\">&nbsp;&nbsp;&nbsp;</span>") + box +
                       QStringLiteral("</td>");
            } else {
                // The letter has the same form of id as in a numbered cell, so it can be found by
                // row and column without knowing the kind of cell.
                row += QStringLiteral("<td class=\"LetterOnlyCell\" role=\"gridcell\"><span id=\"") + square +
                       QStringLiteral("\">&nbsp;</span>") + box + QStringLiteral("</td>");
            }
        }
        lines << row + QStringLiteral("</tr>");
    }
    // The last end tag closes the box that gridBoxStart began, so the Check button comes below
    // that box and not inside it.
    lines << QStringLiteral("</tbody>") << QStringLiteral("</table>") << QStringLiteral("</div>");
    lines << QStringLiteral("<button id=\"CheckButton2\" class=\"FuncButton\"") + kCheckButtonHandlers;
    return lines;
}

WebPage interactivePage(const Globals& g, const WordTable<QString>& clueTexts, const QString& pictureName) {
    const QString title = shownPuzzleTitle(g);
    WebPage page;
    // The html start tag runs over two of these lines: the namespace on the first, then language,
    // direction and the closing bracket on the next. No line may be put between them.
    page.line(QStringLiteral("<?xml version=\"1.0\"?>"))
        .line(QStringLiteral("<!DOCTYPE html PUBLIC \"-//W3C//DTD XHTML 1.1//EN\" \"xhtml11.dtd\">"))
        .line(QStringLiteral("<html xmlns=\"http://www.w3.org/1999/xhtml\""))
        .line({QStringLiteral("xml:lang=\""), webPageLanguage(g), QStringLiteral("\" lang=\""), webPageLanguage(g),
               QStringLiteral("\""), webPageDirection(g).toLower(), QStringLiteral("><head>")})
        .line(QStringLiteral("<meta name=\"author\" content=\"username here\"></meta>"))
        .line(QStringLiteral("<meta name=\"keywords\" content=\"puzzle name here\"></meta>"))
        .line(QStringLiteral("<link rel=\"schema.DC\" href=\"https://purl.org/dc/elements/1.1/\" />"))
        .line(QStringLiteral("<meta http-equiv=\"Content-Type\" content=\"text/html; charset=utf-8\"/>"))
        .line(QStringLiteral("<title>"))
        .line(htmlText(title))
        .line(QStringLiteral("</title>"))
        .line(viewportMeta())
        .line(accessibleStyleRules())
        .line(QStringLiteral("<style type=\"text/css\">"));
    // The name, percent-encoded, holds only letters, digits and - . _ ~ %: nothing that
    // could end the address or the rule.
    const QString background = pictureName.isEmpty()
                                   ? QString()
                                   : QStringLiteral("background-image: url(") + fileNameInAddress(pictureName) + QStringLiteral(");");
    // Only the style sheet is given the background rule. The other fixed parts are added without
    // one, so a slot line in them would simply be dropped.
    addFixed(page, kStyleSheet, background);
    addFixed(page, kUtilities);
    addFixed(page, kClueEntry);
    // These lines are script, not markup, so they have to stay between the fixed parts, where the
    // script element is still open.
    for (const QString& l : interactiveDataArrays(g))
        page.line(l);
    addFixed(page, kChecking);
    addBodyTop(page, g);
    for (const QString& l : interactiveGrid(g))
        page.line(l);
    addClueLists(page, g, clueTexts);
    page.line(QStringLiteral("</html>"));
    return page;
}

// The puzzle kind and the path are settled before g is prepared, so a refused or cancelled export
// returns early. The picture is written before the page, so the page never names a picture that
// could not be saved.
WebPageOutcome ExportHTMLP4(Globals& g, WebExportOptions& web, Workspace& files) {
    if (!writesWebPages(g.worksheet))
        return WebPageOutcome::NotWritten;
    FileDialogRequest request;
    request.start = files.currentdir;
    request.filter = webPageFilter();
    request.prompt = App::kWebPagePrompt();
    request.suggestedName = QStringLiteral("WebPage.html");
    request.title = App::kExportAsWebPage();
    const QString path = fileDialogs().chooseSaveFile(request);
    if (path.isEmpty())
        return WebPageOutcome::NotWritten;
    const QFileInfo chosen(path);
    // Has to come before the clue texts are gathered and the page is built: interactivePage takes
    // g as const and relies on numbering that is already done.
    beginWebPage(g, PrintedSheet::Puzzle);
    const WordTable<QString> clueTexts = webClueTexts(g);

    // Stays empty when there is no Clipart, when the question is declined or when the picture's
    // dialog is cancelled. The page is then still written, without a background.
    QString pictureName;
    if (!g.Clipart.isNull() &&
        MessageSelect(App::kWebPageSaveRequest(),
                      App::kWebBackgroundQuestion(), QString(),
                      App::kApply(), QString(), App::kCancel()) == 1) {
        // The page looks for the picture beside itself, so the dialog starts there.
        FileDialogRequest picture;
        picture.start = chosen.absolutePath();
        picture.filter = FileFilter{fixedText("JPEG pictures"), {QStringLiteral(".jpg"), QStringLiteral(".jpeg")}};
        picture.suggestedName = QStringLiteral("Clipart.jpg");
        const QString picturePath = fileDialogs().chooseSaveFile(picture);
        if (!picturePath.isEmpty()) {
            // Encoded first and written whole: a picture saved straight to the file would
            // leave an older one there cut short when the disk fills, and still say it saved.
            QByteArray jpeg;
            QBuffer buffer(&jpeg);
            buffer.open(QIODevice::WriteOnly);
            // The order of the two tests matters: nothing is written unless the encoding
            // succeeded, so a failed encoding leaves a file already at that path as it was. Either
            // failure ends the export before the page is written.
            if (!g.Clipart.save(&buffer, "JPEG") || !writeFileWhole(picturePath, jpeg)) {
                showPageSavingError();
                return WebPageOutcome::Failed;
            }
            // The folder is dropped, so the page's address is relative, such as Clipart.jpg, and
            // the picture has to lie beside the page to be found.
            pictureName = QFileInfo(picturePath).fileName();
        }
    }
    // Set only after the dialogs, so cancelling the page's dialog leaves the switch as it was.
    // Nothing else in web is touched, and the page does not take its colours from there.
    web.showhtmlclues = true;
    if (!savePageOrAlert(path, withShownGrid(g, [&] { return interactivePage(g, clueTexts, pictureName); })))
        return WebPageOutcome::Failed;
    // Reached only once the page is written, so a failed export does not change the remembered
    // folder.
    files.rememberFolderOf(chosen.absolutePath());
    return WebPageOutcome::Written;
}

} // namespace qv

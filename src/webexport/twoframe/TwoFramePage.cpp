/*
 * Builds a crossword page that is mostly script: its body is a frameset of two empty frames, which
 * the script fills once they have loaded. twoFramePage joins fixed script texts with variables,
 * markup fragments and puzzle data, in an order that lets each fragment find the values it uses.
 * ExportHTMLP2 and ExportHTMLP5 run the same export and differ only in the variant: Options takes
 * title, instructions, author and colours from the puzzle and the choices, while Template writes
 * fixed ones. Text on its way to a frame passes through a script literal and then HTML, so it is
 * escaped for both.
 */
#include "webexport/twoframe/TwoFramePage.h"
#include "text/App.h"

#include "model/PrintSheets.h"
#include "platform/FileDialogs.h"
#include "webexport/PlayableScript.h"
#include "webexport/WebExport.h"
#include "webexport/WebAccess.h"
#include "webexport/WebText.h"
#include "text/App.h"

#include <QFileInfo>

#include <initializer_list>
#include <utility>

namespace qv {

namespace {

const char* const kStart =
#include "webexport/twoframe/Start.inc"
    ;
const char* const kMiddle =
#include "webexport/twoframe/Middle.inc"
    ;
const char* const kCaseTables =
#include "webexport/twoframe/CaseTables.inc"
    ;
const char* const kLate =
#include "webexport/twoframe/Late.inc"
    ;
const char* const kEnd =
#include "webexport/twoframe/End.inc"
    ;

// A fixed text, each of its placeholders (`fills`: the placeholder, then what stands there)
// filled in.
void addFixed(WebPage& page, const char* text, std::initializer_list<std::pair<const char*, QString>> fills = {}) {
    // Taken as a copy because the replacement edits the line in place. A placeholder may stand
    // anywhere in a line and more than once, unlike the interactive page's background slot, which
    // must be a whole line.
    for (QString l : fixedTextLines(text)) {
        // The fills run one after another over the same line, so a value must not contain a later
        // placeholder. @FEEDBACK@ does not match inside @FEEDBACKTEXT@, because the closing @ is
        // part of the name.
        for (const auto& [placeholder, value] : fills)
            l.replace(QLatin1String(placeholder), value);
        page.line(l);
    }
}

// A text the page's script later writes into a frame as markup: escaped for HTML, then
// for the script literal it stands in.
QString markupLiteral(const QString& text) { return QLatin1Char('\'') + jsString(htmlText(text)) + QLatin1Char('\''); }

bool isTemplate(TwoFrameVariant v) { return v == TwoFrameVariant::Template; }

// Title and instructions end up in a frame's markup, so they go through markupLiteral. Its order
// matters: a < becomes &lt; first, and the literal carries that unchanged to the frame. Escaped
// for the script first, it would become \x3C, which the script turns back into a bare <. The fixed
// messages hold no quote, backslash or < and are written as they stand.
void addVariables(WebPage& page, const Globals& g, TwoFrameVariant v) {
    const bool t = isTemplate(v);
    const QString instructions =
        t ? QStringLiteral("Complete the crossword, then click on \"Check\" to check your answer. Click on a number in the "
                           "grid to see the clue or clues for that number.")
          : g.instructions;
    page.line(t ? QStringLiteral("var Correct = 'Correct! Well done.';")
                : QStringLiteral("var Correct = 'Great work, the puzzle is correct. Well done.';"))
        .line(t ? QStringLiteral("var Incorrect = 'Some of your answers are incorrect. Incorrect squares have been blanked out.';")
                : QStringLiteral(
                      "var Incorrect = 'Some of your answers are incorrect. The Incorrect squares have been erased.';"))
        .line(QStringLiteral("var GiveHint = 'A correct letter has been added.';"))
        .line(t ? QStringLiteral("var YourScoreIs = 'Your score is ';") : QStringLiteral("var YourScoreIs = 'Your Crossword score is ';"))
        .line({QStringLiteral("var Instructions = "), markupLiteral(instructions), QStringLiteral(";")})
        .line(QStringLiteral("var BuiltGrid = '';"))
        .line(QStringLiteral("var BuiltClues = '';"))
        .line(QStringLiteral("var BuiltExercise = '';"))
        .line(QStringLiteral("var Penalties = 0;"))
        .line(t ? QStringLiteral("var ExerciseSubtitle = 'Crossword';") : QStringLiteral("var ExerciseSubtitle = '';"))
        .line({QStringLiteral("var ExerciseTitle = "), markupLiteral(t ? QStringLiteral("My Title") : g.Puzzletitle),
               QStringLiteral(";")})
        .line(QStringLiteral("var FirstShow = true;"))
        .line(QStringLiteral("var ReadingURL = '';"))
        .line(QStringLiteral("var PreviousPage = history.length;"))
        .line(QStringLiteral("var CurrBoxElement = null;"))
        .line(QStringLiteral("var NavBar = '';"));
}

// What the frames' documents and the grid's squares are called, for screen readers: the
// language, the frames' titles and each letter square's name by row and column.
void addAccessVariables(WebPage& page, const Globals& g, TwoFrameVariant v) {
    const QString title = isTemplate(v) ? QStringLiteral("My Title") : shownPuzzleTitle(g);
    // The direction and the style rules are already markup, so they are escaped for the script
    // literal only; htmlText would turn them into visible text. FrameHead ends with an open title
    // tag, so whatever uses it must add the title's text and the end tags. SquareBox is a pattern
    // whose bracketed words are filled in per square.
    page.line({QStringLiteral("var PageLang = '"), webPageLanguage(g), QStringLiteral("';")})
        .line({QStringLiteral("var PageDir = '"), jsString(webPageDirection(g).toLower()), QStringLiteral("';")})
        .line({QStringLiteral("var FrameHead = '<head><meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">"),
               jsString(accessibleStyleRules()), QStringLiteral("<title>';")})
        .line({QStringLiteral("var TopTitle = "),
               markupLiteral(App::kWebMessagesFrame(g.PrintLanguage) + QStringLiteral(" - ") + title), QStringLiteral(";")})
        .line({QStringLiteral("var BottomTitle = "), markupLiteral(title), QStringLiteral(";")})
        .line({QStringLiteral("var MessagesName = "), markupLiteral(App::kWebMessagesFrame(g.PrintLanguage)), QStringLiteral(";")})
        // Each letter square holds a text box over the whole square: the focus stops there, a
        // tap brings up a phone's keyboard, and what is typed or composed arrives as text.
        .line(QStringLiteral("var SquareBox = '<input type=\"text\" class=\"SquareBox\" id=\"Sq_[x]_[y]\" data-box=\"[x]_[y]\" "
                             "data-a=\"[A]\" data-d=\"[D]\" tabindex=\"[Tab]\" aria-label=\"[Name]\" aria-describedby=\"[Clues]\" "
                             "autocomplete=\"off\" autocapitalize=\"characters\" autocorrect=\"off\" spellcheck=\"false\" "
                             "onfocus=\"parent.SquareFocus([x],[y])\" oninput=\"parent.SquareInput(event,this)\">';"))
        .line(QStringLiteral("Names = new Array();"))
        .line(QStringLiteral("WordsAt = new Array();"));
    // Both arrays are indexed by row, then column, from 0: the square at x 3, y 2 is Names[1][2].
    // Blank squares get entries too, since leaving them out would shift the columns after them.
    for (int y = 1; y <= g.yzone; ++y) {
        QStringList names;
        QStringList words;
        for (int x = 1; x <= g.xzone; ++x) {
            // letterBoxName and boxWords are asked only about letter squares. A blank one gets an
            // empty name and the numbers of a default BoxWords.
            const bool letter = !g.letter(x, y).isEmpty();
            names << QLatin1Char('\'') + (letter ? jsString(letterBoxName(g, x, y)) : QString()) + QLatin1Char('\'');
            const BoxWords w = letter ? boxWords(g, x, y) : BoxWords{};
            // Across 12 and down 7 give '12_7'. The quotes matter in a grid one column wide: new
            // Array('5_0') holds one entry, while new Array(5) would make five empty places.
            words << QStringLiteral("'%1_%2'").arg(w.across.number).arg(w.down.number);
        }
        page.line(QStringLiteral("Names[") + QString::number(y - 1) + QStringLiteral("] = new Array(") + names.join(u',') +
                  QStringLiteral(");"));
        page.line(QStringLiteral("WordsAt[") + QString::number(y - 1) + QStringLiteral("] = new Array(") + words.join(u',') +
                  QStringLiteral(");"));
    }
}

// Each fragment is markup inside a single-quoted script literal, so its attributes use double
// quotes, and a single quote inside needs a backslash. Words in square brackets, such as [Letter]
// or [ClueNum], stay in the page for the script to replace.
void addFragments(WebPage& page, const Globals& g, const WebExportOptions& web, TwoFrameVariant v) {
    const bool t = isTemplate(v);
    // The choices are used crosswise: the title's cell takes the background colour, while the
    // cells of the grid and the buttons take the title colour. With the default choices that gives
    // #FFFFFF and #AAAAAA. The choices hold bare digits, so the # is added here.
    const QString titleCell = t ? QStringLiteral("#ffffff") : QLatin1Char('#') + web.HTMLBkgndHexColor;
    const QString gridCell = t ? QStringLiteral("#ccccff") : QLatin1Char('#') + web.HTMLTitleHexColor;
    // The title's dark blue stands on the chosen background, which may be as dark.
    const QString titleText = t ? QStringLiteral("000033") : readableColour(QStringLiteral("000033"), web.HTMLBkgndHexColor);
    // These lines run while the page's script loads. They join ExerciseTitle, ExerciseSubtitle and
    // SquareBox and call ReplaceStuff, so all of these must be defined by then. The handlers say
    // "parent." because the fragments live in a frame and the functions in the page around it.
    // gridBoxStart gives finished markup and is escaped for the script alone, while the grid's
    // name is text and is escaped for the attribute first.
    page.line({QStringLiteral("var TitleCode = '<tr><td align=\"center\" valign=\"middle\" bgcolor=\""), titleCell,
               QStringLiteral("\">';")})
        .line({QStringLiteral("TitleCode += '<h1 class=\"PageTitle\"><font size=\"+1\" face=\"Geneva,Arial\" color=\"#"), titleText,
               QStringLiteral("\">' + ExerciseTitle + '</font></h1><br />';")})
        .line({QStringLiteral("TitleCode += '<font size=\"-1\" face=\"Geneva,Arial\" color=\"#"), titleText,
               QStringLiteral("\">' + ExerciseSubtitle + '<br />';")})
        .line(QStringLiteral("TitleCode += '</font></td></tr>';"))
        .line({QStringLiteral("var GridOpener = '<tr><td align=\"center\" valign=\"middle\" bgcolor=\""), gridCell,
               QStringLiteral("\">"), jsString(gridBoxStart(g)),
               QStringLiteral("<table border=\"1\" cellpadding=\"0\" cellspacing=\"0\" role=\"grid\" aria-label=\""),
               jsString(htmlAttribute(App::kWebGrid(g.PrintLanguage))), QStringLiteral("\" onkeydown=\"parent.GridKey(event)\">';")})
        .line(QStringLiteral("var GridRowOpener = '<tr>';"))
        .line(QStringLiteral("var GridRowCloser = '</tr>';"))
        .line(QStringLiteral("var BlankCell = '<td bgcolor=\"#000000\" width=\"30\" height=\"30\" role=\"gridcell\">&nbsp;</td>';"))
        .line(QStringLiteral("var LetterOnlyCell = '<td bgcolor=\"#FFFFFF\" width=\"30\" height=\"30\" align=\"center\" "
                             "valign=\"middle\" role=\"gridcell\"><b><font color=\"#000000\">[Letter]</font></b>' + SquareBox + '</td>';"))
        .line(QStringLiteral("var NumLetterCell = '<td bgcolor=\"#FFFFFF\" width=\"30\" height=\"30\" align=\"center\" "
                             "valign=\"top\" onclick=\"parent.ShowClue([ClueNum],[x],[y])\" role=\"gridcell\"><sup><a "
                             "href=\"javascript:parent.DoNothing()\" tabindex=\"-1\" aria-hidden=\"true\" "
                             "onclick=\"parent.ShowClue([ClueNum],[x],[y])\">[ClueNum]</a>"
                             "</sup>&nbsp;<b><font color=\"#000000\">[Letter]</font></b>' + SquareBox + '</td>';"))
        .line(QStringLiteral("var GridCloser = '</table></div></td></tr>';"))
        .line({QStringLiteral("var Buttons = '<tr><form name=\"Buttons[Num]\" action=\"\"><td align=\"center\" valign=\"top\" "
                              "bgcolor=\""),
               gridCell, QStringLiteral("\">';")})
        .line(QStringLiteral("Buttons += '<font face=\"Geneva,Arial\" color=\"#000000\">';"))
        .line(QStringLiteral("Buttons += '<input type=\"button\" value=\"Check\" onclick=\"parent.CheckAnswers()\"></input>';"))
        .line(QStringLiteral("Buttons += '</font></td></form></tr>';"))
        .line(QStringLiteral("var Buttons1 = ReplaceStuff('[Num]', '1', Buttons);"))
        .line(QStringLiteral("var Buttons2 = ReplaceStuff('[Num]', '2', Buttons);"))
        .line(QStringLiteral("var GetAnswerOpener = '<form name=\"AnswerForm\" action=\"\" onSubmit=\"return false;\">';"))
        // Return in the box enters the answer, as the Enter button beside it does.
        .line(QStringLiteral("var GetAnswer = ' <font size=\"3\"><input type=\"text\" name=\"[BoxName]\" id=\"[BoxName]\" "
                             "size=\"[AnsLength]\" oninput=\"parent.FitTyped(this,[AnsLength])\" onkeydown=\"if ((event.key == "
                             "\\'Enter\\')&&(!event.isComposing)){parent.EnterAnswer(document.AnswerForm.[BoxName].value,[boolAcross],"
                             "[AnsLength],[x],[y]);return false;}\"></input>';"))
        .line(QStringLiteral("GetAnswer += ' <input type=\"button\" value=\"Enter\" ';"))
        .line(QStringLiteral("GetAnswer += 'onClick=\"parent.EnterAnswer(document.AnswerForm.[BoxName].value,[boolAcross],"
                             "[AnsLength],[x],[y])\"></input>';"))
        .line(QStringLiteral("GetAnswer += '</font>';"))
        .line(QStringLiteral("var GetAnswerCloser = '</form>';"));
}

// Both variants use this request, so their dialogs differ in nothing but what is written
// afterwards.
FileDialogRequest pageDialog(const Workspace& files) {
    FileDialogRequest request;
    request.start = files.currentdir;
    request.filter = webPageFilter();
    request.prompt = App::kWebPagePrompt();
    request.suggestedName = QStringLiteral("PlayableWebPage.html");
    request.title = App::kExportAsPlayableWeb();
    return request;
}

// The puzzle kind and the path are settled before g is prepared, so a refused or cancelled export
// returns before that. The choices are const here: unlike the interactive export, this one leaves
// the clue switch alone.
WebPageOutcome exportTwoFramePage(Globals& g, const WebExportOptions& web, Workspace& files, TwoFrameVariant variant) {
    if (!writesWebPages(g.worksheet))
        return WebPageOutcome::NotWritten;
    const QString path = fileDialogs().chooseSaveFile(pageDialog(files));
    if (path.isEmpty())
        return WebPageOutcome::NotWritten;
    // Must come before the two steps that follow, since the clue lists are written from the
    // numbering in g and twoFramePage does not number anything itself.
    beginWebPage(g, PrintedSheet::Puzzle);
    const WordTable<QString> clueTexts = webClueTexts(g);
    // A failed save returns here, before the folder is remembered.
    if (!savePageOrAlert(path, withShownGrid(g, [&] { return twoFramePage(g, web, clueTexts, variant); })))
        return WebPageOutcome::Failed;
    files.rememberFolderOf(QFileInfo(path).absolutePath());
    return WebPageOutcome::Written;
}

} // namespace

// Writes the grid's arrays, the across clues as A, the down clues as D, and last two empty arrays.
// The clue number array is called C here, where the interactive page has CL.
QStringList twoFrameDataBlock(const Globals& g, const WordTable<QString>& clueTexts, TwoFrameVariant variant) {
    QStringList lines = gridDataArrays(g, QStringLiteral("C"));
    const bool t = isTemplate(variant);
    // Adds one clue array to the lines. k is a position in the list, counted from 1, and picks the
    // number from one table and the placed word from the other, so both tables must belong to the
    // same direction.
    auto clues = [&](const QString& name, int count, const WordTable<int>& numbers, const WordTable<int>& words) {
        // Written even when count is 0, so that looking up a number finds an empty array and not
        // an undefined name.
        lines << name + QStringLiteral(" = new Array();");
        for (int k = 1; k <= count; ++k) {
            // The template shows the bare clue text; the other variant has clueWithLength compose
            // it.
            const QString text = t ? clueTexts(words(k)) : clueWithLength(g, clueTexts, words(k));
            // The clue number is the index, so a clue can be looked up by the number in its
            // square. The array may have gaps: across words 1 and 4 fill A[1] and A[4] and leave
            // A[2] undefined.
            lines << name + QLatin1Char('[') + QString::number(numbers(k)) + QStringLiteral("] = ") + markupLiteral(text) +
                         (t ? QString() : QStringLiteral(";"));
        }
    };
    clues(QStringLiteral("A"), g.ac, g.aq, g.acl);
    clues(QStringLiteral("D"), g.dc, g.dq, g.dcl);
    lines << QStringLiteral("CharList = new Array()") << QStringLiteral("EscapeList = new Array()");
    return lines;
}

WebPage twoFramePage(const Globals& g, const WebExportOptions& web, const WordTable<QString>& clueTexts,
                     TwoFrameVariant variant) {
    // The template replaces the puzzle's title, instructions, author and the chosen colours with
    // fixed ones. Grid, clues and language still come from g.
    const bool t = isTemplate(variant);
    const QString title = t ? QStringLiteral("My Title") : shownPuzzleTitle(g);
    WebPage page;
    page.line(t ? QStringLiteral("</TITLE><META NAME= \"Quorvane\">") : QStringLiteral("</TITLE><META NAME= \"Quorvane V6\">"))
        .line({QStringLiteral("<html lang=\""), webPageLanguage(g), QStringLiteral("\""), webPageDirection(g).toLower(), QStringLiteral(">")})
        .line({QStringLiteral("<head><meta name= \"author\" content= \""),
               t ? QStringLiteral("Created by") : QStringLiteral("Created by ") + htmlAttribute(g.author),
               QStringLiteral("\"></meta><meta name= \"keywords\" content= \"Crossword\"></meta><meta charset=\"utf-8\">")})
        .line(QStringLiteral("<title>"))
        .line(htmlText(title))
        .line(QStringLiteral("</title>"))
        .line(viewportMeta())
        .line(QStringLiteral("<script language=\"javascript\" type=\"text/javascript\">"))
        .line(QStringLiteral("//<![CDATA["))
        .line(QStringLiteral("<!--"));
    // The three calls after this one must keep their order. The fragments join ExerciseTitle and
    // SquareBox as soon as they are read, and if those were set further down, the word "undefined"
    // would end up in the markup.
    addFixed(page, kStart);
    addVariables(page, g, variant);
    addAccessVariables(page, g, variant);
    addFragments(page, g, web, variant);
    // The messages are black on the title bar's colour, unless that is too dark for black.
    const QString feedbackCell = t ? QStringLiteral("ccccff") : web.HTMLTitleHexColor;
    // The message colour is worked out from the cell colour, so the two fills must use the same
    // feedbackCell or the text could become hard to read.
    addFixed(page, kMiddle,
             {{"@FEEDBACK@", QLatin1Char('#') + feedbackCell},
              {"@FEEDBACKTEXT@", readableColour(QStringLiteral("000000"), feedbackCell)}});
    addFixed(page, kCaseTables);
    for (const QString& l : twoFrameDataBlock(g, clueTexts, variant))
        page.line(l);
    // The frameset's onload calls this, when both frames are there to be written into. The
    // exercise is built before it is displayed, with the instructions given as the first message
    // in between.
    page.line(QStringLiteral("function StartUp(){"))
        .line(QStringLiteral("BuildExercise();"))
        .line(QStringLiteral("WriteFeedback(Instructions);"))
        .line(QStringLiteral("DisplayExercise();"))
        .line(QStringLiteral("}"));
    addFixed(page, kLate);
    // These two loops come after the data block, which creates CharList and EscapeList as empty
    // arrays.
    for (const QString& l : macCharsLines())
        page.line(l);
    for (const QString& l : winCharsLines())
        page.line(l);
    // The value is meant as markup and is not escaped. The variants differ only in its wording.
    addFixed(page, kEnd,
             {{"@BLANK@", t ? QStringLiteral("<html><body>&copy;Page template by Quorvane. Loading...</body></html>")
                            : QStringLiteral("<html><body>&copy;Loading...</body></html>")}});
    // One HTML comment over three lines of the page, opened on the first and closed on the third,
    // so the lines must stay together. Only the template carries it.
    if (t) {
        page.line(QStringLiteral("<!--For full XHTML 1.0 compatibility, remove the border and framespacing attributes."))
            .line(QStringLiteral("These are required for proper display in current browsers, but render the document "
                                 "incompatible. Then, you'll need to add the appropriate Document Type Declaration; use"))
            .line(QStringLiteral("the W3C XHTML 1 frameset DTD.-->"));
    }
    // The top frame takes 30 percent of the height in the template and 90 pixels otherwise, and
    // the bottom frame gets what is left. The frame titles are attributes in the page itself, so
    // they are escaped for HTML only and not for a script.
    page.line({QStringLiteral("<frameset rows=\""), t ? QStringLiteral("30%,*") : QStringLiteral("90,*"),
               QStringLiteral("\" framespacing=\"0\" border=\"0\" onload=\"StartUp()\">")})
        // The frames start empty in the frameset's own origin: a page opened from disk can
        // write only into such frames, and a frame whose address is a script has another.
        .line({QStringLiteral("<frame src=\"about:blank\" frameborder=\"0\" name=\"TopFrame\" title=\""),
               htmlAttribute(App::kWebMessagesFrame(g.PrintLanguage)), QStringLiteral("\"></frame>")})
        .line({QStringLiteral("<frame src=\"about:blank\" frameborder=\"0\" name=\"BottomFrame\" title=\""),
               htmlAttribute(App::kWebPuzzleFrame(g.PrintLanguage)), QStringLiteral("\"></frame>")})
        .line(QStringLiteral("</frameset>"))
        .line(QStringLiteral("</html>"));
    return page;
}

// Writes the user's own title, instructions, author and colours into the page.
WebPageOutcome ExportHTMLP2(Globals& g, const WebExportOptions& web, Workspace& files) {
    return exportTwoFramePage(g, web, files, TwoFrameVariant::Options);
}

// Takes web only to share the export path; the template's colours are fixed, so the choices do not
// affect its page.
WebPageOutcome ExportHTMLP5(Globals& g, const WebExportOptions& web, Workspace& files) {
    return exportTwoFramePage(g, web, files, TwoFrameVariant::Template);
}

} // namespace qv

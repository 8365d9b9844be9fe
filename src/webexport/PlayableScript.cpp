/*
 * Writes the JavaScript of a crossword page that is solved in the browser, as lines of text.
 * playableScriptFunctions sets the fixed functions around two character tables, and gridDataArrays
 * writes the squares of the grid as arrays. Both tables are built from the one list macCodes gives
 * and are read in step: a character's place in MacChars is the place of its counterpart in
 * WinChars. An entry left out, added or moved in one table alone would therefore put every later
 * pair wrong.
 */
#include "webexport/PlayableScript.h"

#include "documents/MacRoman.h"
#include "webexport/WebText.h"

#include <array>
#include <utility>

namespace qv {

namespace {

// The Mac OS Roman codes the tables hold, in ascending order.
std::vector<int> macCodes() {
    // The order here sets each entry's place in both tables. The list holds 102 codes, and the
    // sizes that macCharsLines and winCharsLines give to tableLines must add up to that number:
    // when a code is added here, a size has to rise in both, or the last entry is dropped.
    std::vector<int> codes;
    // Both ends are included: 0x80 to 0xA1 adds 34 codes.
    auto range = [&](int from, int to) {
        for (int c = from; c <= to; ++c)
            codes.push_back(c);
    };
    range(0x80, 0xA1);
    range(0xA4, 0xA8);
    range(0xAA, 0xAC);
    range(0xAE, 0xAF);
    for (int c : {0xB4, 0xB6, 0xBB, 0xBC})
        codes.push_back(c);
    range(0xBE, 0xC2);
    codes.push_back(0xC4);
    range(0xC7, 0xD6);
    range(0xD8, 0xDD);
    range(0xE0, 0xEF);
    range(0xF1, 0xF8);
    codes.push_back(0xFB);
    codes.push_back(0xFD);
    return codes;
}

// The Windows-1252 code of a character, or -1 when that set has none.
int windowsCode(char16_t u) {
    // In these two stretches Windows-1252 and Unicode give a character the same number, so é,
    // 0xE9, comes back as it is.
    if (u < 0x80 || (u >= 0xA0 && u <= 0xFF))
        return u;
    // The codes from 0x80 to 0x9F stand for characters from elsewhere in Unicode, so they are
    // looked up: the euro sign, 0x20AC, gives 0x80. The five codes of that stretch not listed here
    // have no character.
    static const std::array<std::pair<int, char16_t>, 27> upper = {{
        {0x80, 0x20AC}, {0x82, 0x201A}, {0x83, 0x0192}, {0x84, 0x201E}, {0x85, 0x2026}, {0x86, 0x2020},
        {0x87, 0x2021}, {0x88, 0x02C6}, {0x89, 0x2030}, {0x8A, 0x0160}, {0x8B, 0x2039}, {0x8C, 0x0152},
        {0x8E, 0x017D}, {0x91, 0x2018}, {0x92, 0x2019}, {0x93, 0x201C}, {0x94, 0x201D}, {0x95, 0x2022},
        {0x96, 0x2013}, {0x97, 0x2014}, {0x98, 0x02DC}, {0x99, 0x2122}, {0x9A, 0x0161}, {0x9B, 0x203A},
        {0x9C, 0x0153}, {0x9E, 0x017E}, {0x9F, 0x0178},
    }};
    for (const auto& [code, unicode] : upper) {
        if (unicode == u)
            return code;
    }
    return -1;
}

// The script's unescape reads exactly two hex digits after the percent sign, hence the padding: 10
// gives %0A and 0x80 gives %80.
QString escaped(int code) { return QStringLiteral("%") + QString::number(code, 16).toUpper().rightJustified(2, u'0'); }

// The declaration line and the appending lines of a table, holding `sizes` entries each.
QStringList tableLines(const QString& name, const QStringList& entries, std::initializer_list<int> sizes) {
    QStringList lines;
    qsizetype at = 0;
    for (int size : sizes) {
        // The entries are taken in turn: with sizes 27 and 29, the first line holds entries 0 to
        // 26 and the second 27 to 55. Entries past the sum of the sizes would not be written.
        const QString part = entries.mid(at, size).join(QString());
        at += size;
        // The first line has to set the variable, as the later ones add to its value: MacChars =
        // '...'; and then MacChars = MacChars + '...';
        lines << (lines.isEmpty() ? name + QStringLiteral(" = '") + part + QStringLiteral("';")
                                  : name + QStringLiteral(" = ") + name + QStringLiteral(" + '") + part +
                                        QStringLiteral("';"));
    }
    return lines;
}

} // namespace

QStringList macCharsLines() {
    QStringList entries;
    for (int code : macCodes())
        entries << escaped(code);
    // 27 + 29 + 30 + 16 is 102, the number of codes.
    return tableLines(QStringLiteral("MacChars"), entries, {27, 29, 30, 16});
}

QStringList winCharsLines() {
    // Where the classic browsers' own conversion differed from the character's Windows code.
    static const std::array<std::pair<int, const char*>, 10> differing = {{
        {0xA1, "%BA"}, {0xAB, "%92"}, {0xB6, "%F0"}, {0xCA, "%82"}, {0xD9, "Y"},
        {0xDA, "/"}, {0xDB, "%A4"}, {0xF5, "%B9"}, {0xFB, "%B0"}, {0xFD, "%94"},
    }};
    QStringList entries;
    for (int code : macCodes()) {
        QString entry;
        // An entry found here replaces the computed one. "Y" and "/" have no percent sign, but
        // unescape leaves them as they are, so like the others they end up as one character and
        // hold one place.
        for (const auto& [mac, win] : differing) {
            if (mac == code)
                entry = QLatin1String(win);
        }
        // Each code in macCodes needs a Windows counterpart or a line in `differing`. For a
        // character without either, windowsCode gives -1 and the entry would be "%-1", which
        // unescape leaves as three characters, moving all later ones out of step. As an example
        // that works, 0x80 is Ä in Mac OS Roman, whose Windows code is 0xC4, so the entry is %C4.
        if (entry.isEmpty())
            entry = escaped(windowsCode(macRomanToUnicode(static_cast<unsigned char>(code))));
        entries << entry;
    }
    // These sizes also add up to 102. The lines need not break where those of MacChars do, since
    // the script joins each table before it reads it.
    return tableLines(QStringLiteral("WinChars"), entries, {26, 30, 29, 17});
}

// The page itself must supply what the functions use: the clue arrays AClues and DClues,
// WinLetters and an array Letters, the texts Correct, Incorrect, FeedbackTitle and MessagesName,
// the form crossword and the frame FeedbackFrame. StartUp has to run before CheckAnswer, since it
// sets platform and fills Letters. CheckAnswer compares element i of the form with Letters[i], so
// the boxes must come first in the form and in the order of the letters. BoxStep finds the same
// letter through a box's name, which must be that index, and finds the box itself by an id such as
// B_3_1.
QStringList playableScriptFunctions() {
    // Case is compared through the browser's own case mapping on both sides, so an answer
    // in lower case and every accented letter match in either case. Only the classic Mac OS
    // browsers, which handed typed text over in their own character set, convert it first.
    static const char* const before = R"(function ShowClue(ClueNum) {
var Message = '';
if (AClues[ClueNum] != null) {
Message = 'Across: ' + ClueNum + '. ' + AClues[ClueNum];
}
if (DClues[ClueNum] != null) {
if (Message != '') {
Message = Message + '<BR>';
}
Message = Message + 'Down: ' + ClueNum + '. ' + DClues[ClueNum];
}
WriteFeedback(Message);
}
function StartUp() {
var Version = navigator.appVersion;
platform = 'win';
if (Version.indexOf('Mac') > -1 && Version.indexOf('Mac OS X') < 0) {
platform = 'mac';
}
if (Version.indexOf('4.') > -1 && navigator.appName.indexOf('Explorer') > -1) {
platform = 'win';
}
for (var i = 0; i < WinLetters.length; i++) {
Letters[i] = unescape(WinLetters[i]);
}
}
// Some browsers hand a character stored as two halves (an emoji) over one half at a time: a
// box holding a first half waits for the second, neither cut nor left, as composing the half
// on its own would turn it into a replacement mark.
function AwaitsHalf(Box) {
return /[\uD800-\uDBFF](?![\uDC00-\uDFFF])/.test(Box.value);
}
function FitTyped(Box, Limit) {
if (AwaitsHalf(Box)) {
return;
}
var Typed = Box.value;
if (Typed.normalize) {
Typed = Typed.normalize('NFC');
}
// A character stored as two halves (an emoji) goes whole: its first half alone would show
// as a broken one.
if (Typed.length > Limit) {
Typed = Typed.substring(0, /[\uD800-\uDBFF]/.test(Typed.charAt(Limit - 1)) ? Limit - 1 : Limit);
}
if (Typed != Box.value) {
Box.value = Typed;
}
}
function ConvertCase(InString, Direction) {
if (InString.normalize) {
InString = InString.normalize('NFC');
}
if (Direction == 0) {
return InString.toLowerCase();
}
return InString.toUpperCase();
}
function CheckAnswer() {
var Failed = false;
var Boxes = document.crossword.elements;
for (var i = 0; i < Boxes.length; i++) {
var Typed = Boxes[i].value;
if (platform == 'mac') {
Typed = unescape(MacStringToWin(Typed));
}
// The blank between the words of an answer such as HOT DOG is a box left empty.
if (Letters[i] == ' ' && Typed == '') {
continue;
}
if (ConvertCase(Typed, 1) != ConvertCase(Letters[i], 1)) {
Boxes[i].value = '';
Failed = true;
}
}
if (Failed) {
Feedback = Incorrect;
} else {
Feedback = Correct;
}
WriteFeedback(Feedback);
// The message frame is rewritten whole, which no screen reader reads out: the result is
// also said in this frame's own status line, which stays. The same result again gets a
// trailing blank, so that it changes and is said again.
var Said = document.getElementById('CheckSaid');
if (Said != null) {
Said.textContent = (Said.textContent == Feedback) ? Feedback + '\u00A0' : Feedback;
}
}
function WriteFeedback(Feedback) {
var Page = '';
Page = Page + "<HTML>\n";
Page = Page + "<HEAD><TITLE>" + FeedbackTitle + "</TITLE></HEAD>\n";
Page = Page + "<BODY  BACKGROUND=\"image.gif\" BGCOLOR=\"#FFFFFF\" TEXT=\"#@TEXT@\" STYLE=\"overflow-wrap: anywhere\"><SECTION ARIA-LABEL=\"" + MessagesName + "\">\n";
Page = Page + "<CENTER><TABLE BORDER=\"0\" CELLPADDING=\"5\" CELLSPACING=\"1\" WIDTH=\"85%\">\n";
Page = Page + "<TR><TD BGCOLOR=\"#@BKGND@\" ALIGN=\"CENTER\">\n";
Page = Page + "<FONT FACE=\"Geneva,Arial\" SIZE=\"2\"><center>\n";
Page = Page + Feedback + "\n";
Page = Page + "</CENTER></FONT></TD></TR></TABLE></CENTER></SECTION></BODY></HTML>\n";
parent.FeedbackFrame.postMessage(Page, '*');
}
function DoNothing(){}
// Solving from the keyboard: arrows move between the boxes, a typed letter moves on to the
// next box of the word, Backspace in an empty box goes back, and a clue followed with Enter
// or Space moves to its first box.
var BoxDir = 'A';
function BoxAt(x, y) {
return document.getElementById('B_' + x + '_' + y);
}
function BoxPlace(Box) {
return [parseInt(Box.getAttribute('data-x')), parseInt(Box.getAttribute('data-y'))];
}
function BoxFocus(Box) {
if (BoxDir == 'A' && Box.getAttribute('data-a') == '0') {
BoxDir = 'D';
} else if (BoxDir == 'D' && Box.getAttribute('data-d') == '0') {
BoxDir = 'A';
}
Box.select();
}
// The box after or before this one along the word; the blank between the words of an answer
// such as HOT DOG is passed over, as it is a box left empty.
function BoxStep(Box, Ahead) {
var p = BoxPlace(Box), d = Ahead ? 1 : -1, Next = null;
do {
p = BoxDir == 'A' ? [p[0] + d, p[1]] : [p[0], p[1] + d];
Next = BoxAt(p[0], p[1]);
} while (Next != null && Letters[parseInt(Next.name)] == ' ');
return Next;
}
function BoxTyped(Box) {
if (Box.value == '' || AwaitsHalf(Box)) {
return;
}
var Next = BoxStep(Box, true);
if (Next != null) {
Next.focus();
}
}
// A letter an input method composes is taken once the composing is over: moving on while it
// composes would leave the letter half made.
function BoxInput(e, Box) {
if (e.type == 'input' && e.isComposing) {
return;
}
FitTyped(Box, 1);
BoxTyped(Box);
}
// The end of composing has no attribute of its own to name a handler in: it is heard on the
// document.
document.addEventListener('compositionend', function (e) {
if (e.target != null && e.target.getAttribute && e.target.getAttribute('data-box') != null) {
BoxInput(e, e.target);
}
});
function BoxKey(e) {
var Box = e.target, Moves = {ArrowLeft: ['A', -1, 0], ArrowRight: ['A', 1, 0], ArrowUp: ['D', 0, -1], ArrowDown: ['D', 0, 1]};
var Move = Moves[e.key];
if (Move) {
var p = BoxPlace(Box);
for (var s = 1; s <= 25; s++) {
var Next = BoxAt(p[0] + Move[1] * s, p[1] + Move[2] * s);
if (Next != null) {
BoxDir = Move[0];
Next.focus();
break;
}
}
e.preventDefault();
return;
}
if (e.key == 'Backspace' && Box.value == '') {
var Back = BoxStep(Box, false);
if (Back != null) {
Back.value = '';
Back.focus();
}
e.preventDefault();
}
}
function GoToClue(Dir, ClueNum, First) {
BoxDir = Dir;
ShowClue(ClueNum);
var Box = document.getElementById(First);
if (Box != null) {
Box.focus();
}
}
function ClueKey(e, Link) {
if (e.key == ' ' || e.key == 'Spacebar') {
Link.onclick();
return false;
}
return true;
})";
    // Until these first two statements run, an entry such as %80 takes three places; afterwards
    // each takes one, and indexOf in one table fits charAt in the other. The test against '~'
    // keeps plain ASCII out of the exchange: WinChars holds a plain Y and a plain slash, which
    // WinStringToMac would otherwise turn into other characters. Both functions return escaped
    // text, so CheckAnswer unescapes what it gets.
    static const char* const after = R"(WinChars = unescape(WinChars);
MacChars = unescape(MacChars);
function MacStringToWin(InString) {
var Result = '';
for (var i = 0; i < InString.length; i++) {
var Ch = InString.charAt(i);
var Pos = MacChars.indexOf(Ch);
if (Ch > '~' && Pos > -1) {
Ch = WinChars.charAt(Pos);
}
Result = Result + Ch;
}
return escape(Result);
}
function WinStringToMac(InString) {
var Result = '';
for (var i = 0; i < InString.length; i++) {
var Ch = InString.charAt(i);
var Pos = WinChars.indexOf(Ch);
if (Ch > '~' && Pos > -1) {
Ch = MacChars.charAt(Pos);
}
Result = Result + Ch;
}
return escape(Result);
})";
    // The tables must stand between the two stretches, because the second begins by unescaping
    // them as the script loads. MacStringToWin may be defined after CheckAnswer, which needs it
    // only when called.
    QStringList lines = QString::fromUtf8(before).split(u'\n');
    lines << macCharsLines() << winCharsLines();
    lines << QString::fromUtf8(after).split(u'\n');
    return lines;
}

QStringList gridDataArrays(const Globals& g, const QString& numberArray) {
    QStringList lines;
    // Writes one array of rows. The grid counts its squares from 1 and the script from 0, so row y
    // goes to place y - 1: a first row of C, an empty square and T gives L[0] = new
    // Array('C','','T'); Each item must come back in quotes, since in a grid one square wide new
    // Array(5) would make five empty places, where new Array('5') makes one item.
    auto pass = [&](const QString& name, auto item) {
        lines << name + QStringLiteral(" = new Array();");
        for (int y = 1; y <= g.yzone; ++y) {
            QStringList items;
            for (int x = 1; x <= g.xzone; ++x)
                items << item(x, y);
            lines << name + QLatin1Char('[') + QString::number(y - 1) + QStringLiteral("] = new Array(") + items.join(u',') +
                         QStringLiteral(");");
        }
    };
    pass(QStringLiteral("L"), [&](int x, int y) { return QLatin1Char('\'') + jsString(g.letter(x, y)) + QLatin1Char('\''); });
    pass(numberArray, [&](int x, int y) {
        // A square without a letter gets '0', whatever clnum holds for it.
        return g.letter(x, y).isEmpty() ? QStringLiteral("'0'") : QLatin1Char('\'') + QString::number(g.clnum(x, y)) + QLatin1Char('\'');
    });
    // Empty texts in the same rows and columns as L, so the same pair of indexes fits both.
    pass(QStringLiteral("G"), [](int, int) { return QStringLiteral("''"); });
    return lines;
}

} // namespace qv

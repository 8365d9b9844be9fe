// The written pages opened from disk in headless Chromium, driven through their own script.
// Each file is then a page of its own origin, as it is for anyone who opens the set from a
// folder. All pages of a test go through the process's one browser (BrowserSession). Skipped,
// saying why, when no Chromium or driver is installed; under CI (CI=true), where ./test.sh has
// installed them, a missing browser fails instead.

#include "webexport/PlayableSet.h"
#include "webexport/StaticPage.h"
#include "webexport/WebExportFixture.h"
#include "webexport/interactive/InteractivePage.h"
#include "webexport/WebExport.h"
#include "webexport/twoframe/TwoFramePage.h"
#include "webexport/browser/BrowserFixture.h"
#include "webexport/browser/BrowserSession.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

#include <memory>

using namespace qv;
using namespace qv::test;

namespace {

const char* const kMacAgent =
    "Mozilla/5.0 (Macintosh; Intel Mac OS X 10_15_7) AppleWebKit/537.36 (KHTML, like Gecko) Chrome/120.0 Safari/537.36";

// A page of the test process's one browser, opened when its DOM is asked for: loaded, left
// to run until the expression `done` holds in its top document (when one is given) and for at
// least three seconds, so that anything a hostile text set off has happened, and the top
// document's DOM read.
class BrowserRun {
public:
    explicit BrowserRun(const QString& file, const QString& userAgent = QString(), const QString& done = QString())
        : file_(file), userAgent_(userAgent), done_(done) {}
    // The DOM; empty when the browser failed.
    QString dom() { return BrowserSession::shared().dom(file_, userAgent_, 3000, done_); }

private:
    QString file_;
    QString userAgent_;
    QString done_;
};

// A driven page has played its last step.
const QString kDriverDone = QStringLiteral("document.documentElement.hasAttribute('data-done')");

// Puts `text` into a page file before its first line that starts with `marker`.
void inject(const QString& file, const QString& marker, const QString& text) {
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    QStringList lines = QString::fromUtf8(f.readAll()).split(u'\n');
    f.close();
    qsizetype at = -1;
    for (qsizetype i = 0; i < lines.size() && at < 0; ++i) {
        if (lines[i].startsWith(marker))
            at = i;
    }
    ASSERT_GE(at, 0) << marker.toStdString();
    lines.insert(at, text);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(lines.join(u'\n').toUtf8());
}

// The frameset page keeps every message its frames post, in order, base64 in an
// attribute of its root element. Once every frame has loaded it tells the grid page to start.
const char* const kCollector = R"(<script>
var testLog = [];
window.addEventListener('message', function (e) {
testLog.push(typeof e.data === 'string' ? e.data : JSON.stringify(e.data));
document.documentElement.setAttribute('data-log', btoa(unescape(encodeURIComponent(JSON.stringify(testLog)))));
});
window.addEventListener('load', function () { frames['CodeFrame'].postMessage({testGo: true}, '*'); });
</script>)";

// The set has been played to its end: the feedback page has loaded a second time, as the
// Instructions button loads it.
const QString kSetPlayed =
    QStringLiteral("testLog.filter(function (m) { return m.indexOf('\"from\":\"w-load\"') >= 0; }).length >= 2");

// The feedback page tells what it shows once loaded and after every message; the grid page
// hears that too, and plays its next step only once the last one's message has been shown.
const char* const kFeedbackReporter = R"(<script>
function testReport(kind) {
parent.postMessage(JSON.stringify({from: kind, text: document.body ? document.body.innerText : '',
imgs: document.getElementsByTagName('img').length}), '*');
parent.frames['CodeFrame'].postMessage({testShown: kind}, '*');
}
window.addEventListener('message', function () { testReport('w'); });
window.addEventListener('load', function () { testReport('w-load'); });
</script>)";

// Typed text put into the focused box of document `d` as a key's text goes in. With `halves`
// it goes in as Firefox hands over a character stored as two halves (an emoji typed on a key):
// one half at a time, each half an input of its own, and with its normalize, which turns a half
// standing alone into the replacement mark U+FFFD, in the page that loads this.
const char* const kTestInsert = R"(<script>
function testInsert(d, text, halves) {
if (!halves) { d.execCommand('insertText', false, text); return; }
if (!String.prototype.normalize.marksHalves) {
var composed = String.prototype.normalize;
String.prototype.normalize = function (form) {
return composed.call(String(this).replace(/[\uD800-\uDBFF](?![\uDC00-\uDFFF])|(?<![\uD800-\uDBFF])[\uDC00-\uDFFF]/g, '\uFFFD'), form);
};
String.prototype.normalize.marksHalves = true;
}
for (var i = 0; i < text.length; i++) d.execCommand('insertText', false, text.charAt(i));
}
</script>)";

// The grid page is played: a clue number clicked, a wrong letter checked, every letter
// typed as `typed` (reported as typed, and again once checked), then the Instructions button.
// Each step waits for the feedback page to show the message of the one before: steps set off
// by the clock would, on a machine that paused the browser, run before that message came and
// find the feedback of the step before.
const char* const kGridDriver = R"(<script>
(function () {
var config = @CONFIG@;
function report(step) {
var boxes = document.crossword.elements, values = [];
for (var i = 0; i < boxes.length; i++) values.push(boxes[i].value);
parent.postMessage(JSON.stringify({from: 'c', step: step, values: values, platform: platform,
text: document.body.innerText, imgs: document.getElementsByTagName('img').length}), '*');
}
function put(box, text) {
if (!config.keyboard) { box.value = text; return; }
box.focus(); box.select(); testInsert(document, text, config.halves);
}
function type(wrong) {
var boxes = document.crossword.elements;
for (var i = 0; i < boxes.length; i++) put(boxes[i], config.typed[i]);
if (wrong) put(boxes[config.wrongBox], config.wrongLetter);
}
function press(caption) {
var inputs = document.getElementsByTagName('input');
for (var i = 0; i < inputs.length; i++) if (inputs[i].value == caption) inputs[i].click();
}
var steps = [
function () {
for (var i = 0; i < document.links.length; i++) if (document.links[i].text == String(config.clue)) document.links[i].click();
report('clue');
},
function () { type(true); press('Check'); report('wrong'); },
function () { type(false); report('typed'); press('Check'); report('right'); },
function () { press('Instructions'); }];
window.addEventListener('message', function (e) {
if (!e.data || typeof e.data !== 'object') return;
if (e.data.testGo) report('load');
else if (e.data.testShown !== 'w') return;
var step = steps.shift();
if (step) step();
});
})();
</script>)";

struct Played {
    QList<QJsonObject> messages;
    bool pwned = false;
    bool finished = false;

    QList<QJsonObject> from(const QString& kind) const {
        QList<QJsonObject> out;
        for (const QJsonObject& m : messages) {
            if (m.value(QStringLiteral("from")).toString() == kind)
                out << m;
        }
        return out;
    }
    QJsonObject step(const QString& name) const {
        for (const QJsonObject& m : from(QStringLiteral("c"))) {
            if (m.value(QStringLiteral("step")).toString() == name)
                return m;
        }
        return QJsonObject();
    }
    // What the feedback frame showed next after the grid page's step `name`.
    QString feedbackAfter(const QString& name) const {
        bool seen = false;
        for (const QJsonObject& m : messages) {
            if (m.value(QStringLiteral("from")).toString() == QStringLiteral("c"))
                seen = m.value(QStringLiteral("step")).toString() == name;
            else if (seen && m.value(QStringLiteral("from")).toString() == QStringLiteral("w"))
                return m.value(QStringLiteral("text")).toString();
        }
        return QString();
    }
};

Played readLog(const QString& dom) {
    Played played;
    static const QRegularExpression attribute(QStringLiteral("data-log=\"([A-Za-z0-9+/=]*)\""));
    const auto m = attribute.match(dom);
    if (!m.hasMatch())
        return played;
    played.finished = true;
    const QByteArray json = QByteArray::fromBase64(m.captured(1).toLatin1());
    for (const QJsonValue& v : QJsonDocument::fromJson(json).array()) {
        const QString entry = v.toString();
        if (entry.contains(QStringLiteral("PWNED")) && !entry.startsWith(u'{'))
            played.pwned = true;
        else
            played.messages << QJsonDocument::fromJson(entry.toUtf8()).object();
    }
    return played;
}

class BrowserTest : public BrowserFixture {
protected:
    // Writes the set as `chosen` and readies it to be played with `typed` letters.
    // With `keyboard` the letters go in as typed text would, through the boxes' own limits;
    // with `halves` too, as testInsert puts them in half by half.
    QString writeSet(const QString& chosen, const QStringList& typed, int clue, int wrongBox, bool keyboard = false,
                     bool halves = false) {
        dialogs.choose(path(chosen));
        ExportHTMLPlayable(globals(), web, files);
        const QString base = playableBaseName(chosen);
        QJsonObject config;
        config[QStringLiteral("typed")] = QJsonArray::fromStringList(typed);
        config[QStringLiteral("clue")] = clue;
        config[QStringLiteral("wrongBox")] = wrongBox;
        config[QStringLiteral("wrongLetter")] = QStringLiteral("Q");
        config[QStringLiteral("keyboard")] = keyboard;
        config[QStringLiteral("halves")] = halves;
        inject(path(base + QStringLiteral("main.htm")), QStringLiteral("</HEAD>"), QString::fromUtf8(kCollector));
        inject(path(base + QStringLiteral("w.htm")), QStringLiteral("</HEAD>"), QString::fromUtf8(kFeedbackReporter));
        inject(path(base + QStringLiteral("c.htm")), QStringLiteral("</BODY></HTML>"),
               QString(QString::fromUtf8(kTestInsert) + QString::fromUtf8(kGridDriver))
                   .replace(QStringLiteral("@CONFIG@"), QString::fromUtf8(QJsonDocument(config).toJson(QJsonDocument::Compact))));
        return path(base + QStringLiteral("main.htm"));
    }

    // The letters of the grid in box order.
    QStringList answers() const {
        QStringList out;
        for (int y = 1; y <= g.yzone; ++y) {
            for (int x = 1; x <= g.xzone; ++x) {
                if (!g.letter(x, y).isEmpty())
                    out << g.letter(x, y);
            }
        }
        return out;
    }

    // Checks the set's behaviour as played: the clue shown, the wrong letter emptied with
    // the Incorrect message, the Correct message, the instructions shown again.
    void expectPlayed(const Played& p, const QString& clueText, int boxes, int wrongBox) {
        ASSERT_TRUE(p.finished) << "the browser printed no log";
        EXPECT_FALSE(p.pwned);
        const QJsonObject load = p.step(QStringLiteral("load"));
        EXPECT_EQ(load.value(QStringLiteral("values")).toArray().size(), boxes);
        EXPECT_EQ(load.value(QStringLiteral("platform")).toString(), QStringLiteral("win"));
        EXPECT_TRUE(p.feedbackAfter(QStringLiteral("clue")).contains(clueText)) << p.feedbackAfter(QStringLiteral("clue")).toStdString();
        EXPECT_TRUE(p.feedbackAfter(QStringLiteral("wrong")).contains(QStringLiteral("Some of your answers are incorrect.")));
        const QJsonArray afterWrong = p.step(QStringLiteral("wrong")).value(QStringLiteral("values")).toArray();
        ASSERT_EQ(afterWrong.size(), boxes);
        for (int i = 0; i < boxes; ++i)
            EXPECT_EQ(afterWrong[i].toString().isEmpty(), i == wrongBox) << "box " << i;
        EXPECT_TRUE(p.feedbackAfter(QStringLiteral("right")).contains(QStringLiteral("All words are Correct. Great Work!")))
            << p.feedbackAfter(QStringLiteral("right")).toStdString();
        // Loaded at the start and again by the Instructions button.
        EXPECT_EQ(p.from(QStringLiteral("w-load")).size(), 2);
        for (const QJsonObject& m : p.messages)
            EXPECT_EQ(m.value(QStringLiteral("imgs")).toInt(), 0) << m.value(QStringLiteral("from")).toString().toStdString();
    }
};

TEST_F(BrowserTest, PagesPlayAndShowHostileTextsAsText) {
    // A hostile title, instructions, clue and file name; letters typed in lower case.
    makeHostileWebPuzzle(g);
    QStringList typedLetters = answers();
    for (QString& l : typedLetters)
        l = l.toLower();
    const QString frameset = writeSet(QStringLiteral("a'b\"c<i>&é.htm"), typedLetters, 1, 2);
    dialogs.choose(path(QStringLiteral("static.html")));
    dialogs.choose(path(QStringLiteral("staticSol.html")));
    ExportHTML(globals(), web, files);
    ASSERT_TRUE(alerts.shown.empty());
    // The set's own solution page was not asked for above; write it beside the others.
    ASSERT_TRUE(writePage(path(QStringLiteral("setSol.htm")), playableSolutionPage(g)));

    BrowserRun set(frameset, QString(), kSetPlayed);
    std::vector<std::unique_ptr<BrowserRun>> plain;
    for (const char* name : {"static.html", "staticSol.html", "setSol.htm"})
        plain.push_back(std::make_unique<BrowserRun>(path(QString::fromLatin1(name))));

    const Played p = readLog(set.dom());
    expectPlayed(p, QStringLiteral("Across: 1. ") + hostileText().left(20), 7, 2);
    EXPECT_TRUE(p.step(QStringLiteral("load")).value(QStringLiteral("text")).toString().contains(hostileText().left(40)));
    ASSERT_FALSE(p.from(QStringLiteral("w-load")).isEmpty());
    EXPECT_TRUE(p.from(QStringLiteral("w-load")).front().value(QStringLiteral("text")).toString().contains(hostileText().left(40)));

    for (auto& run : plain) {
        const QString dom = run->dom();
        ASSERT_FALSE(dom.isEmpty());
        EXPECT_FALSE(dom.contains(QStringLiteral("<img"), Qt::CaseInsensitive));
        EXPECT_FALSE(dom.contains(QStringLiteral("<script"), Qt::CaseInsensitive));
        // The title stands in the page as text.
        EXPECT_TRUE(dom.contains(QStringLiteral("&lt;/script&gt;&lt;img src=x onerror=top.postMessage('PWNED','*')&gt;")));
    }
}


// The interactive page is driven through its own functions: each step clicks clue numbers,
// types answers into the entry boxes and presses Enter, or presses Check, or runs the
// countdown's tick; after each the page's state is logged on its root element.
const char* const kInteractiveDriver = R"(<script>
(function () {
var steps = @STEPS@, log = [], backgroundLoaded = false;
window.addEventListener('message', function (e) { log.push(String(e.data)); save(); });
function save() {
document.documentElement.setAttribute('data-log', btoa(unescape(encodeURIComponent(JSON.stringify(log)))));
}
function text(id) { var e = document.getElementById(id); return e ? e.innerText : null; }
function report(name) {
var squares = [], spans = document.getElementsByTagName('span');
for (var i = 0; i < spans.length; i++) if (spans[i].id.indexOf('L_') == 0) squares.push(spans[i].innerText.replace(/\u00a0/g, ''));
log.push(JSON.stringify({from: 'i', step: name, feedback: text('FeedbackContent'), instructions: text('InstructionsDiv'),
timer: text('Timer'), entry: text('ClueEntry'), squares: squares, score: Score, penalties: Penalties, locked: Locked,
title: document.title, body: document.body.innerText, background: backgroundLoaded, imgs: document.getElementsByTagName('img').length}));
save();
}
function enter(answers, keyboard, halves) {
var links = document.getElementsByTagName('a');
for (var i = 0; i < links.length; i++) {
if (links[i].className != 'GridNum') continue;
links[i].click();
var boxes = document.getElementById('ClueEntry').getElementsByTagName('input');
for (var b = 0; b < boxes.length; b++) {
if (!(boxes[b].id in answers)) continue;
if (keyboard) { boxes[b].focus(); boxes[b].select(); testInsert(document, answers[boxes[b].id], halves); }
else boxes[b].value = answers[boxes[b].id];
boxes[b].parentNode.getElementsByTagName('button')[0].click();
}
}
}
function run(k) {
if (k >= steps.length) return;
var s = steps[k];
document.getElementById('FeedbackContent').innerHTML = '';
if (s.answers) enter(s.answers, s.keyboard, s.halves);
if (s.clue) { var l = document.getElementsByTagName('a'); for (var i = 0; i < l.length; i++) if (l[i].innerText == String(s.clue)) l[i].click(); }
if (s.check) document.getElementById('CheckButton2').click();
if (s.seconds !== undefined) { Seconds = s.seconds; for (var t = 0; t < s.ticks; t++) DownTime(); }
report(s.name);
if (k + 1 == steps.length) document.documentElement.setAttribute('data-done', '1');
setTimeout(function () { run(k + 1); }, 50);
}
// The steps start a little after the load, once the page's background picture, if it has
// one, has loaded or failed: on a busy machine the picture can take longer than the pause.
window.addEventListener('load', function () {
var waiting = 2, go = function () { if (--waiting == 0) run(0); };
var rule = getComputedStyle(document.body).backgroundImage;
if (rule.indexOf('url(') == 0) {
var im = new Image(); im.onload = function () { backgroundLoaded = true; go(); }; im.onerror = go; im.src = rule.slice(5, -2);
} else go();
report('load'); setTimeout(go, 1200); });
})();
</script>)";

class InteractiveBrowserTest : public BrowserTest {
protected:
    // The answers of the current grid by entry box id, `wrong` replacing the letter at
    // `wrongAt` of the first across answer.
    QJsonObject answersByBox(const QString& wrong = QString(), int wrongAt = 0) const {
        QJsonObject out;
        for (int k = 1; k <= g.totalwords; ++k) {
            int number = 0;
            for (int e = 1; e <= g.ac; ++e)
                number = g.acl(e) == k ? g.aq(e) : number;
            for (int e = 1; e <= g.dc; ++e)
                number = g.dcl(e) == k ? g.dq(e) : number;
            const QString id = QStringLiteral("G%1_%2_%3_%4")
                                   .arg(g.listd(k) == 2 ? QStringLiteral("A") : QStringLiteral("D"))
                                   .arg(number)
                                   .arg(g.listy(k) - 1)
                                   .arg(g.listx(k) - 1);
            QString answer = g.list(k);
            if (!wrong.isEmpty() && k == g.acl(1))
                answer.replace(wrongAt, 1, wrong);
            out[id] = answer;
        }
        return out;
    }
    // Writes the page and plays `steps` in it; returns each step's report by name.
    QMap<QString, QJsonObject> play(const QJsonArray& steps, bool* pwned = nullptr, const QString& picture = QString()) {
        const QString file = path(QStringLiteral("interactive.html"));
        dialogs.choose(file);
        if (!picture.isEmpty()) {
            alerts.answer(AlertButton::Action);
            dialogs.choose(path(picture));
        }
        EXPECT_EQ(ExportHTMLP4(globals(), web, files), WebPageOutcome::Written);
        inject(file, QStringLiteral("</body>"),
               QString(QString::fromUtf8(kTestInsert) + QString::fromUtf8(kInteractiveDriver))
                   .replace(QStringLiteral("@STEPS@"), QString::fromUtf8(QJsonDocument(steps).toJson(QJsonDocument::Compact))));
        BrowserRun run(file, QString(), kDriverDone);
        const Played p = readLog(run.dom());
        EXPECT_TRUE(p.finished) << "the browser printed no log";
        if (pwned)
            *pwned = p.pwned;
        QMap<QString, QJsonObject> out;
        for (const QJsonObject& m : p.from(QStringLiteral("i")))
            out[m.value(QStringLiteral("step")).toString()] = m;
        return out;
    }
    static QJsonObject step(const char* name, std::initializer_list<std::pair<const char*, QJsonValue>> fields) {
        QJsonObject o;
        o[QStringLiteral("name")] = QString::fromLatin1(name);
        for (const auto& [k, v] : fields)
            o[QString::fromLatin1(k)] = v;
        return o;
    }
};

TEST_F(InteractiveBrowserTest, SolvedByEnteringEveryAnswerScoresFullAndLocks) {
    makePlainWebPuzzle(g);
    g.cluenum();
    const auto r = play(QJsonArray{step("solve", {{"answers", answersByBox()}, {"check", true}}),
                                   step("again", {{"check", true}})});
    ASSERT_TRUE(r.contains(QStringLiteral("again")));
    const QJsonObject solved = r[QStringLiteral("solve")];
    EXPECT_TRUE(solved.value(QStringLiteral("feedback")).toString().startsWith(QStringLiteral("Correct Answer.")));
    EXPECT_TRUE(solved.value(QStringLiteral("feedback")).toString().contains(QStringLiteral("Your Crossword score is 100%.")));
    EXPECT_TRUE(solved.value(QStringLiteral("instructions")).toString().contains(QStringLiteral("100%")));
    EXPECT_TRUE(solved.value(QStringLiteral("locked")).toBool());
    EXPECT_EQ(solved.value(QStringLiteral("squares")).toArray().size(), 7);
    // Locked: a second Check shows nothing.
    EXPECT_EQ(r[QStringLiteral("again")].value(QStringLiteral("feedback")).toString(), QString());
    // The countdown has started and ticks.
    EXPECT_TRUE(r[QStringLiteral("solve")].value(QStringLiteral("timer")).toString().startsWith(QStringLiteral("4:5")) ||
                r[QStringLiteral("solve")].value(QStringLiteral("timer")).toString().startsWith(QStringLiteral("5:00")))
        << r[QStringLiteral("solve")].value(QStringLiteral("timer")).toString().toStdString();
}

// One across word of three letters in a grid of its own size.
void makeCatPuzzle(Globals& g, const QString& clue = QStringLiteral("A pet")) {
    startPuzzle(g, 3, 1);
    setTitles(g, QStringLiteral("Cat"), QStringLiteral("Solve it."));
    g.totalwords = 1;
    place(g, 1, QStringLiteral("CAT"), 2, 1, 1, clue);
    g.cluenum();
}

TEST_F(InteractiveBrowserTest, WrongLettersAreBlankedAndPenalised) {
    // One across word of three letters: the worked values 66, 33 and 33 with Correct.
    makeCatPuzzle(g);
    const auto r = play(QJsonArray{step("wrong", {{"answers", answersByBox(QStringLiteral("x"), 2)}, {"check", true}}),
                                   step("again", {{"check", true}}),
                                   step("right", {{"answers", answersByBox()}, {"check", true}})});
    ASSERT_TRUE(r.contains(QStringLiteral("right")));
    const QJsonObject wrong = r[QStringLiteral("wrong")];
    EXPECT_EQ(wrong.value(QStringLiteral("score")).toInt(), 66);
    EXPECT_EQ(wrong.value(QStringLiteral("penalties")).toInt(), 1);
    EXPECT_EQ(wrong.value(QStringLiteral("squares")).toArray(), (QJsonArray{"C", "A", ""}));
    EXPECT_TRUE(wrong.value(QStringLiteral("feedback")).toString().contains(QStringLiteral("Some of your answers are incorrect.")));
    EXPECT_FALSE(wrong.value(QStringLiteral("locked")).toBool());
    EXPECT_EQ(r[QStringLiteral("again")].value(QStringLiteral("score")).toInt(), 33);
    const QJsonObject right = r[QStringLiteral("right")];
    EXPECT_EQ(right.value(QStringLiteral("score")).toInt(), 33);
    EXPECT_TRUE(right.value(QStringLiteral("feedback")).toString().startsWith(QStringLiteral("Correct Answer.")));
    EXPECT_TRUE(right.value(QStringLiteral("locked")).toBool());
}

// An emoji typed into an answer entry is stored as two halves: it takes one square whole, and
// where the entry is full it goes whole, never leaving a half in a square as a broken mark.
const QString kApple = QStringLiteral("\U0001F34E");

// Handed over half by half (testInsert), the first half waits for the second: it is never
// turned into a replacement mark on its own.
TEST_F(InteractiveBrowserTest, AnEmojiTypedIntoAnEntryStaysWhole) {
    for (bool halves : {false, true}) {
        SCOPED_TRACE(halves ? "half by half" : "whole");
        makeCatPuzzle(g);
        const QString box = answersByBox().keys().first();
        const auto r = play(QJsonArray{step("within", {{"answers", QJsonObject{{box, "C" + kApple}}}, {"keyboard", true}, {"halves", halves}}),
                                       step("past", {{"answers", QJsonObject{{box, "CA" + kApple}}}, {"keyboard", true}, {"halves", halves}})});
        ASSERT_TRUE(r.contains(QStringLiteral("past")));
        EXPECT_EQ(r[QStringLiteral("within")].value(QStringLiteral("squares")).toArray(), (QJsonArray{"C", kApple, ""}));
        EXPECT_EQ(r[QStringLiteral("past")].value(QStringLiteral("squares")).toArray(), (QJsonArray{"C", "A", ""}));
    }
}

TEST_F(InteractiveBrowserTest, CountdownEndsInAFinalCheckAndLocks) {
    makePlainWebPuzzle(g);
    g.cluenum();
    const auto r = play(QJsonArray{step("nine", {{"seconds", 9}, {"ticks", 1}}),
                                   step("end", {{"seconds", 1}, {"ticks", 2}}),
                                   step("after", {{"answers", answersByBox()}, {"check", true}})});
    ASSERT_TRUE(r.contains(QStringLiteral("after")));
    EXPECT_EQ(r[QStringLiteral("nine")].value(QStringLiteral("timer")).toString(), QStringLiteral("0:09"));
    const QJsonObject end = r[QStringLiteral("end")];
    EXPECT_EQ(end.value(QStringLiteral("timer")).toString(), QStringLiteral("MyYour time is up!"));
    EXPECT_TRUE(end.value(QStringLiteral("feedback")).toString().contains(QStringLiteral("Your Crossword score is 0%.")));
    EXPECT_TRUE(end.value(QStringLiteral("locked")).toBool());
    // Letters can still be entered, but Check does nothing any more.
    EXPECT_EQ(r[QStringLiteral("after")].value(QStringLiteral("feedback")).toString(), QString());
    EXPECT_EQ(r[QStringLiteral("after")].value(QStringLiteral("squares")).toArray().first().toString(), QStringLiteral("C"));
}

TEST_F(InteractiveBrowserTest, HostileTextsShowAsText) {
    makeHostileWebPuzzle(g);
    g.savepuzzletitle = hostileText();
    g.cluenum();
    bool pwned = true;
    QJsonObject typed = answersByBox();
    typed[typed.keys().first()] = QStringLiteral("<b");
    const auto r = play(QJsonArray{step("clue", {{"clue", 1}}), step("typed", {{"answers", typed}})}, &pwned);
    ASSERT_TRUE(r.contains(QStringLiteral("typed")));
    EXPECT_FALSE(pwned);
    const QString shown = hostileText().left(40);
    const QJsonObject load = r[QStringLiteral("load")];
    EXPECT_TRUE(load.value(QStringLiteral("title")).toString().contains(shown));
    EXPECT_TRUE(load.value(QStringLiteral("body")).toString().contains(shown));
    EXPECT_TRUE(r[QStringLiteral("clue")].value(QStringLiteral("entry")).toString().contains(shown))
        << r[QStringLiteral("clue")].value(QStringLiteral("entry")).toString().toStdString();
    for (const QJsonObject& o : r)
        EXPECT_EQ(o.value(QStringLiteral("imgs")).toInt(), 0) << o.value(QStringLiteral("step")).toString().toStdString();
    EXPECT_EQ(r[QStringLiteral("typed")].value(QStringLiteral("squares")).toArray().first().toString(), QStringLiteral("<"));
}

TEST_F(InteractiveBrowserTest, PictureSavedBesideThePageIsItsBackground) {
    makePicturePuzzle(g);
    g.cluenum();
    const auto r = play(QJsonArray{step("later", {{"clue", 1}})}, nullptr, QStringLiteral("a b'(c)\".jpg"));
    ASSERT_TRUE(r.contains(QStringLiteral("later")));
    EXPECT_TRUE(r[QStringLiteral("later")].value(QStringLiteral("background")).toBool());
}

// The two-frame page is driven from its frameset document: numbers clicked in the lower
// frame, answers typed into the upper frame's boxes and entered, Check pressed.
const char* const kTwoFrameDriver = R"(<script>
(function () {
var steps = @STEPS@, log = [];
window.addEventListener('message', function (e) { log.push(String(e.data)); save(); });
function save() {
document.documentElement.setAttribute('data-log', btoa(unescape(encodeURIComponent(JSON.stringify(log)))));
}
function doc(name) { return window.frames[name].document; }
function report(name) {
var top = doc('TopFrame'), bottom = doc('BottomFrame'), cells = [], tds = bottom.getElementsByTagName('td');
for (var i = 0; i < tds.length; i++) {
var b = tds[i].getElementsByTagName('b');
if (tds[i].getAttribute('width') == '30') cells.push(b.length ? b[0].innerText.replace(/\u00a0/g, '') : '#');
}
log.push(JSON.stringify({from: 't', step: name, top: top.body ? top.body.innerText : '', bottom: bottom.body ? bottom.body.innerText : '',
cells: cells, title: document.title, penalties: Penalties,
imgs: top.getElementsByTagName('img').length + bottom.getElementsByTagName('img').length}));
save();
}
function clickNumber(n) {
var links = doc('BottomFrame').getElementsByTagName('a');
for (var i = 0; i < links.length; i++) if (links[i].innerText == String(n)) { links[i].click(); return; }
}
function enter(answers, keyboard, halves) {
var links = doc('BottomFrame').getElementsByTagName('a'), numbers = [];
for (var i = 0; i < links.length; i++) numbers.push(links[i].innerText);
for (var n = 0; n < numbers.length; n++) {
clickNumber(numbers[n]);
var form = doc('TopFrame').AnswerForm;
if (!form) continue;
var inputs = form.getElementsByTagName('input');
for (var k = 0; k < inputs.length; k++) {
if (inputs[k].type == 'text' && (inputs[k].name in answers)) {
if (keyboard) { inputs[k].focus(); inputs[k].select(); testInsert(doc('TopFrame'), answers[inputs[k].name], halves); }
else inputs[k].value = answers[inputs[k].name];
inputs[k + 1].click();
}
}
}
}
function run(k) {
if (k >= steps.length) return;
var s = steps[k];
if (s.answers) enter(s.answers, s.keyboard, s.halves);
if (s.clue) clickNumber(s.clue);
if (s.check) { var inputs = doc('BottomFrame').getElementsByTagName('input'); for (var i = 0; i < inputs.length; i++) if (inputs[i].value == 'Check') { inputs[i].click(); break; } }
report(s.name);
if (k + 1 == steps.length) document.documentElement.setAttribute('data-done', '1');
setTimeout(function () { run(k + 1); }, 50);
}
window.addEventListener('load', function () { setTimeout(function () { report('load'); run(0); }, 300); });
})();
</script>)";

class TwoFrameBrowserTest : public BrowserTest {
protected:
    // The answers of the current grid by answer box name, `wrong` replacing the letter at
    // `wrongAt` of the first across answer; `lower` types them in lower case.
    QJsonObject answersByBox(bool lower = false, const QString& wrong = QString(), int wrongAt = 0) const {
        QJsonObject out;
        for (int e = 1; e <= g.ac; ++e) {
            QString a = g.list(g.acl(e));
            if (!wrong.isEmpty() && e == 1)
                a.replace(wrongAt, 1, wrong);
            out[QStringLiteral("BA%1").arg(g.aq(e))] = lower ? a.toLower() : a.toUpper();
        }
        for (int e = 1; e <= g.dc; ++e)
            out[QStringLiteral("BD%1").arg(g.dq(e))] = lower ? g.list(g.dcl(e)).toLower() : g.list(g.dcl(e)).toUpper();
        return out;
    }
    QMap<QString, QJsonObject> play(int htmltype, const QJsonArray& steps, const QString& userAgent = QString(),
                                    bool* pwned = nullptr) {
        const QString file = path(QStringLiteral("twoframe.html"));
        dialogs.choose(file);
        web.printhtmlsol = false;
        startWebExport(globals(), web, files, htmltype);
        inject(file, QStringLiteral("<!--<body>Foobar"),
               QString(QString::fromUtf8(kTestInsert) + QString::fromUtf8(kTwoFrameDriver))
                   .replace(QStringLiteral("@STEPS@"), QString::fromUtf8(QJsonDocument(steps).toJson(QJsonDocument::Compact))));
        BrowserRun run(file, userAgent, kDriverDone);
        const Played p = readLog(run.dom());
        EXPECT_TRUE(p.finished) << "the browser printed no log";
        if (pwned)
            *pwned = p.pwned;
        QMap<QString, QJsonObject> out;
        for (const QJsonObject& m : p.from(QStringLiteral("t")))
            out[m.value(QStringLiteral("step")).toString()] = m;
        return out;
    }
    static QJsonObject step(const char* name, std::initializer_list<std::pair<const char*, QJsonValue>> fields) {
        QJsonObject o;
        o[QStringLiteral("name")] = QString::fromLatin1(name);
        for (const auto& [k, v] : fields)
            o[QString::fromLatin1(k)] = v;
        return o;
    }
};

TEST_F(TwoFrameBrowserTest, BothVariantsAreSolved) {
    for (int htmltype : {kPlayableWebPage, kPlayableWebPageTemplate}) {
        makePlainWebPuzzle(g);
        g.cluenum();
        const auto r = play(htmltype, QJsonArray{step("clue", {{"clue", 2}}), step("solve", {{"answers", answersByBox(true)}, {"check", true}})});
        ASSERT_TRUE(r.contains(QStringLiteral("solve"))) << htmltype;
        const QString correct = htmltype == kPlayableWebPage ? QStringLiteral("Great work, the puzzle is correct. Well done.")
                                                             : QStringLiteral("Correct! Well done.");
        EXPECT_TRUE(r[QStringLiteral("load")].value(QStringLiteral("top")).toString().contains(
            htmltype == kPlayableWebPage ? QStringLiteral("Fill in each answer.") : QStringLiteral("Complete the crossword")));
        EXPECT_TRUE(r[QStringLiteral("clue")].value(QStringLiteral("top")).toString().contains(QStringLiteral("Down: 2. Small insect")))
            << r[QStringLiteral("clue")].value(QStringLiteral("top")).toString().toStdString();
        const QString top = r[QStringLiteral("solve")].value(QStringLiteral("top")).toString();
        EXPECT_TRUE(top.contains(correct)) << top.toStdString();
        EXPECT_TRUE(top.contains(QStringLiteral("100%."))) << top.toStdString();
        EXPECT_EQ(r[QStringLiteral("solve")].value(QStringLiteral("cells")).toArray().size(), 150);
    }
}

TEST_F(TwoFrameBrowserTest, ScoresFallWithEveryFailedCheck) {
    makeCatPuzzle(g, QStringLiteral("Pet"));
    const auto r = play(kPlayableWebPage, QJsonArray{step("first", {{"answers", answersByBox(false, QStringLiteral("X"), 2)}, {"check", true}}),
                                                      step("second", {{"check", true}}), step("third", {{"check", true}}),
                                                      step("fourth", {{"check", true}})});
    ASSERT_TRUE(r.contains(QStringLiteral("fourth")));
    const std::pair<const char*, const char*> expected[] = {
        {"first", "score is 66%."}, {"second", "score is 33%."}, {"third", "score is 0%."}, {"fourth", "score is -34%."}};
    for (const auto& [name, score] : expected) {
        const QString top = r[QString::fromLatin1(name)].value(QStringLiteral("top")).toString();
        EXPECT_TRUE(top.contains(QString::fromLatin1(score))) << name << ": " << top.toStdString();
        EXPECT_TRUE(top.contains(QStringLiteral("Some of your answers are incorrect."))) << name;
    }
    EXPECT_EQ(r[QStringLiteral("first")].value(QStringLiteral("cells")).toArray(), (QJsonArray{"C", "A", ""}));
    EXPECT_EQ(r[QStringLiteral("fourth")].value(QStringLiteral("penalties")).toInt(), 4);
}

struct TwoFrameAccentCase {
    const char* name;
    bool lowerCasePuzzle;
    const char* userAgent;
};

class TwoFrameAccentTest : public TwoFrameBrowserTest, public ::testing::WithParamInterface<TwoFrameAccentCase> {};

TEST_P(TwoFrameAccentTest, AnyCaseOfEveryLetterSolves) {
    const TwoFrameAccentCase& c = GetParam();
    startPuzzle(g, 5, 4);
    setTitles(g, QStringLiteral("Été"), QStringLiteral("Solve"));
    g.totalwords = 2;
    place(g, 1, c.lowerCasePuzzle ? QStringLiteral("été") : QStringLiteral("ÉTÉ"), 2, 2, 1, QStringLiteral("Summer"));
    place(g, 2, c.lowerCasePuzzle ? QStringLiteral("éła") : QStringLiteral("ÉŁA"), 1, 1, 1, QStringLiteral("Made up"));
    g.cluenum();
    // Typed in the other case: the box of a lower-case puzzle gets upper case and back.
    const auto r = play(kPlayableWebPage, QJsonArray{step("solve", {{"answers", answersByBox(!c.lowerCasePuzzle)}, {"check", true}})},
                        QString::fromLatin1(c.userAgent));
    ASSERT_TRUE(r.contains(QStringLiteral("solve")));
    const QString top = r[QStringLiteral("solve")].value(QStringLiteral("top")).toString();
    EXPECT_TRUE(top.contains(QStringLiteral("Great work, the puzzle is correct."))) << top.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Letters, TwoFrameAccentTest,
                         ::testing::Values(TwoFrameAccentCase{"LowerCasePuzzle", true, ""},
                                           TwoFrameAccentCase{"UpperCaseOnAMac", false, kMacAgent}),
                         [](const auto& info) { return std::string(info.param.name); });

// The small crossword with HOT DOG across below it, its blank in a square of its own.
void makeHotDogPuzzle(Globals& g) {
    makePlainWebPuzzle(g);
    g.totalwords = 4;
    place(g, 4, QStringLiteral("HOT DOG"), 2, 1, 6, QStringLiteral("A sausage in a bun"));
    wordListFromPlaced(g);
    g.cluenum();
}

// The ways a solver may type an answer into its entry: HOT DOG without its blank, with it, with
// a hyphen for it, with two blanks, and with blanks before and after.
struct TypedForm {
    const char* what;
    QString (*typed)(QString answer);
};
const TypedForm kTypedForms[] = {
    {"without its blank", [](QString a) { return a.remove(u' '); }},
    {"with its blank", [](QString a) { return a; }},
    {"with a hyphen for its blank", [](QString a) { return a.replace(u' ', u'-'); }},
    {"with two blanks", [](QString a) { return a.replace(u' ', QStringLiteral("  ")); }},
    {"with blanks before and after", [](QString a) { return QStringLiteral(" ") + a + QStringLiteral(" "); }},
};

// Every answer as a solver types it into its entry, in the form `form`.
QJsonObject typedAs(const QJsonObject& answers, const TypedForm& form) {
    QJsonObject out;
    for (auto it = answers.begin(); it != answers.end(); ++it)
        out[it.key()] = form.typed(it.value().toString());
    return out;
}

// HOT DOG typed into its entry in any of those forms, key by key: the blank's square is left
// empty, DOG goes into the squares after it, no letter is cut off, and the puzzle is solved.
TEST_F(InteractiveBrowserTest, AnAnswerOfSeveralWordsSolvesHoweverItsBlankIsTyped) {
    for (const TypedForm& form : kTypedForms) {
        SCOPED_TRACE(form.what);
        makeHotDogPuzzle(g);
        const auto r = play(QJsonArray{step("solve", {{"answers", typedAs(answersByBox(), form)}, {"keyboard", true}, {"check", true}})});
        ASSERT_TRUE(r.contains(QStringLiteral("solve")));
        const QJsonObject solved = r[QStringLiteral("solve")];
        EXPECT_TRUE(solved.value(QStringLiteral("feedback")).toString().startsWith(QStringLiteral("Correct Answer.")))
            << solved.value(QStringLiteral("feedback")).toString().toStdString();
        EXPECT_TRUE(solved.value(QStringLiteral("feedback")).toString().contains(QStringLiteral("100%")));
        EXPECT_TRUE(solved.value(QStringLiteral("locked")).toBool());
    }
}

TEST_F(TwoFrameBrowserTest, AnAnswerOfSeveralWordsSolvesHoweverItsBlankIsTyped) {
    for (const TypedForm& form : kTypedForms) {
        SCOPED_TRACE(form.what);
        makeHotDogPuzzle(g);
        const auto r = play(kPlayableWebPage,
                            QJsonArray{step("solve", {{"answers", typedAs(answersByBox(), form)}, {"keyboard", true}, {"check", true}})});
        ASSERT_TRUE(r.contains(QStringLiteral("solve")));
        const QString top = r[QStringLiteral("solve")].value(QStringLiteral("top")).toString();
        EXPECT_TRUE(top.contains(QStringLiteral("Great work, the puzzle is correct."))) << top.toStdString();
        EXPECT_TRUE(top.contains(QStringLiteral("100%."))) << top.toStdString();
    }
}

TEST_F(TwoFrameBrowserTest, AnEmojiTypedIntoAnEntryStaysWhole) {
    for (bool halves : {false, true}) {
        SCOPED_TRACE(halves ? "half by half" : "whole");
        makeCatPuzzle(g);
        const QString box = answersByBox().keys().first();
        const auto r = play(kPlayableWebPage,
                            QJsonArray{step("within", {{"answers", QJsonObject{{box, "C" + kApple}}}, {"keyboard", true}, {"halves", halves}}),
                                       step("past", {{"answers", QJsonObject{{box, "CA" + kApple}}}, {"keyboard", true}, {"halves", halves}})});
        ASSERT_TRUE(r.contains(QStringLiteral("past")));
        EXPECT_EQ(r[QStringLiteral("within")].value(QStringLiteral("cells")).toArray(), (QJsonArray{"C", kApple, ""}));
        EXPECT_EQ(r[QStringLiteral("past")].value(QStringLiteral("cells")).toArray(), (QJsonArray{"C", "A", ""}));
    }
}

TEST_F(TwoFrameBrowserTest, HostileTextsShowAsText) {
    makeHostileWebPuzzle(g);
    g.savepuzzletitle = hostileText();
    g.author = hostileText();
    g.cluenum();
    bool pwned = true;
    QJsonObject typed;
    typed[QStringLiteral("BA1")] = QStringLiteral("<b");
    const auto r = play(kPlayableWebPage, QJsonArray{step("clue", {{"clue", 1}}), step("typed", {{"answers", typed}})}, QString(), &pwned);
    ASSERT_TRUE(r.contains(QStringLiteral("typed")));
    EXPECT_FALSE(pwned);
    const QString shown = hostileText().left(40);
    EXPECT_TRUE(r[QStringLiteral("load")].value(QStringLiteral("title")).toString().contains(shown));
    EXPECT_TRUE(r[QStringLiteral("load")].value(QStringLiteral("top")).toString().contains(shown));
    EXPECT_TRUE(r[QStringLiteral("load")].value(QStringLiteral("bottom")).toString().contains(shown));
    EXPECT_TRUE(r[QStringLiteral("clue")].value(QStringLiteral("top")).toString().contains(QStringLiteral("Across: 1. ") + shown))
        << r[QStringLiteral("clue")].value(QStringLiteral("top")).toString().toStdString();
    for (const QJsonObject& o : r)
        EXPECT_EQ(o.value(QStringLiteral("imgs")).toInt(), 0) << o.value(QStringLiteral("step")).toString().toStdString();
    EXPECT_EQ(r[QStringLiteral("typed")].value(QStringLiteral("cells")).toArray().first().toString(), QStringLiteral("<"));
}

struct AccentCase {
    const char* name;
    bool lowerCaseAnswers;
    const char* userAgent;
};

class BrowserAccentTest : public BrowserTest, public ::testing::WithParamInterface<AccentCase> {};

TEST_P(BrowserAccentTest, AnyCaseOfEveryLetterSolves) {
    const AccentCase& c = GetParam();
    startPuzzle(g, 5, 4);
    setTitles(g, QStringLiteral("Été"), QStringLiteral("Solve"));
    g.totalwords = 2;
    const QString across = c.lowerCaseAnswers ? QStringLiteral("été") : QStringLiteral("ÉTÉ");
    const QString down = c.lowerCaseAnswers ? QStringLiteral("éła") : QStringLiteral("ÉŁA");
    place(g, 1, across, 2, 1, 1, QStringLiteral("Summer"));
    place(g, 2, down, 1, 1, 1, QStringLiteral("Made up"));
    QStringList typedLetters = answers();
    for (QString& l : typedLetters)
        l = c.lowerCaseAnswers ? l.toUpper() : l.toLower();
    const QString frameset = writeSet(QStringLiteral("accents.htm"), typedLetters, 1, 1);
    BrowserRun run(frameset, QString::fromLatin1(c.userAgent), kSetPlayed);
    const Played p = readLog(run.dom());
    expectPlayed(p, QStringLiteral("Across: 1. Summer (3)<BR>Down: 1. Made up (3)").replace(QStringLiteral("<BR>"), QStringLiteral("\n")),
                 5, 1);
}

INSTANTIATE_TEST_SUITE_P(Letters, BrowserAccentTest,
                         ::testing::Values(AccentCase{"LowerCasePuzzle", true, ""},
                                           AccentCase{"UpperCaseOnAMac", false, kMacAgent}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace

namespace {

// ÉTÉ across and ÉŁA down from the top left corner of a 5 by 4 grid.
void makeAccentPuzzle(Globals& g) {
    startPuzzle(g, 5, 4);
    setTitles(g, QStringLiteral("Été"), QStringLiteral("Solve"));
    g.totalwords = 2;
    place(g, 1, QStringLiteral("ÉTÉ"), 2, 1, 1, QStringLiteral("Summer"));
    place(g, 2, QStringLiteral("ÉŁA"), 1, 1, 1, QStringLiteral("Made up"));
    wordListFromPlaced(g);
}

// Each accented letter as a base letter followed by its accent, as some keyboards type it.
QString decomposed(const QString& s) { return s.normalized(QString::NormalizationForm_D); }
QJsonObject decomposed(const QJsonObject& answers) {
    QJsonObject out;
    for (auto it = answers.begin(); it != answers.end(); ++it)
        out[it.key()] = decomposed(it.value().toString());
    return out;
}

// Reports, once the page has loaded, every picture it asks for that fails to load, and
// whether the page is wider than the window (so part of it is out of view).
const char* const kPageProbe = R"(<script>
window.addEventListener('load', function () {
var urls = [], failed = [], i;
var named = document.querySelectorAll('[background]');
for (i = 0; i < named.length; i++) urls.push(named[i].getAttribute('background'));
for (i = 0; i < document.images.length; i++) urls.push(document.images[i].src);
var pending = urls.length;
function done() {
var report = JSON.stringify({from: 'probe', page: location.pathname.split('/').pop(), pictures: urls.length, failed: failed,
wide: document.documentElement.scrollWidth > window.innerWidth});
document.documentElement.setAttribute('data-probe', btoa(report));
if (parent !== window) parent.postMessage(report, '*');
}
if (pending == 0) done();
urls.forEach(function (u) {
var im = new Image();
im.onload = function () { if (--pending == 0) done(); };
im.onerror = function () { failed.push(u); if (--pending == 0) done(); };
im.src = u;
});
});
</script>)";

QJsonObject probeOf(const QString& dom) {
    static const QRegularExpression attribute(QStringLiteral("data-probe=\"([A-Za-z0-9+/=]*)\""));
    const auto m = attribute.match(dom);
    return m.hasMatch() ? QJsonDocument::fromJson(QByteArray::fromBase64(m.captured(1).toLatin1())).object() : QJsonObject();
}

} // namespace

// Letters typed as a base letter and an accent fit their boxes and count as the accented
// letter, on each of the three playable pages.
TEST_F(BrowserTest, DecomposedAccentsTypedIntoTheSetSolve) {
    makeAccentPuzzle(g);
    QStringList typed = answers();
    for (QString& l : typed)
        l = decomposed(l);
    ASSERT_EQ(typed.first(), QStringLiteral("E\u0301"));
    const QString frameset = writeSet(QStringLiteral("nfd.htm"), typed, 1, 1, true);
    BrowserRun run(frameset, QString(), kSetPlayed);
    const Played p = readLog(run.dom());
    ASSERT_TRUE(p.finished) << "the browser printed no log";
    QStringList shown;
    for (const QJsonValue& v : p.step(QStringLiteral("right")).value(QStringLiteral("values")).toArray())
        shown << v.toString();
    EXPECT_EQ(shown, answers());
    EXPECT_TRUE(p.feedbackAfter(QStringLiteral("right")).contains(QStringLiteral("All words are Correct. Great Work!")))
        << p.feedbackAfter(QStringLiteral("right")).toStdString();
}

// An emoji typed into a letter box of the set, which takes one unit of text, goes whole: its
// first half alone would stay in the box as a broken mark. Handed over half by half, the first
// half waits in its box for the second, neither turned into a mark nor moving on to the next box.
TEST_F(BrowserTest, AnEmojiTypedIntoALetterBoxGoesWhole) {
    for (bool halves : {false, true}) {
        SCOPED_TRACE(halves ? "half by half" : "whole");
        makeAccentPuzzle(g);
        QStringList typed = answers();
        typed.first() = QStringLiteral("\U0001F34E");
        const QString frameset = writeSet(halves ? QStringLiteral("halves.htm") : QStringLiteral("emoji.htm"), typed, 1, 1, true, halves);
        BrowserRun run(frameset, QString(), kSetPlayed);
        const Played p = readLog(run.dom());
        ASSERT_TRUE(p.finished) << "the browser printed no log";
        const QJsonArray shown = p.step(QStringLiteral("typed")).value(QStringLiteral("values")).toArray();
        ASSERT_EQ(shown.size(), answers().size());
        EXPECT_EQ(shown.first().toString(), QString());
        EXPECT_EQ(shown.at(1).toString(), answers().at(1));
    }
}

TEST_F(InteractiveBrowserTest, DecomposedAccentsTypedOnTheKeyboardSolve) {
    makeAccentPuzzle(g);
    g.cluenum();
    const auto r = play(QJsonArray{step("solve", {{"answers", decomposed(answersByBox())}, {"keyboard", true}, {"check", true}})});
    ASSERT_TRUE(r.contains(QStringLiteral("solve")));
    const QJsonObject solved = r[QStringLiteral("solve")];
    EXPECT_TRUE(solved.value(QStringLiteral("feedback")).toString().startsWith(QStringLiteral("Correct Answer.")))
        << solved.value(QStringLiteral("feedback")).toString().toStdString();
    EXPECT_TRUE(solved.value(QStringLiteral("feedback")).toString().contains(QStringLiteral("Your Crossword score is 100%.")));
    EXPECT_EQ(solved.value(QStringLiteral("squares")).toArray().first().toString(), QStringLiteral("É"));
}

TEST_F(TwoFrameBrowserTest, DecomposedAccentsTypedOnTheKeyboardSolve) {
    makeAccentPuzzle(g);
    g.cluenum();
    const auto r = play(kPlayableWebPage,
                        QJsonArray{step("solve", {{"answers", decomposed(answersByBox())}, {"keyboard", true}, {"check", true}})});
    ASSERT_TRUE(r.contains(QStringLiteral("solve")));
    const QString top = r[QStringLiteral("solve")].value(QStringLiteral("top")).toString();
    EXPECT_TRUE(top.contains(QStringLiteral("Great work, the puzzle is correct."))) << top.toStdString();
    EXPECT_TRUE(top.contains(QStringLiteral("100%."))) << top.toStdString();
}

// The set as written is complete: every picture its pages ask for loads. A clue of a thousand
// letters without a blank wraps on every page kind instead of pushing the page, and the grid
// with it, out of view.
TEST_F(BrowserTest, EveryPictureTheSetNamesLoadsAndALongClueWraps) {
    makePlainWebPuzzle(g);
    g.clist(1) = QString(1000, u'W');
    const QString frameset = writeSet(QStringLiteral("long.htm"), answers(), 1, 0);
    for (const char* page : {"longc.htm", "longw.htm"})
        inject(path(QString::fromLatin1(page)), QStringLiteral("</HEAD>"), QString::fromUtf8(kPageProbe));
    dialogs.choose(path(QStringLiteral("static.html")));
    dialogs.choose(path(QStringLiteral("staticSol.html")));
    ExportHTML(globals(), web, files);
    inject(path(QStringLiteral("static.html")), QStringLiteral("</HEAD>"), QString::fromUtf8(kPageProbe));
    ASSERT_TRUE(alerts.shown.empty());
    dialogs.choose(path(QStringLiteral("interactive.html")));
    ASSERT_EQ(ExportHTMLP4(globals(), web, files), WebPageOutcome::Written);
    inject(path(QStringLiteral("interactive.html")), QStringLiteral("</body>"), QString::fromUtf8(kPageProbe));

    // The set is read once played and once the feedback page, loaded anew, has said what its
    // pictures did; the single pages once they have.
    const QString probed = QStringLiteral("document.documentElement.hasAttribute('data-probe')");
    BrowserRun set(frameset, QString(),
                   kSetPlayed + QStringLiteral(" && testLog.filter(function (m) { return m.indexOf('\"page\":\"longw.htm\"') >= 0; }).length >= 2"
                                               " && testLog.some(function (m) { return m.indexOf('\"page\":\"longc.htm\"') >= 0; })"));
    BrowserRun staticPage(path(QStringLiteral("static.html")), QString(), probed);
    BrowserRun interactive(path(QStringLiteral("interactive.html")), QString(), probed);

    const Played p = readLog(set.dom());
    ASSERT_TRUE(p.finished) << "the browser printed no log";
    // The feedback page reports again when the Instructions button loads it anew.
    const QList<QJsonObject> probes = p.from(QStringLiteral("probe"));
    QStringList pages;
    for (const QJsonObject& probe : probes)
        pages << probe.value(QStringLiteral("page")).toString();
    pages.removeDuplicates();
    pages.sort();
    EXPECT_EQ(pages, QStringList({"longc.htm", "longw.htm"}));
    for (const QJsonObject& probe : probes) {
        const std::string page = probe.value(QStringLiteral("page")).toString().toStdString();
        EXPECT_GT(probe.value(QStringLiteral("pictures")).toInt(), 0) << page;
        EXPECT_TRUE(probe.value(QStringLiteral("failed")).toArray().isEmpty()) << page;
        EXPECT_FALSE(probe.value(QStringLiteral("wide")).toBool()) << page;
    }
    EXPECT_TRUE(QFile::exists(path(QStringLiteral("image.gif"))));
    for (BrowserRun* run : {&staticPage, &interactive}) {
        const QJsonObject probe = probeOf(run->dom());
        ASSERT_FALSE(probe.isEmpty());
        EXPECT_FALSE(probe.value(QStringLiteral("wide")).toBool()) << probe.value(QStringLiteral("page")).toString().toStdString();
        EXPECT_TRUE(probe.value(QStringLiteral("failed")).toArray().isEmpty());
    }
}

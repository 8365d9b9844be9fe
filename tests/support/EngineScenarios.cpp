/*
 * Drives the placement engine through seeded scenarios and boils what happens down to counts and
 * hashes. A Runner resets the shared globals, seeds two separate random streams and picks one
 * scenario routine by kind. The routines are built from small steps that change the globals and
 * then call record(), which writes the state out as text and folds it into running hashes. The
 * globals and the random source belong to the whole process, so two Runners must not be alive at
 * once. The order of steps and of random draws is part of the result: an added or moved draw
 * changes what follows it.
 */
#include "support/EngineScenarios.h"

#include "model/Globals.h"
#include "platform/Random.h"
#include "support/RecordingObserver.h"
#include "support/RecordingWordListHost.h"
#include "support/ScriptedAlerts.h"
#include "wordlists/WordEntry.h"

#include <algorithm>
#include <memory>
#include <random>

namespace qv::test {

namespace {

// The kind of a scenario is its index modulo kKinds, so index 10 is kind 2 and is named chain-010.
// Changing kKinds gives most indexes another kind and so another outcome.
constexpr int kKinds = 8;
constexpr int kPerKind = 40;

// Indexed by kind, in the same order as the cases of run(); a kind moved in one has to move in the
// other.
const char* const kKindNames[kKinds] = {"type", "orders", "chain", "shape", "lower", "shrunk", "manual", "full"};

// FNV-1a over the UTF-16 units of a text, continuing from `h`.
std::uint64_t fold(std::uint64_t h, const QString& text) {
    // Each unit goes in as two bytes, low byte first, so that letters beyond Latin-1 count in
    // full: Σ (U+03A3) folds A3 and then 03.
    for (QChar c : text) {
        const char16_t u = c.unicode();
        h = (h ^ (u & 0xFFu)) * 1099511628211ull;
        h = (h ^ (u >> 8)) * 1099511628211ull;
    }
    // A closing line-feed byte marks the end of the text. Without it "ab" followed by "c" would
    // hash like "a" followed by "bc", and an empty text would leave no trace.
    return (h ^ 0x0Au) * 1099511628211ull;
}

// The scenario's own choices (words, sizes, actions) come from this generator; the engine
// draws from the program's random source, seeded separately.
class Choices {
public:
    // The C++ standard fixes the output of mt19937, and between() reduces it by a plain remainder
    // instead of a library distribution, so a seed gives the same numbers with any standard
    // library.
    explicit Choices(unsigned seed) : engine_(seed) {}
    // A whole number from lo to hi.
    int between(int lo, int hi) { return lo + static_cast<int>(engine_() % static_cast<unsigned>(hi - lo + 1)); }
    // True for draws 1 to percent: chance(35) holds for 1 to 35 out of 100.
    bool chance(int percent) { return between(1, 100) <= percent; }

    // Builds a word of lo to hi letters, each drawn from the alphabet, which must not be empty. A
    // letter that stands there several times comes up that much more often.
    QString word(const QString& alphabet, int lo, int hi) {
        int n = between(lo, hi);
        // The first length is drawn even when this replaces it. With hi at 9 the long form has 10
        // to 25 letters; hi must stay below 25, or the range handed to between() would be empty.
        if (chance(2))
            n = between(hi + 1, 25); // now and then longer than a small grid
        QString w;
        for (int i = 0; i < n; ++i)
            w += alphabet.at(between(0, static_cast<int>(alphabet.size()) - 1));
        return w;
    }

private:
    std::mt19937 engine_;
};

// Letters drawn about as often as in English text, so that words cross.
const QString kLetters = QStringLiteral("EEEEEEEAAAAARRRRIIIIOOOOTTTTNNNSSSSLLLCCUUDDPPMMHHGBBFYWKVXZJQ");
// Mixed-case letters whose upper, lower and folded forms differ in length or form.
const QString kMixed = QStringLiteral("EAaeRrIOTNSsLΣσςΟοΦφÉéİiıßSTE");

class Runner {
public:
    // The multiplication wraps in unsigned arithmetic and spreads neighbouring indexes far apart:
    // index 0 gives seed 17 and index 1 gives 2654435778. The engine's own source is seeded with
    // index + 1000, so the two streams do not run in step.
    Runner(int index, bool keepSteps) : choose_(static_cast<unsigned>(index) * 2654435761u + 17u), keep_(keepSteps) {
        resetGlobals();
        g().applyStartValues();
        observer_ = std::make_unique<RecordingObserver>();
        setRandomSource(std::make_unique<SystemRandom>(static_cast<unsigned long long>(index) + 1000));
        // The index is padded with zeros to three digits: index 9 becomes orders-009.
        result_.name = QStringLiteral("%1-%2").arg(QLatin1String(kKindNames[index % kKinds])).arg(index, 3, 10, QChar(u'0'));
    }
    // Undoes the constructor in reverse: the observer goes while the state it was made under still
    // stands, then the seeded source is taken out, and the reset comes last so that the next user
    // of the globals does not inherit this scenario.
    ~Runner() {
        observer_.reset();
        setRandomSource(nullptr);
        resetGlobals();
    }

    // Meant to be called once per Runner, since the hashes, the step count and the kept texts go
    // on accumulating. Kind 7 is reached through the default case.
    EngineScenario run(int kind) {
        switch (kind) {
        case 0: typing(); break;
        case 1: orders(); break;
        case 2: chain(); break;
        case 3: shape(); break;
        case 4: lower(); break;
        case 5: shrunk(); break;
        case 6: manual(); break;
        default: full(); break;
        }
        Globals& s = g();
        // These figures are read after the last step. The beeps and alerts are totals over the
        // whole scenario, unlike the alert texts in record(), which cover one step at a time.
        result_.counts = QStringLiteral("T=%1 U=%2 W=%3 rec=%4,%5,%6 chk=%7 sec=%8 pdir=%9 beeps=%10 alerts=%11 steps=%12")
                             .arg(s.totalwords)
                             .arg(s.ucnt)
                             .arg(s.wcnt)
                             .arg(s.relnum)
                             .arg(s.renlet)
                             .arg(s.reolet)
                             .arg(s.check)
                             .arg(s.section)
                             .arg(s.pdir)
                             .arg(alerts_.beeps)
                             .arg(alerts_.shown.size() + alerts_.plain.size())
                             .arg(stepCount_);
        return result_;
    }

private:
    static Globals& g() { return globals(); }

    // --- Set-up -----------------------------------------------------------------------

    void grid(int columns, int rows) {
        // Changes the zone alone. Letters already in the cells are not touched, which shrunk()
        // relies on.
        g().xzone = columns;
        g().yzone = rows;
    }
    void randomGrid() {
        grid(choose_.between(5, 25), choose_.between(5, 20));
        g().startpos = choose_.between(0, 2);
    }
    // The pool must not be empty, because between(0, -1) has no number to give; callers test for
    // that first or pass a fixed list.
    QString pick(const QStringList& pool) { return pool.at(choose_.between(0, static_cast<int>(pool.size()) - 1)); }

    // A list of `n` words, a few of them repeated.
    QStringList list(int n, const QString& alphabet, int lo, int hi) {
        QStringList out;
        // The emptiness test comes first, so the first word is always a new one and no chance is
        // drawn for it. After that about 8 in 100 entries copy an earlier one, which may itself be
        // a copy.
        for (int i = 0; i < n; ++i)
            out << (!out.isEmpty() && choose_.chance(8) ? pick(out) : choose_.word(alphabet, lo, hi));
        return out;
    }
    // Replaces the word list in the globals but places nothing; the routines follow it with a
    // rebuild. Slots past the new wcnt keep their old text, so wcnt alone says where the list
    // ends.
    void load(const QStringList& ws) {
        Globals& s = g();
        s.wcnt = 0;
        for (const QString& w : ws) {
            if (s.wcnt >= 199)
                break;
            // The count goes up before the slot is written because the engine's lists start at 1:
            // the first word lands in slot 1 with "clue 1".
            ++s.wcnt;
            s.words(s.wcnt) = w;
            s.clues(s.wcnt) = QStringLiteral("clue %1").arg(s.wcnt);
        }
    }
    // A shape of a few rectangles; the cells outside it are blocked.
    void applyShape() {
        // Needs the zone to be set already, since both the marking and the rectangles are measured
        // by it. First each zone cell is marked 1, then the rectangles turn their cells to 2; they
        // may overlap or lie apart.
        Globals& s = g();
        for (int x = 1; x <= s.xzone; ++x)
            for (int y = 1; y <= s.yzone; ++y)
                s.grid(x, y) = 1;
        const int blocks = choose_.between(2, 5);
        for (int b = 0; b < blocks; ++b) {
            const int x0 = choose_.between(1, s.xzone), y0 = choose_.between(1, s.yzone);
            // A rectangle spans at least 5 columns where there is room: in a zone 20 wide, x0 = 3
            // allows x1 from 7 to 20. Near the edge it is cut short, so x0 = 18 gives x1 = 20 and
            // 3 columns. Rows work the same way.
            const int x1 = choose_.between(std::min(x0 + 4, s.xzone), s.xzone);
            const int y1 = choose_.between(std::min(y0 + 4, s.yzone), s.yzone);
            for (int x = x0; x <= x1; ++x)
                for (int y = y0; y <= y1; ++y)
                    s.grid(x, y) = 2;
        }
        s.applyshape = 1;
    }
    void removeShape() {
        Globals& s = g();
        // Clears the full 26 by 21 array, row 0 and column 0 included, so no mark survives
        // whatever the zone is now.
        for (int x = 0; x <= 25; ++x)
            for (int y = 0; y <= 20; ++y)
                s.grid(x, y) = 0;
        s.applyshape = 0;
    }

    // --- Steps, each recorded -------------------------------------------------------------

    void type(const QString& text) {
        // One answer is queued for an alert that may or may not come. It is drawn either way, so
        // the later choices do not depend on whether the engine asked, and the script is emptied
        // again afterwards so that an unused answer cannot reach a later step.
        alerts_.script.clear();
        alerts_.answer(choose_.chance(60) ? AlertButton::Action : AlertButton::Cancel);
        // The copy plays the part of the entry field, so the step below is named with the text as
        // it was given.
        QString field = text;
        WordEntry::enterWord(globals(), host_, field);
        alerts_.script.clear();
        record(QStringLiteral("type ") + text);
    }
    // What the entry field is given: mostly new words, sometimes a repeat, a one-letter
    // word, a word with a blank, lower case or a word longer than the grid.
    QString typedText(const QString& alphabet, QStringList& typed) {
        // One draw picks the band: up to 10 a repeat, 11 to 13 a single letter, 14 and 15 two
        // words with a blank, 16 to 22 lower case, the rest an ordinary word. With nothing typed
        // yet a draw of 5 fails the first test and falls through to the single letter.
        const int r = choose_.between(1, 100);
        QString w;
        if (r <= 10 && !typed.isEmpty())
            w = pick(typed);
        else if (r <= 13)
            w = alphabet.at(choose_.between(0, static_cast<int>(alphabet.size()) - 1));
        else if (r <= 15)
            w = choose_.word(alphabet, 2, 4) + QStringLiteral(" ") + choose_.word(alphabet, 2, 4);
        else if (r <= 22)
            w = choose_.word(alphabet, 3, 8).toLower();
        else
            w = choose_.word(alphabet, 2, 9);
        // Repeats are added too, so a word typed twice is twice as likely to be picked again.
        typed << w;
        return w;
    }
    void typeSome(int n, const QString& alphabet) {
        // The list starts empty on each call, so deliberate repeats come from the same burst of
        // typing and not from loaded words or an earlier burst.
        QStringList typed;
        for (int i = 0; i < n; ++i)
            type(typedText(alphabet, typed));
    }
    void rebuild2() {
        g().resetwordsWithinShape();
        record(QStringLiteral("resetwordsWithinShape"));
    }
    void rebuild() {
        g().resetwords();
        record(QStringLiteral("resetwords"));
    }
    void order(int which) {
        Globals& s = g();
        // The numbers 0 to 5 are this file's own, and 5 is reached through the default case; the
        // loop in allOrders() has to cover the same range.
        switch (which) {
        case 0: s.wordrandom(); break;
        case 1: s.wordalpha(1, s.PrintLanguage); break;
        case 2: s.wordalpha(2, s.PrintLanguage); break;
        case 3: s.wordlength(1); break;
        case 4: s.wordlength(2); break;
        default: s.wordlengthsortbigsmall(0); break;
        }
        record(QStringLiteral("order %1").arg(which));
    }
    void allOrders() {
        // Each order starts from the layout the one before it left, so a difference in an early
        // order carries into the later ones.
        for (int which = 0; which <= 5; ++which)
            order(which);
    }
    // Remove Last Word as the command runs it.
    void remove() {
        Globals& s = g();
        // There is no test for an empty grid: with no words placed, moveold() is called with 0.
        // The count is read again for pick because moveold() may have changed it.
        s.moveold(s.totalwords);
        s.pick = s.totalwords;
        s.regen = 1;
        record(QStringLiteral("remove"));
    }
    // Relocate Last Word as the command runs it; with one word or none it stops.
    void relocate() {
        Globals& s = g();
        if (s.totalwords > 1) {
            // The word is copied out before removeold(), while its slot still holds it.
            s.currword = s.list(s.totalwords);
            s.removeold(s.totalwords);
            s.relosearch2();
        }
        // Recorded even when there was nothing to move, so the number of steps does not depend on
        // how many words the engine managed to place.
        record(QStringLiteral("relocate"));
    }
    void removeOrRelocate(int n) {
        for (int i = 0; i < n; ++i) {
            if (choose_.chance(35))
                remove();
            else
                relocate();
        }
    }
    // A word placed by hand at a cell, as a grid click does it: then the unused words are
    // retried.
    void placeByHand(const QString& word) {
        Globals& s = g();
        // Upper case is used whatever lettercase says. The word, clue, direction and mode are all
        // set before Tryword(), which is given just the cell. That cell is drawn at random, so the
        // word may meet other letters or lack room.
        s.currword = word.toUpper();
        s.currentclue = QStringLiteral("by hand");
        s.pdir = choose_.between(1, 2);
        s.manualmode = 1;
        s.Tryword(choose_.between(1, s.xzone), choose_.between(1, s.yzone));
        s.tryunusedwords();
        s.pick = s.totalwords;
        record(QStringLiteral("hand ") + word);
    }
    // A letter left in a cell as a file may leave it: a lone letter, two characters, a
    // lower-case letter.
    void strayCell() {
        Globals& s = g();
        static const QStringList kinds{QStringLiteral("E"), QStringLiteral("ab"), QStringLiteral("s"),
                                       QStringLiteral("Σ"), QStringLiteral("T")};
        // Writes the cell and nothing else: the word lists and counts do not know about it, and a
        // letter of a placed word may be overwritten.
        s.letter(choose_.between(1, s.xzone), choose_.between(1, s.yzone)) = pick(kinds);
        record(QStringLiteral("stray"));
    }

    // --- Kinds ----------------------------------------------------------------------------

    void typing() {
        randomGrid();
        g().lettercase = choose_.chance(80) ? 1 : 0;
        typeSome(choose_.between(10, 60), kLetters);
        if (choose_.chance(50))
            removeOrRelocate(choose_.between(1, 6));
        // May be no words at all, in which case the scenario ends with the step before.
        typeSome(choose_.between(0, 10), kLetters);
    }
    void orders() {
        randomGrid();
        load(list(choose_.between(10, 120), kLetters, 2, 10));
        rebuild2();
        allOrders();
        rebuild();
        if (choose_.chance(50))
            relocate();
        order(choose_.between(0, 5));
    }
    // Alternates taking words away with adding some, then does the same again after a rebuild, so
    // that the chains start both from a worked-over layout and from a fresh one.
    void chain() {
        randomGrid();
        load(list(choose_.between(10, 80), kLetters, 2, 9));
        rebuild2();
        removeOrRelocate(choose_.between(5, 25));
        typeSome(choose_.between(1, 8), kLetters);
        removeOrRelocate(choose_.between(2, 12));
        rebuild();
        removeOrRelocate(choose_.between(2, 12));
    }
    void shape() {
        randomGrid();
        // Has to follow randomGrid(), whose zone it fills, and come before the rebuild, which is
        // to lay the words out inside the shape.
        applyShape();
        load(list(choose_.between(5, 60), kLetters, 2, 8));
        rebuild2();
        rebuild();
        typeSome(choose_.between(1, 10), kLetters);
        removeOrRelocate(choose_.between(1, 8));
        order(choose_.between(0, 5));
        if (choose_.chance(40)) {
            removeShape();
            rebuild2();
        }
    }
    void lower() {
        randomGrid();
        g().lettercase = choose_.chance(75) ? 0 : 1;
        const QString alphabet = choose_.chance(50) ? kMixed : kLetters;
        QStringList ws = list(choose_.between(10, 70), alphabet, 2, 8);
        // About 7 in 10 words are raised to upper case, which leaves a list of mixed cases. With
        // the mixed alphabet this can lengthen a word, as ß becomes SS; with the other alphabet it
        // changes nothing, but the draws are made all the same.
        for (QString& w : ws)
            if (choose_.chance(70))
                w = w.toUpper();
        load(ws);
        rebuild2();
        removeOrRelocate(choose_.between(1, 8));
        typeSome(choose_.between(1, 12), alphabet);
        rebuild();
        removeOrRelocate(choose_.between(1, 8));
    }
    void shrunk() {
        grid(25, 20);
        g().startpos = choose_.between(0, 2);
        load(list(choose_.between(20, 90), kLetters, 2, 12));
        rebuild2();
        // The grid is made smaller under the placed words, whose letters stay where they
        // are; typing goes on in the smaller zone before the rebuild.
        grid(choose_.between(4, 24), choose_.between(4, 19));
        typeSome(choose_.between(1, 8), kLetters);
        relocate();
        rebuild2();
        removeOrRelocate(choose_.between(1, 6));
        allOrders();
        // The zone grows back before one more order and a rebuild, so the engine also has to cope
        // with a layout made for less room.
        grid(25, 20);
        order(choose_.between(0, 5));
        rebuild2();
    }
    void manual() {
        randomGrid();
        g().lettercase = choose_.chance(70) ? 1 : 0;
        load(list(choose_.between(5, 40), kLetters, 2, 8));
        rebuild2();
        // The number of rounds is drawn once, at the start of the loop; each round then picks one
        // of five actions with equal chance.
        for (int i = choose_.between(2, 10); i > 0; --i) {
            switch (choose_.between(0, 4)) {
            case 0: placeByHand(choose_.word(kLetters, 2, 7)); break;
            case 1: strayCell(); break;
            case 2: relocate(); break;
            case 3: remove(); break;
            default: {
                // A fresh list each time means there is nothing to repeat, so draws 1 to 13 in
                // typedText() all give a single letter here.
                QStringList typed;
                type(typedText(kLetters, typed));
                break;
            }
            }
        }
        rebuild();
    }
    void full() {
        grid(25, 20);
        g().startpos = choose_.between(0, 2);
        // The words are typed one at a time instead of being loaded, so each is a recorded step;
        // with the six orders and at least two removals or relocations the scenario has 68 steps
        // or more.
        typeSome(choose_.between(60, 150), kLetters);
        allOrders();
        removeOrRelocate(choose_.between(2, 10));
    }

    // --- Recording -------------------------------------------------------------------------

    void record(const QString& step) {
        Globals& s = g();
        // Brings the clue numbers up to date before they are read for the Clues text below. As it
        // works on the shared state, it is itself part of each scenario.
        s.cluenum();
        std::array<QString, EngineScenario::AspectCount> text;

        // The count comes first, then each word with its column, row, direction and clue, in the
        // engine's order. The same words placed in another order therefore give another text.
        QString& placed = text[EngineScenario::Placed];
        placed = QString::number(s.totalwords);
        for (int k = 1; k <= s.totalwords; ++k)
            placed += QStringLiteral("|%1 %2 %3 %4 %5").arg(s.list(k)).arg(s.listx(k)).arg(s.listy(k)).arg(s.listd(k)).arg(s.clist(k));

        QString& unused = text[EngineScenario::Unused];
        unused = QString::number(s.ucnt);
        for (int k = 1; k <= s.ucnt; ++k)
            unused += QStringLiteral("|") + s.ulist(k);

        QString& words = text[EngineScenario::WordList];
        words = QString::number(s.wcnt);
        for (int k = 1; k <= s.wcnt; ++k)
            words += QStringLiteral("|%1 %2").arg(s.words(k), s.clues(k));

        QString& cells = text[EngineScenario::Grid];
        // Covers the whole array from row 0 and column 0, not just the zone, so letters left
        // outside a shrunk zone still count.
        for (int y = 0; y <= 20; ++y) {
            for (int x = 0; x <= 25; ++x) {
                const QString& c = s.letter(x, y);
                // A cell with more than one character is put in brackets: a cell holding "ab" is
                // written [ab], while two cells holding a and b are written ab.
                cells += c.isEmpty() ? QStringLiteral(".") : c.size() == 1 ? c : QStringLiteral("[") + c + QStringLiteral("]");
            }
            cells += QStringLiteral("/");
        }

        text[EngineScenario::Record] = QStringLiteral("%1 %2 %3").arg(s.relnum).arg(s.renlet).arg(s.reolet);

        // Takes in values that may steer later steps even while the grid looks the same. The three
        // save flags are written as digits with nothing between them.
        text[EngineScenario::State] =
            QStringLiteral("check %1 section %2 pdir %3 word %4 clue %5 search %6 usearch %7 Oldir %8 manual %9 "
                           "save %10%11%12 pick %13 regen %14 zone %15x%16")
                .arg(s.check)
                .arg(s.section)
                .arg(s.pdir)
                .arg(s.currword, s.currentclue)
                .arg(s.search)
                .arg(s.usearch)
                .arg(s.Oldir)
                .arg(s.manualmode)
                .arg(int(s.srego))
                .arg(int(s.sarego))
                .arg(int(s.gsavecrossword))
                .arg(s.pick)
                .arg(s.regen)
                .arg(s.xzone)
                .arg(s.yzone);

        QString& clues = text[EngineScenario::Clues];
        for (int y = 1; y <= 20; ++y)
            for (int x = 1; x <= 25; ++x)
                if (s.clnum(x, y) != 0)
                    clues += QStringLiteral("%1,%2=%3 ").arg(x).arg(y).arg(s.clnum(x, y));
        clues += QStringLiteral("A");
        for (int k = 1; k <= s.ac; ++k)
            clues += QStringLiteral(" %1:%2").arg(s.aq(k)).arg(s.acl(k));
        clues += QStringLiteral(" D");
        for (int k = 1; k <= s.dc; ++k)
            clues += QStringLiteral(" %1:%2").arg(s.dq(k)).arg(s.dcl(k));

        QString& shown = text[EngineScenario::Alerts];
        shown = QStringLiteral("beeps %1").arg(alerts_.beeps);
        // Starts at the first alert not yet written: with 3 recorded before and 5 held now,
        // entries 3 and 4 are added. The beep count in front is a running total.
        for (std::size_t i = alertsSeen_; i < alerts_.shown.size(); ++i) {
            const AlertSpec& a = alerts_.shown[i];
            shown += QStringLiteral("|%1/%2/%3/%4").arg(a.message, a.explanation, a.actionCaption,
                                                       a.cancelVisible ? a.cancelCaption : QString());
        }
        for (std::size_t i = plainSeen_; i < alerts_.plain.size(); ++i)
            shown += QStringLiteral("|plain ") + alerts_.plain[i];
        alertsSeen_ = alerts_.shown.size();
        plainSeen_ = alerts_.plain.size();

        QString& seen = text[EngineScenario::Observer];
        seen = observer_->log.join(u',');
        // The log is emptied so that the next step shows its own notifications; the lists and
        // captions added below are the observer's present values and stay.
        observer_->log.clear();
        seen += QStringLiteral("|") + observer_->placed.join(u',') + QStringLiteral("|") + observer_->unused.join(u',') +
                QStringLiteral("|") + observer_->placedCaption + QStringLiteral("|") + observer_->unusedCaption +
                QStringLiteral("|") + observer_->currentClue + QStringLiteral("|%1").arg(observer_->selectedPlaced);

        ++stepCount_;
        // Each text goes into the hash of its own aspect, so a mismatch in the recorded line
        // points to the part of the state that changed.
        for (int a = 0; a < EngineScenario::AspectCount; ++a)
            result_.hashes[static_cast<std::size_t>(a)] = fold(result_.hashes[static_cast<std::size_t>(a)], text[static_cast<std::size_t>(a)]);
        if (keep_) {
            // The step's name is kept here but not hashed, so rewording one leaves the recorded
            // hashes as they are. A kept step takes ten lines: this heading and nine aspects.
            result_.steps << QStringLiteral("== %1: %2").arg(stepCount_).arg(step);
            for (int a = 0; a < EngineScenario::AspectCount; ++a)
                result_.steps << QLatin1String(EngineScenario::aspectName(a)) + QStringLiteral(": ") + text[static_cast<std::size_t>(a)];
        }
    }

    Choices choose_;
    bool keep_;
    ScriptedAlerts alerts_;
    RecordingWordListHost host_;
    // Held by pointer so that it can be made after the constructor's reset and dropped before the
    // destructor's; a plain member would outlive that last reset.
    std::unique_ptr<RecordingObserver> observer_;
    // How many entries of alerts_.shown, and below of alerts_.plain, earlier steps have already
    // written out.
    std::size_t alertsSeen_ = 0;
    std::size_t plainSeen_ = 0;
    int stepCount_ = 0;
    EngineScenario result_;
};

} // namespace

const char* EngineScenario::aspectName(int aspect) {
    // In the order of the Aspect enum, which indexes it; a valid aspect runs from 0 to AspectCount
    // - 1.
    static const char* const names[AspectCount] = {"placed", "unused", "words", "grid", "record",
                                                   "state",  "clues",  "alerts", "observer"};
    return names[aspect];
}

QString EngineScenario::line() const {
    QString out = name + QStringLiteral(" ") + counts;
    // Each hash is padded to 16 hexadecimal digits, so 0x1f is written 000000000000001f and the
    // lines keep an even width.
    for (int a = 0; a < AspectCount; ++a)
        out += QStringLiteral(" %1=%2").arg(QLatin1String(aspectName(a))).arg(hashes[static_cast<std::size_t>(a)], 16, 16, QChar(u'0'));
    return out;
}

int engineScenarioCount() { return kKinds * kPerKind; }

// The index must not be negative, since it also selects the name. The Runner lives just for this
// call, so the globals are reset again before the caller gets the result.
EngineScenario runEngineScenario(int index, bool keepSteps) {
    Runner runner(index, keepSteps);
    return runner.run(index % kKinds);
}

} // namespace qv::test

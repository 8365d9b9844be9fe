#pragma once

#include "model/FindAWordLayout.h"
#include "model/Globals.h"
#include "model/PuzzleKind.h"
#include "platform/Random.h"
#include "printoptions/JumbleWordTest.h"
#include "kinds/Instruct.h"
#include "report/PrintSurface.h"

#include <QColor>
#include <QImage>
#include <QString>

#include <memory>
#include <utility>
#include <vector>

namespace qv::test {

// Portrait papers in printed-page units, with a quarter inch all round that the device
// cannot reach.
struct Paper {
    const char* name;
    int width;
    int height;
    PageSetupMetrics metrics() const { return {width, height, -18, -18, 72, 72}; }
};
inline constexpr Paper kLetter{"Letter", 612, 792};
inline constexpr Paper kA4{"A4", 595, 842};
inline constexpr Paper kA5{"A5", 420, 595};
inline constexpr Paper kLegal{"Legal", 612, 1008};
inline constexpr Paper kPapers[] = {kLetter, kA4, kA5, kLegal};

// Instructions as long as the options windows take (180 characters) in the widest letters a
// teacher may type: capitals W, and a script whose letters are a full square each. They wrap
// onto four or five lines and push what a sheet draws under them down.
inline QString wideInstructions() { return QStringLiteral("WWWWWWWWW ").repeated(18).trimmed(); }
inline QString squareInstructions() { return QString::fromUtf8("漢字のパズル練習問題").repeated(18); }

// The word lists a sheet is tried with: ordinary words; the same with four words of 21 to
// 25 letters and two clues of 300 characters; words with accented letters; thirty words, as
// many as the find-a-words take, with one of 20 letters and every other clue 300 characters.
enum class WordSet { Ordinary, Long, Accented, Thirty, Hebrew };
inline constexpr WordSet kWordSets[] = {WordSet::Ordinary, WordSet::Long, WordSet::Accented};

inline const char* wordSetName(WordSet set) {
    switch (set) {
    case WordSet::Ordinary:
        return "ordinary";
    case WordSet::Long:
        return "long";
    case WordSet::Accented:
        return "accented";
    case WordSet::Thirty:
        return "thirty";
    case WordSet::Hebrew:
        return "hebrew";
    }
    return "";
}

// A clue of exactly `n` characters, made of ordinary words.
inline QString longClue(int n) {
    const QString words = QStringLiteral("A clue that goes on and on about the answer with many words ");
    QString clue;
    while (clue.size() < n)
        clue += words;
    return clue.left(n);
}

// The long words come first, so a crossword lays them out before anything can block them.
inline std::vector<std::pair<QString, QString>> wordsOf(WordSet set) {
    std::vector<std::pair<QString, QString>> out;
    if (set == WordSet::Accented) {
        for (const auto& [w, c] : {std::pair{"ÉCOLE", "Où les enfants apprennent"}, {"GARÇON", "Un jeune homme"},
                                   {"NAÏVE", "Sans malice"}, {"MÄDCHEN", "Junge Frau"}, {"ESPAÑA", "País ibérico"},
                                   {"CAFÉ", "Boisson noire"}, {"FRÈRE", "Fils des mêmes parents"},
                                   {"ÅNGSTRÖM", "Unité de longueur"}, {"CRÈME", "Dessus du lait"},
                                   {"NIÑO", "Un chico"}, {"FÖHN", "Warmer Wind"}, {"ÜBERALL", "An jedem Ort"}})
            out.emplace_back(QString::fromUtf8(w), QString::fromUtf8(c));
        return out;
    }
    if (set == WordSet::Hebrew) {
        // A right-to-left list: school words with Hebrew clues, final letters among them.
        for (const auto& [w, c] : {std::pair{"ירושלים", "עיר הבירה של ישראל"}, {"מחברת", "כותבים בה בכיתה"},
                                   {"עיפרון", "כותבים בו ומוחקים"}, {"תלמיד", "לומד בבית הספר"},
                                   {"שולחן", "יושבים לידו ואוכלים"}, {"ספרים", "יש הרבה בספרייה"},
                                   {"מורה", "מלמדת את הכיתה"}, {"חלון", "רואים דרכו את החוץ"},
                                   {"כיתה", "חדר הלימוד"}, {"שמש", "מאירה ביום"}, {"לחם", "אופים אותו בתנור"},
                                   {"גשם", "יורד מהעננים"}})
            out.emplace_back(QString::fromUtf8(w), QString::fromUtf8(c));
        return out;
    }
    if (set == WordSet::Thirty) {
        const QStringList ws = QStringLiteral("INSTITUTIONALIZATION ELEPHANT GIRAFFE PENGUIN DOLPHIN KANGAROO TIGER CAMEL ZEBRA "
                                              "OWL RABBIT MONKEY PARACHUTE LION BEAR DEER FROG TOAD CRAB DUCK GOAT HARE LAMB "
                                              "LARK MINK MOTH NEWT PONY SEAL SWAN").split(u' ');
        for (int i = 0; i < ws.size(); ++i)
            out.emplace_back(ws[i], i % 2 == 0 ? longClue(300) : QStringLiteral("A short clue"));
        return out;
    }
    if (set == WordSet::Long) {
        out.emplace_back(QStringLiteral("THYROPARATHYROIDECTOMIZED"), QStringLiteral("Having lost two glands"));
        out.emplace_back(QStringLiteral("SPECTROPHOTOFLUOROMETRIC"), QStringLiteral("Measuring light given off"));
        out.emplace_back(QStringLiteral("COUNTERREVOLUTIONARIES"), QStringLiteral("People against a revolution"));
        out.emplace_back(QStringLiteral("INCOMPREHENSIBILITIES"), QStringLiteral("Things nobody can grasp"));
    }
    for (const auto& [w, c] :
         {std::pair{"ELEPHANT", "The largest land animal, with a trunk"}, {"GIRAFFE", "Tallest animal, with a very long neck"},
          {"PENGUIN", "A bird that swims but cannot fly"}, {"DOLPHIN", "A clever sea mammal"},
          {"KANGAROO", "It carries its young in a pouch"}, {"TIGER", "Big striped cat"},
          {"CAMEL", "It stores fat in its hump"}, {"ZEBRA", "Striped horse of Africa"}, {"OWL", "Night bird that hoots"},
          {"RABBIT", "Long-eared burrowing animal"}, {"MONKEY", "It swings from tree to tree"},
          {"PARACHUTE", "Parachute that slows a fall from the sky"}})
        out.emplace_back(QString::fromLatin1(w), QString::fromLatin1(c));
    if (set == WordSet::Long) {
        // Two ordinary words that every kind prints carry the long clues.
        out[4].second = longClue(300);
        out[5].second = longClue(300);
    }
    return out;
}

// The sheets a puzzle can print: every kind, the clue-less crossword both from its own word
// list and as the code cracker of the current crossword.
struct SheetKind {
    PuzzleKind kind;
    bool codeCracker = false;
};

inline std::vector<SheetKind> everySheetKind() {
    std::vector<SheetKind> out;
    for (PuzzleKind k : kAllPuzzleKinds) {
        out.push_back({k, false});
        if (k == PuzzleKind::CluelessCrossword)
            out.push_back({k, true});
    }
    return out;
}

// A puzzle of the sheet's kind built in `g` from the word set, set to print its puzzle with
// border and footer, its lists and its answer sheet, its title and instructions as they are.
// The random source is left seeded; the caller clears it.
inline void buildSheet(Globals& g, SheetKind sheet, WordSet set) {
    g.applyStartValues();
    g.applyDefaultColours();
    setRandomSource(std::make_unique<SystemRandom>(2468));
    const auto words = wordsOf(set);
    const int kind = kindCode(sheet.kind);

    g.Puzzletitle = QStringLiteral("Animals Of The World");
    g.instructions = QStringLiteral("Instructions: Solve the puzzle using the clues.");
    g.titlefont = QStringLiteral("Arial");
    g.titlesize = 28;
    g.puzzlefont = QStringLiteral("Arial");
    g.cluefont = QStringLiteral("Arial");
    g.cluesize = 12;
    g.numbersize = 8;
    g.acrosstitle = QStringLiteral("Across Clues");
    g.downtitle = QStringLiteral("Down Clues");
    g.PrintLanguage = QStringLiteral("Default");
    g.printborder = true;
    g.printfooter = true;
    g.footer = QStringLiteral("Page *PageNumber*");
    g.printpuzzle = true;
    g.printclues = true;
    g.printwordlist = true;
    g.printsolution = true;
    g.solutiontype = 1;
    g.flettercase = 1;
    g.Lines = 2;
    // Clue lists side by side, and for the accented words in one column.
    g.cluecolumns = set == WordSet::Accented ? 1 : 2;

    if (kind <= 4 && !(kind == 3 && !sheet.codeCracker)) {
        g.startpos = set == WordSet::Long ? 2 : 1; // a 25-letter first word fits only across
        g.xzone = 25;
        g.yzone = 20;
        for (const auto& [w, c] : words) {
            ++g.wcnt;
            g.words(g.wcnt) = w;
            g.clues(g.wcnt) = c;
            g.Setwords();
        }
        g.worksheet = kindFromCode(kind);
        if (kind == 2) {
            g.Communicative = 3;
        } else if (kind == 3) {
            g.currentclueless = 1;
            g.ftotalwords = g.totalwords;
            g.fxzone = g.xzone;
            g.fyzone = g.yzone;
            g.cmess = QStringLiteral("Meet me by the old oak tree at noon");
            g.level = 2;
            g.hints = 2;
        }
    } else if (kind == 3) {
        for (const auto& [w, c] : words) {
            ++g.fwcnt;
            g.fwords(g.fwcnt) = w;
            g.fclues(g.fwcnt) = c;
        }
        // The clue-less word list's grid is 15 by 15, as its options window sets it.
        g.oldxzone = g.xzone;
        g.oldyzone = g.yzone;
        g.xzone = g.fxzone = 15;
        g.yzone = g.fyzone = 15;
        g.SetCWords();
        g.worksheet = PuzzleKind::CluelessCrossword;
        g.currentclueless = 0;
        g.Wordlistlines = true;
    } else if (kind >= 5 && kind <= 7) {
        for (const auto& [w, c] : words) {
            ++g.fwcnt;
            g.fwords(g.fwcnt) = w;
            g.fclues(g.fwcnt) = c;
        }
        g.worksheet = kindFromCode(kind);
        g.wordlisttype = kind == 6 ? 4 : 1;
        // The grid sizes the options windows give: the largest find-a-word, the clue
        // find-a-word's fixed 18 by 18 and a circle band.
        g.fxzone = kind == 5 ? 25 : kind == 6 ? 18 : 20;
        g.fyzone = kind == 5 ? 20 : kind == 6 ? 18 : 8;
        g.direction = 2;
        fillletters(g);
        g.SetFwords();
    } else {
        int k = 0;
        for (const auto& [w, c] : words) {
            ++k;
            g.flist(k) = w;
            g.fclues(k) = c;
        }
        g.ftotalwords = k;
        g.worksheet = kindFromCode(kind);
        g.printjumblesolclue = true;
        g.JumbleClue = QStringLiteral("Where the land meets the sea.");
        g.Caption = QStringLiteral("Who ate all the bananas?");
        QImage art(400, 300, QImage::Format_RGB32);
        art.fill(QColor(80, 160, 220));
        g.Jumbleart = art;
        // The long set's secret word is its 25-letter word; else the longest the list carries.
        QString best;
        for (const auto& [w, c] : words) {
            g.Jumbleword = w;
            if (w.size() > best.size() && (set == WordSet::Long || checkJumbleWord(g)))
                best = w;
        }
        g.Jumbleword = best;
    }
}

// A fresh shared state holding the sheet's puzzle (buildSheet) with the title and
// instructions its kind starts with.
inline void setUpSheet(SheetKind sheet, WordSet set) {
    resetGlobals();
    buildSheet(globals(), sheet, set);
    Instruct(globals());
}

} // namespace qv::test

#pragma once

// The crosswords the open-format tests export: each fills a fresh shared state as the
// program leaves it once the puzzle is made.

#include "model/Globals.h"
#include "platform/Random.h"
#include "support/FullCrossword.h"
#include "support/PuzzleFixtures.h"

#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

namespace qv::test {

struct OpenFormatPuzzle {
    const char* name;
    std::function<void(Globals&)> make;
    bool latin1 = true; // whether the .puz format can carry it
};

// The table the writers are tried on.
inline std::vector<OpenFormatPuzzle> openFormatPuzzles() {
    return {
        {"plain", [](Globals& g) { makeSmallPuzzle(g); }},
        {"accented",
         [](Globals& g) {
             layOut(g, {QStringLiteral("CAFÉ"), QStringLiteral("FAÇADE"), QStringLiteral("NAÏVE"), QStringLiteral("ÉTÉ"),
                        QStringLiteral("ÜBER"), QStringLiteral("ÅNGSTRÖM")},
                    {QStringLiteral("Où l'on boit un café"), QStringLiteral("Front of a building"),
                     QStringLiteral("Innocent"), QStringLiteral("Saison chaude"), QStringLiteral("Über alles"),
                     QStringLiteral("Unit of length, Å")});
         }},
        {"shaped", [](Globals& g) { makeShapePuzzle(g); }},
        {"lower case",
         [](Globals& g) {
             startPuzzle(g, 8, 6);
             setTitles(g, QStringLiteral("Small letters"), QStringLiteral("Write in small letters."));
             g.lettercase = 0;
             g.totalwords = 3;
             place(g, 1, QStringLiteral("cat"), 2, 1, 1, QStringLiteral("A pet that purrs"));
             place(g, 2, QStringLiteral("ant"), 1, 2, 1, QStringLiteral("Small insect"));
             place(g, 3, QStringLiteral("top"), 2, 2, 3, QStringLiteral("Spinning toy"));
             wordListFromPlaced(g);
         }},
        {"one word",
         [](Globals& g) {
             startPuzzle(g, 7, 3);
             setTitles(g, QStringLiteral("One"), QString());
             g.totalwords = 1;
             place(g, 1, QStringLiteral("HELLO"), 2, 2, 2, QStringLiteral("A greeting"));
             wordListFromPlaced(g);
         }},
        {"full 25x20",
         [](Globals& g) {
             const QStringList words = manyWords();
             QStringList clues;
             for (const QString& w : words)
                 clues << QStringLiteral("An animal of %1 letters").arg(w.size());
             layOut(g, words, clues);
         }},
        {"quotes and breaks",
         [](Globals& g) {
             makeSmallPuzzle(g);
             g.clist(1) = QStringLiteral("He said \"purr\" \\ then\nslept, <b>&amp;</b> that's it");
             g.Puzzletitle = QStringLiteral("A \"quoted\" \\ title");
         }},
        // The word list keeps a word twice with two clues, and the crossword places both.
        {"one word twice",
         [](Globals& g) {
             startPuzzle(g, 5, 5);
             setTitles(g, QStringLiteral("Twice"), QString());
             g.totalwords = 2;
             place(g, 1, QStringLiteral("BAT"), 2, 1, 1, QStringLiteral("Cricket club"));
             place(g, 2, QStringLiteral("BAT"), 1, 1, 1, QStringLiteral("Flying mammal"));
             wordListFromPlaced(g);
         }},
        // Answers of several words, as a colon list gives them: the files hold them as runs of
        // letters with their enumerations, in a grid laid out again for them.
        {"several words",
         [](Globals& g) {
             layOut(g, {QStringLiteral("ICE CREAM"), QStringLiteral("HOT DOG"), QStringLiteral("MILK"),
                        QStringLiteral("CHEESE"), QStringLiteral("TEA"), QStringLiteral("APPLE PIE")},
                    {QStringLiteral("Cold treat"), QStringLiteral("Sausage in a bun"), QStringLiteral("White drink"),
                     QStringLiteral("Made from milk"), QStringLiteral("Hot drink"), QStringLiteral("Baked pudding")});
         }},
        {"beyond Latin-1",
         [](Globals& g) {
             makeSmallPuzzle(g);
             g.clist(2) = QStringLiteral("Μύρμηγκας, the Greek word");
         },
         false},
    };
}

} // namespace qv::test

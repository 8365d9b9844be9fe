/*
 * Supplies a fixed word list and a helper that has the engine lay out any list in the globals it
 * is given. The helper fills the word list, lets the engine place the words under a seeded random
 * source, and then sets the title and instructions. That source is shared by the whole process, so
 * nothing else should draw from it or replace it during the call.
 */
#pragma once

// A crossword that fills the largest grid, laid out by the engine from a hundred animal words:
// for the tests and benches that want a full puzzle made the program's own way.

#include "model/Globals.h"
#include "platform/Random.h"

#include <QStringList>

#include <memory>

namespace qv::test {

// Words of every length for a crossword that fills the largest grid.
inline QStringList manyWords() {
    // The words run from 3 to 12 letters and none appears twice. They are not sorted by length,
    // and their order is part of the input to the layout, so moving one may change the puzzle.
    return QStringList{
        QStringLiteral("ELEPHANT"),    QStringLiteral("GIRAFFE"),    QStringLiteral("KANGAROO"),  QStringLiteral("OCTOPUS"),
        QStringLiteral("PENGUIN"),     QStringLiteral("DOLPHIN"),    QStringLiteral("TORTOISE"),  QStringLiteral("HEDGEHOG"),
        QStringLiteral("SQUIRREL"),    QStringLiteral("BUTTERFLY"),  QStringLiteral("CROCODILE"), QStringLiteral("FLAMINGO"),
        QStringLiteral("RHINOCEROS"),  QStringLiteral("CHEETAH"),    QStringLiteral("GORILLA"),   QStringLiteral("LEOPARD"),
        QStringLiteral("MONKEY"),      QStringLiteral("RABBIT"),     QStringLiteral("BADGER"),    QStringLiteral("BEAVER"),
        QStringLiteral("DONKEY"),      QStringLiteral("FERRET"),     QStringLiteral("GOPHER"),    QStringLiteral("JAGUAR"),
        QStringLiteral("LIZARD"),      QStringLiteral("MARMOT"),     QStringLiteral("OCELOT"),    QStringLiteral("PARROT"),
        QStringLiteral("PIGEON"),      QStringLiteral("SALMON"),     QStringLiteral("TURKEY"),    QStringLiteral("WALRUS"),
        QStringLiteral("ZEBRA"),       QStringLiteral("TIGER"),      QStringLiteral("SNAKE"),     QStringLiteral("SHEEP"),
        QStringLiteral("HORSE"),       QStringLiteral("MOUSE"),      QStringLiteral("OTTER"),     QStringLiteral("PANDA"),
        QStringLiteral("EAGLE"),       QStringLiteral("CAMEL"),      QStringLiteral("LLAMA"),     QStringLiteral("SKUNK"),
        QStringLiteral("BISON"),       QStringLiteral("HYENA"),      QStringLiteral("KOALA"),     QStringLiteral("LEMUR"),
        QStringLiteral("MOOSE"),       QStringLiteral("RAVEN"),      QStringLiteral("SLOTH"),     QStringLiteral("STORK"),
        QStringLiteral("TAPIR"),       QStringLiteral("WHALE"),      QStringLiteral("BEAR"),      QStringLiteral("LION"),
        QStringLiteral("WOLF"),        QStringLiteral("DEER"),       QStringLiteral("FROG"),      QStringLiteral("GOAT"),
        QStringLiteral("HARE"),       QStringLiteral("IBIS"),       QStringLiteral("MOLE"),      QStringLiteral("NEWT"),
        QStringLiteral("ORCA"),        QStringLiteral("PUMA"),       QStringLiteral("SEAL"),      QStringLiteral("TOAD"),
        QStringLiteral("WORM"),        QStringLiteral("YAK"),        QStringLiteral("ANT"),       QStringLiteral("BAT"),
        QStringLiteral("CAT"),         QStringLiteral("DOG"),        QStringLiteral("EEL"),       QStringLiteral("FOX"),
        QStringLiteral("GNU"),         QStringLiteral("HEN"),        QStringLiteral("OWL"),       QStringLiteral("PIG"),
        QStringLiteral("RAT"),         QStringLiteral("COW"),        QStringLiteral("EMU"),       QStringLiteral("APE"),
        QStringLiteral("ALLIGATOR"),   QStringLiteral("ARMADILLO"),  QStringLiteral("CHIPMUNK"),  QStringLiteral("MONGOOSE"),
        QStringLiteral("PORCUPINE"),   QStringLiteral("SCORPION"),   QStringLiteral("WOODPECKER"), QStringLiteral("NIGHTINGALE"),
        QStringLiteral("HIPPOPOTAMUS"), QStringLiteral("CHIMPANZEE"), QStringLiteral("ORANGUTAN"), QStringLiteral("SALAMANDER"),
    };
}

// Lays out a word list with the engine from a fixed random source.
inline void layOut(Globals& g, const QStringList& words, const QStringList& clues, unsigned seed = 7) {
    // The start values go in first so that they cannot overwrite the kind, words and clues set
    // below. This is not a full reset, so anything applyStartValues() leaves alone keeps what the
    // caller had in g.
    g.applyStartValues();
    // The same seed and words give the engine the same random numbers, so a test can count on the
    // same puzzle. Another seed is a way to get a different layout.
    setRandomSource(std::make_unique<SystemRandom>(seed));
    g.worksheet = PuzzleKind::StandardCrossword;
    // The whole list is taken without a cap, so the caller must pass no more words than the
    // engine's word table holds.
    g.wcnt = static_cast<int>(words.size());
    for (int i = 0; i < g.wcnt; ++i) {
        g.words(i + 1) = words[i];
        // The engine's lists start at 1, so words[0] goes to slot 1. value() gives an empty string
        // past the end: with three words and one clue, slots 2 and 3 get empty clues.
        g.clues(i + 1) = clues.value(i);
    }
    // Has to come after the words, their count and the random source are in place, as it works
    // from all three.
    g.resetwordsWithinShape();
    // Takes the seeded source out again, so that later code does not go on drawing from this
    // sequence.
    setRandomSource(nullptr);
    g.Puzzletitle = g.savepuzzletitle = QStringLiteral("Test Crossword");
    g.instructions = g.saveinstructions = QStringLiteral("Fill in each answer.");
}

} // namespace qv::test

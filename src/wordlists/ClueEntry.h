#pragma once

#include <QString>

namespace qv {

class Globals;

// The work of the clue entry window, kept apart from its widgets: the placed word shown
// (`cluecnt`), storing the edited clue, stepping with wrap-around, Clear All, OK and the
// three dictionary buttons. The window passes the clue area's text in and shows what
// answer(), clue(), position() and result say.
class ClueEntry {
public:
    // Works on the placed words of `state` and its clue dictionary.
    explicit ClueEntry(Globals& state) : state_(state) {}

    // Starts at the first placed word with an empty result line.
    void open();

    int cluecnt = 1;
    // The result line of the dictionary buttons.
    QString result;

    QString answer() const;   // the placed word shown
    QString clue() const;     // its stored clue
    QString position() const; // "3 of 12"

    // Stores the area's text as the shown word's clue (one line), and in the word-list entry
    // that placed copy stands for; the word's other entries keep their own clues.
    void store(const QString& areaText);
    void next(const QString& areaText);
    void previous(const QString& areaText);
    // Empties the clues of the placed words, in the placed-word table and in their entries of
    // the word list; an unused copy's entry keeps its clue.
    void clearAll();
    // Stores, copies every placed word's clue into the word list and marks the puzzle changed;
    // the window closes afterwards.
    void ok(const QString& areaText);
    // A key typed into the clue area marks the puzzle changed.
    void typed();

    // Search: true when a definition became the shown word's clue (show clue() then).
    bool search();
    // Search All: looks up every placed word; the result line tells the misses.
    void searchAll();
    // Open Dictionary with the chosen file (empty = cancelled).
    void openDictionary(const QString& file);

private:
    Globals& state_;
};

} // namespace qv

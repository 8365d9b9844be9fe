#pragma once

#include <QString>
#include <QStringList>

#include <functional>

namespace qv {

class Window;

// Whether a found entry can go into a word list: one word (no blank inside) of more than one
// character.
bool isUsableFoundWord(const QString& word);

// The OK of the dictionary search window: takes the first MaxWords rows of the found list
// (`rows`, sorted) into the puzzle of the current kind, with their meanings as clues when
// `wordsAndClues`. `closeWindow` is called once the words are taken, before the crossword is
// laid out or a print options window opens. False when nothing was taken and the window is to
// stay open (no rows, or a kind that takes no dictionary words).
bool UseFoundWords(const QStringList& rows, bool wordsAndClues, Window& window,
                   const std::function<void()>& closeWindow);

// The Add of the extra-words window: appends the found rows to the standard crossword's word
// list (up to 199 words), orders the list longest first and lays the crossword out again.
// Calls `closeWindow` at its end; with another puzzle kind it only closes the window.
void AddExtraWords(const QStringList& rows, bool wordsAndClues, Window& window,
                   const std::function<void()>& closeWindow);

} // namespace qv

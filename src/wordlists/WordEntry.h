#pragma once

#include "host/Window.h"

#include <QString>

namespace qv {

class PuzzleDocument;

// The word entry field's work, apart from its widget: Return or Enter checks the typed word,
// appends it to the word list of the document given and has the engine place it; a paste is
// filtered.
class WordEntry {
public:
    // Return or Enter in the field. `fieldText` is the field's text; unless the word limit is
    // reached or the word is refused for a character it holds, it is emptied, and the field
    // with it (once, through the puzzle observer), and the focus put back in the field once. Returns true when the key is consumed, false when
    // the word limit left it to the field.
    static bool enterWord(PuzzleDocument& doc, Window& host, QString& fieldText);

    // Whether a paste of `clipboardText` is refused (a carriage return or code 3 in it): the
    // system beep sounds and nothing is pasted.
    static bool pasteRefused(const QString& clipboardText);
    // What an accepted paste inserts: one line, without control characters.
    static QString pastedText(const QString& clipboardText);

    // The outcome code of a word: 0 add, 1 duplicate, 2 one character, 3 too long, 4 blanks
    // or control characters. An empty `word` after the checks means nothing to add.
    static int outcome(const PuzzleDocument& doc, QString& word);
};

} // namespace qv

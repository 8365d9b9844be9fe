#pragma once

#include "host/WordListEditorMode.h"
#include "model/Globals.h"
#include "model/WordListEdits.h"

#include <QString>
#include <QStringList>

namespace qv {

class Window;

// The longest list the editor builds: the word entry field's own limit, so a list made
// here can always be typed on in the main window.
inline constexpr int kEditorWordLimit = 199;

// The word a line of a word list file gives the editor: the text before the line's first
// blank, trimmed and upper-cased, 2 to 25 characters long, then without TABs and the marks
// ! " # $ % & ' ( ) * + , . / : ; < = > ? @. Empty when the line gives no word.
QString editorImportWord(const QString& line);

// The word-list editor's rows and its commands over the shared word list, without widgets.
// In edit mode the commands keep the word list equal to the rows; in create mode Add and
// Change touch only the rows.
class WordListEditor {
public:
    enum class AddResult { Added, Present, Empty, LimitReached };

    // The editor works on the word list of `state`, opened in `mode`.
    WordListEditor(Globals& state, WordListEditorMode mode) : state_(state), mode_(mode) {}

    // Whether it works in edit mode now: it opened so, or a command that changes the word list
    // itself (Remove, Remove All, Append) turned it so.
    bool editing() const { return mode_ == WordListEditorMode::Edit; }
    const QStringList& rows() const { return rows_; }
    int cpick = 0; // 1-based row of the chosen word

    // Lists words(1..wcnt) after the rows already there.
    void Display();
    // Adds the field's word, upper-cased and trimmed, unless it is blank, already present or
    // the list is full; an added row becomes the chosen one (`cpick`).
    AddResult add(const QString& fieldText);
    // Removes row `row` (from 0), its first equal word and clue, and the placed words.
    void remove(int row);
    // Replaces row `row` by the field's word in the puzzle's letter case; in edit mode every
    // equal word of the word list too. A blank field changes nothing; false then.
    bool change(int row, const QString& fieldText);
    // Empties the rows and the word list.
    void removeAll();

    // Adds the words of a word list file's lines. `limitReached` tells whether it stopped at
    // the list's limit.
    struct ImportResult {
        int added = 0;
        bool limitReached = false;
    };
    ImportResult importLines(const QStringList& lines);

    // Makes the rows the word list (blank and repeated rows left out), each row with its
    // clue, and rebuilds the crossword from it.
    void apply(Window& host);

private:
    bool full() const;
    Globals& state_;
    WordListEditorMode mode_;
    QStringList rows_;
    // The clue each row brings to the word list, row by row: a row keeps its clue through a
    // change of its word and a removal of rows before it; a row added has none.
    QStringList rowClues_;
};

} // namespace qv

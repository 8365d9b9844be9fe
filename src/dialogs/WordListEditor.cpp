#include "dialogs/WordListEditor.h"

#include "host/Window.h"
#include "model/Globals.h"
#include "model/LetterCase.h"
#include "model/SaveMarks.h"
#include "model/Selection.h"
#include "model/WordListEdits.h"
#include "platform/TextLines.h"
#include "platform/WaitCursor.h"
#include "wordlists/ListText.h"

#include <algorithm>

namespace qv {

namespace {

bool sameWord(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

// Whether any entry of the word table, 0 to 200, holds the word.
bool inWordTable(const PuzzleDocument& g, const QString& word) {
    for (int i = 0; i <= WordTable<QString>::upper(); ++i)
        if (sameWord(g.words(i), word))
            return true;
    return false;
}

bool isStrippedMark(QChar c) {
    const char16_t u = c.unicode();
    return u == 9 || (u >= 33 && u <= 44) || u == 46 || u == 47 || (u >= 58 && u <= 64);
}

} // namespace

QString editorImportWord(const QString& rawLine) {
    const QString line = listAnswer(rawLine);
    const qsizetype blank = line.indexOf(QChar(u' '));
    const QString word = (blank < 0 ? line : line.left(blank)).toUpper();
    if (word.size() < 2 || word.size() > kLongestListWord)
        return QString();
    QString out;
    for (QChar c : word)
        if (!isStrippedMark(c))
            out += c;
    // A word is one line of printable characters, each of which a grid cell can hold.
    if (hasControl(out) || hasTwoHalfCharacter(out))
        return QString();
    return out;
}

bool WordListEditor::full() const {
    const int held = std::max(static_cast<int>(rows_.size()), editing() ? state_.wcnt : 0);
    return held >= kEditorWordLimit;
}

void WordListEditor::Display() {
    const Globals& g = state_;
    for (int i = 1; i <= g.wcnt; ++i) {
        rows_ << g.words(i);
        rowClues_ << g.clues(i);
    }
}

WordListEditor::AddResult WordListEditor::add(const QString& fieldText) {
    Globals& g = state_;
    // The row and the word list hold the same text, so Remove and OK find it again.
    const QString t = listAnswer(fieldText).toUpper();
    if (t.isEmpty())
        return AddResult::Empty;
    if (editing()) {
        if (inWordTable(g, t))
            return AddResult::Present;
    } else if (std::any_of(rows_.begin(), rows_.end(), [&](const QString& r) { return sameWord(r, t); })) {
        return AddResult::Present;
    }
    if (full())
        return AddResult::LimitReached;
    rows_ << t;
    rowClues_ << QString();
    if (editing()) {
        appendToWordList(g, {{t, QString()}});
        cpick = g.wcnt;
    } else {
        cpick = static_cast<int>(rows_.size());
    }
    return AddResult::Added;
}

void WordListEditor::remove(int row) {
    if (row < 0 || row >= rows_.size())
        return;
    Globals& g = state_;
    removeWordForRelayout(g, rows_[row]);
    rows_.removeAt(row);
    if (row < rowClues_.size())
        rowClues_.removeAt(row);
    mode_ = WordListEditorMode::Edit;
}

bool WordListEditor::change(int row, const QString& fieldText) {
    if (row < 0 || row >= rows_.size())
        return false;
    Globals& g = state_;
    const QString trimmed = listAnswer(fieldText);
    if (trimmed.isEmpty())
        return false;
    const QString n = wordInLetterCase(trimmed, g.lettercase);
    const QString o = rows_[row];
    rows_[row] = n;
    if (editing())
        renameWordListEntries(g, o, n);
    return true;
}

void WordListEditor::removeAll() {
    Globals& g = state_;
    rows_.clear();
    rowClues_.clear();
    mode_ = WordListEditorMode::Edit;
    replaceWordList(g, {});
}

WordListEditor::ImportResult WordListEditor::importLines(const QStringList& lines) {
    Globals& g = state_;
    ImportResult result;
    for (const QString& line : lines) {
        const QString w = editorImportWord(line);
        if (w.isEmpty())
            continue;
        mode_ = WordListEditorMode::Edit;
        if (inWordTable(g, w))
            continue;
        if (full() || g.wcnt >= WordTable<QString>::upper()) {
            result.limitReached = true;
            break;
        }
        rows_ << w;
        rowClues_ << QString();
        appendToWordList(g, {{w, QString()}});
        ++result.added;
    }
    return result;
}

void WordListEditor::apply(Window& host) {
    Globals& g = state_;
    // The word list becomes the rows in their order: a blank row or a row repeating an
    // earlier one takes no entry. Each row takes its own clue along, so a row left out does
    // not hand its clue to the word after it.
    QStringList taken;
    std::vector<WordListEntry> entries;
    for (qsizetype i = 0; i < rows_.size(); ++i) {
        const QString c = rows_[i].trimmed();
        if (c.isEmpty() || checkforduplicates(taken, c))
            continue;
        // Add stops at the entry field's limit, but a list opened from a file may fill the
        // whole table: OK keeps all of it.
        if (taken.size() >= WordTable<QString>::upper())
            break;
        taken << c;
        entries.push_back({c, rowClues_.value(i)});
    }
    replaceWordList(g, entries);
    WaitCursor wait;
    g.resetwordsWithinShape();
    noteSelection(g, SelectionEvent::NewestPlaced);
    host.setPuzzleToExport(true);
    host.setWordsToExport(true);
    noteForSaving(g, SaveEvent::ListEdited);
    host.redrawGrid();
    g.observer().highlightWord();
    g.observer().clearWordEntry();
    host.recordEdit("kStepEditWordList", EditStep::Layout);
}

} // namespace qv

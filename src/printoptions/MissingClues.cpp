/*
 * Works out which words lack a clue or are left off a sheet, and asks or tells the user about
 * them. The counting and listing functions only read the document, so they reflect the latest pick
 * or layout and have to run after it. Their results go to the text builders and on to the notices,
 * which stay silent when the list is empty. Table positions start at 1, and stored counts are held
 * within the table's bounds before a loop uses them.
 */
#include "printoptions/MissingClues.h"

#include "text/App.h"
#include "text/Messages.h"
#include "model/Globals.h"
#include "printoptions/FindAWordOptions.h"
#include "render/games/JumblePicker.h"

#include <algorithm>

namespace qv {

int gameWordsWithoutClue(const PuzzleDocument& doc) {
    const int last = std::clamp(doc.ftotalwords, 0, doc.flist.upper());
    int missing = 0;
    // Entry k of fclues belongs to the word at entry k of flist. Empty words are skipped, and a
    // clue made only of spaces counts as missing.
    for (int k = 1; k <= last; ++k)
        if (!doc.flist(k).isEmpty() && doc.fclues(k).trimmed().isEmpty())
            ++missing;
    return missing;
}

QStringList jumblePickedWords(const PuzzleDocument& doc) {
    // Jword has one entry for each letter of the secret word, so the smallest of the three limits
    // keeps the loop inside both the word and the table.
    const int n = std::min({static_cast<int>(doc.Jumbleword.size()), doc.Jword.upper(), kMaxJumbleLetters});
    QStringList picked;
    for (int k = 1; k <= n; ++k) {
        const QString& word = doc.Jword(k);
        // A word picked for two letters is named once, whatever its case, so the result can be
        // shorter than the secret word.
        if (!word.isEmpty() && !picked.contains(word, Qt::CaseInsensitive))
            picked << word;
    }
    return picked;
}

QStringList jumbleWordsNotUsed(const PuzzleDocument& doc) {
    const QStringList picked = jumblePickedWords(doc);
    QStringList notUsed;
    for (int l = 1; l <= std::clamp(doc.ftotalwords, 0, doc.flist.upper()); ++l) {
        const QString& word = doc.flist(l);
        // The secret word is on the sheet as its answer.
        if (!word.isEmpty() && !picked.contains(word, Qt::CaseInsensitive) &&
            word.compare(doc.Jumbleword, Qt::CaseInsensitive) != 0)
            notUsed << word;
    }
    return notUsed;
}

void noticeJumbleWordsNotUsed(const PuzzleDocument& doc) {
    const QStringList notUsed = jumbleWordsNotUsed(doc);
    if (notUsed.isEmpty())
        return;
    // The four texts go in with a single arg call, so a percent sign inside a word is not taken
    // for a place marker.
    MessageOk(App::kJumbleWordsNotUsed(),
              App::kJumbleWordsNotUsed1().arg(doc.Jumbleword, QString::number(jumblePickedWords(doc).size()),
                                              QString::number(std::clamp(doc.ftotalwords, 0, doc.flist.upper())),
                                              notUsed.join(QStringLiteral(", "))));
}

int jumbleWordsWithoutClue(const PuzzleDocument& doc) {
    const int last = std::clamp(doc.ftotalwords, 0, doc.flist.upper());
    int missing = 0;
    for (const QString& word : jumblePickedWords(doc)) {
        for (int l = 1; l <= last; ++l) {
            if (doc.flist(l).compare(word, Qt::CaseInsensitive) == 0) {
                if (doc.fclues(l).trimmed().isEmpty())
                    ++missing;
                // The first list entry that matches decides: when a word is listed twice, the clue
                // of the later entry is not looked at.
                break;
            }
        }
    }
    return missing;
}

bool printDespiteMissingClues(int missing) {
    // With nothing missing there is no question, and printing goes ahead.
    if (missing <= 0)
        return true;
    return MessageSelect(App::kClueError(), missingClueExplanation(missing), QString(), App::kContinue(), QString(),
                         App::kCancel()) == 1;
}

QStringList findAWordLeftOut(const PuzzleDocument& doc, int* listed) {
    const int count = std::clamp(doc.fwcnt, 0, doc.fwords.upper());
    const int placed = std::clamp(doc.ftotalwords, 0, doc.flist.upper());
    // The layout places the list's words in list order, so the placed list follows it.
    QStringList leftOut;
    // next points at the placed word still waiting for its match. With cat, dog, cow listed and
    // cat, cow placed, cat moves it to 2, dog differs from cow and is left out, and cow moves it
    // to 3. A word listed twice but placed once is therefore left out once. If the layout stopped
    // keeping list order, next would stick and the words after that point would be reported
    // wrongly.
    int next = 1;
    int words = 0;
    for (int k = 1; k <= count; ++k) {
        const QString& word = doc.fwords(k);
        if (word.isEmpty())
            continue;
        ++words;
        if (next <= placed && doc.flist(next).compare(word, Qt::CaseInsensitive) == 0)
            ++next;
        else
            leftOut << word;
    }
    if (listed)
        *listed = words;
    return leftOut;
}

namespace {

// "n of the m words ...: A, B and k more" and the advice after it; the lead texts take the
// count of the words listed (one word) or both counts and then the words.
QString leftOutText(const QStringList& leftOut, int listed, const QString& oneLead, const QString& manyLead,
                    const QString& advice, int shown) {
    const qsizetype n = leftOut.size();
    QString words = leftOut.mid(0, shown).join(QStringLiteral(", "));
    // With 12 words and shown at 10, ten are named and the text adds 2 more.
    if (n > shown)
        words += App::kLeftOutMore().arg(n - shown);
    // The words go in last, since a later arg call would replace a marker such as %1 found inside
    // one of them.
    const QString lead = n == 1 ? oneLead.arg(listed).arg(words) : manyLead.arg(n).arg(listed).arg(words);
    return lead + advice;
}

bool smallerThanTheLargestGrid(int columns, int rows) {
    // Room in one direction is enough for the advice to suggest a larger grid.
    return columns < CellArray<QString>::upper1() || rows < CellArray<QString>::upper2();
}

} // namespace

bool findAWordGridCanGrow(const PuzzleDocument& doc) {
    // The other kinds have one fixed grid, so a larger one is suggested for this kind alone.
    return doc.worksheet == PuzzleKind::FindAWord && smallerThanTheLargestGrid(doc.fxzone, doc.fyzone);
}

bool crosswordGridCanGrow(const PuzzleDocument& doc) {
    return smallerThanTheLargestGrid(doc.xzone, doc.yzone);
}

QString leftOutExplanation(const QStringList& leftOut, int listed, bool gridCanGrow, int shown, LeftOutOf of) {
    const bool exported = of == LeftOutOf::Export;
    return leftOutText(leftOut, listed, exported ? App::kLeftOutOfExportOne() : App::kLeftOutOne(),
                       exported ? App::kLeftOutOfExportMany() : App::kLeftOutMany(),
                       gridCanGrow ? App::kLeftOutLargerGrid() : App::kLeftOutFixedGrid(), shown);
}

QStringList crosswordWordsLeftOut(const PuzzleDocument& doc) {
    QStringList leftOut;
    for (int k = 1; k <= std::clamp(doc.ucnt, 0, doc.ulist.upper()); ++k)
        if (!doc.ulist(k).isEmpty())
            leftOut << doc.ulist(k);
    return leftOut;
}

void noticeCrosswordWordsLeftOut(const PuzzleDocument& doc, LeftOutOf of) {
    const QStringList leftOut = crosswordWordsLeftOut(doc);
    // The total is the placed words plus those left out: 20 placed and 3 left out are given as 23.
    if (!leftOut.isEmpty())
        MessageOk(App::kWordsLeftOut(),
                  leftOutExplanation(leftOut, doc.totalwords + static_cast<int>(leftOut.size()),
                                     crosswordGridCanGrow(doc), kNameEveryWord, of));
}

QStringList gameWordsLeftOut(const PuzzleDocument& doc, int* listed) {
    const int placed = std::clamp(doc.totalwords, 0, doc.list.upper());
    const int inGame = std::clamp(doc.ftotalwords, 0, doc.flist.upper());
    // Only a game drawn from the crossword's placed words leaves the unused ones out; a list
    // of its own (a file, the dictionary) has nothing to do with them.
    bool fromCrossword = placed > 0 && inGame == placed;
    // Equal counts are not enough: the words must also match position by position, ignoring case,
    // and the first difference ends the loop. An empty crossword never counts as the source.
    for (int k = 1; fromCrossword && k <= placed; ++k)
        fromCrossword = doc.flist(k).compare(doc.list(k), Qt::CaseInsensitive) == 0;
    const QStringList leftOut = fromCrossword ? crosswordWordsLeftOut(doc) : QStringList();
    // Set even when nothing is left out; it is then just the number of words in the game.
    if (listed)
        *listed = inGame + static_cast<int>(leftOut.size());
    return leftOut;
}

QString gameLeftOutExplanation(const PuzzleDocument& doc, const QStringList& leftOut, int listed, int shown) {
    return leftOutText(leftOut, listed, App::kGameLeftOutOne(), App::kGameLeftOutMany(),
                       crosswordGridCanGrow(doc) ? App::kGameLeftOutAdvice() : App::kGameLeftOutAdviceLargestGrid(),
                       shown);
}

void noticeGameWordsLeftOut(const PuzzleDocument& doc, int shown) {
    int listed = 0;
    // This call also fills listed, which the explanation below needs.
    const QStringList leftOut = gameWordsLeftOut(doc, &listed);
    if (!leftOut.isEmpty())
        MessageOk(App::kWordsLeftOut(), gameLeftOutExplanation(doc, leftOut, listed, shown));
}

} // namespace qv

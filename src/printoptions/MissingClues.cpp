#include "printoptions/MissingClues.h"

#include "text/App.h"
#include "text/Messages.h"
#include "model/Globals.h"
#include "printoptions/FindAWordOptions.h"
#include "render/games/JumblePicker.h"

#include <algorithm>

namespace qv {

int gameWordsWithoutClue() {
    const Globals& g = globals();
    const int last = std::clamp(g.ftotalwords, 0, g.flist.upper());
    int missing = 0;
    for (int k = 1; k <= last; ++k)
        if (!g.flist(k).isEmpty() && g.fclues(k).trimmed().isEmpty())
            ++missing;
    return missing;
}

QStringList jumblePickedWords() {
    const Globals& g = globals();
    const int n = std::min({static_cast<int>(g.Jumbleword.size()), g.Jword.upper(), kMaxJumbleLetters});
    QStringList picked;
    for (int k = 1; k <= n; ++k) {
        const QString& word = g.Jword(k);
        if (!word.isEmpty() && !picked.contains(word, Qt::CaseInsensitive))
            picked << word;
    }
    return picked;
}

QStringList jumbleWordsNotUsed() {
    const Globals& g = globals();
    const QStringList picked = jumblePickedWords();
    QStringList notUsed;
    for (int l = 1; l <= std::clamp(g.ftotalwords, 0, g.flist.upper()); ++l) {
        const QString& word = g.flist(l);
        // The secret word is on the sheet as its answer.
        if (!word.isEmpty() && !picked.contains(word, Qt::CaseInsensitive) &&
            word.compare(g.Jumbleword, Qt::CaseInsensitive) != 0)
            notUsed << word;
    }
    return notUsed;
}

void noticeJumbleWordsNotUsed() {
    const QStringList notUsed = jumbleWordsNotUsed();
    if (notUsed.isEmpty())
        return;
    const Globals& g = globals();
    MessageOk(App::kJumbleWordsNotUsed(),
              App::kJumbleWordsNotUsed1().arg(g.Jumbleword, QString::number(jumblePickedWords().size()),
                                              QString::number(std::clamp(g.ftotalwords, 0, g.flist.upper())),
                                              notUsed.join(QStringLiteral(", "))));
}

int jumbleWordsWithoutClue() {
    const Globals& g = globals();
    const int last = std::clamp(g.ftotalwords, 0, g.flist.upper());
    int missing = 0;
    for (const QString& word : jumblePickedWords()) {
        for (int l = 1; l <= last; ++l) {
            if (g.flist(l).compare(word, Qt::CaseInsensitive) == 0) {
                if (g.fclues(l).trimmed().isEmpty())
                    ++missing;
                break;
            }
        }
    }
    return missing;
}

bool printDespiteMissingClues(int missing) {
    if (missing <= 0)
        return true;
    return MessageSelect(App::kClueError(), missingClueExplanation(missing), QString(), App::kContinue(), QString(),
                         App::kCancel()) == 1;
}

QStringList findAWordLeftOut(int* listed) {
    const Globals& g = globals();
    const int count = std::clamp(g.fwcnt, 0, g.fwords.upper());
    const int placed = std::clamp(g.ftotalwords, 0, g.flist.upper());
    // The layout places the list's words in list order, so the placed list follows it.
    QStringList leftOut;
    int next = 1;
    int words = 0;
    for (int k = 1; k <= count; ++k) {
        const QString& word = g.fwords(k);
        if (word.isEmpty())
            continue;
        ++words;
        if (next <= placed && g.flist(next).compare(word, Qt::CaseInsensitive) == 0)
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
    if (n > shown)
        words += App::kLeftOutMore().arg(n - shown);
    const QString lead = n == 1 ? oneLead.arg(listed).arg(words) : manyLead.arg(n).arg(listed).arg(words);
    return lead + advice;
}

bool smallerThanTheLargestGrid(int columns, int rows) {
    return columns < CellArray<QString>::upper1() || rows < CellArray<QString>::upper2();
}

} // namespace

bool findAWordGridCanGrow() {
    const Globals& g = globals();
    return g.worksheet == PuzzleKind::FindAWord && smallerThanTheLargestGrid(g.fxzone, g.fyzone);
}

bool crosswordGridCanGrow() {
    const Globals& g = globals();
    return smallerThanTheLargestGrid(g.xzone, g.yzone);
}

QString leftOutExplanation(const QStringList& leftOut, int listed, bool gridCanGrow, int shown, LeftOutOf of) {
    const bool exported = of == LeftOutOf::Export;
    return leftOutText(leftOut, listed, exported ? App::kLeftOutOfExportOne() : App::kLeftOutOne(),
                       exported ? App::kLeftOutOfExportMany() : App::kLeftOutMany(),
                       gridCanGrow ? App::kLeftOutLargerGrid() : App::kLeftOutFixedGrid(), shown);
}

QStringList crosswordWordsLeftOut() {
    const Globals& g = globals();
    QStringList leftOut;
    for (int k = 1; k <= std::clamp(g.ucnt, 0, g.ulist.upper()); ++k)
        if (!g.ulist(k).isEmpty())
            leftOut << g.ulist(k);
    return leftOut;
}

void noticeCrosswordWordsLeftOut(LeftOutOf of) {
    const QStringList leftOut = crosswordWordsLeftOut();
    if (!leftOut.isEmpty())
        MessageOk(App::kWordsLeftOut(),
                  leftOutExplanation(leftOut, globals().totalwords + static_cast<int>(leftOut.size()),
                                     crosswordGridCanGrow(), kNameEveryWord, of));
}

QStringList gameWordsLeftOut(int* listed) {
    const Globals& g = globals();
    const int placed = std::clamp(g.totalwords, 0, g.list.upper());
    const int inGame = std::clamp(g.ftotalwords, 0, g.flist.upper());
    // Only a game drawn from the crossword's placed words leaves the unused ones out; a list
    // of its own (a file, the dictionary) has nothing to do with them.
    bool fromCrossword = placed > 0 && inGame == placed;
    for (int k = 1; fromCrossword && k <= placed; ++k)
        fromCrossword = g.flist(k).compare(g.list(k), Qt::CaseInsensitive) == 0;
    const QStringList leftOut = fromCrossword ? crosswordWordsLeftOut() : QStringList();
    if (listed)
        *listed = inGame + static_cast<int>(leftOut.size());
    return leftOut;
}

QString gameLeftOutExplanation(const QStringList& leftOut, int listed, int shown) {
    return leftOutText(leftOut, listed, App::kGameLeftOutOne(), App::kGameLeftOutMany(),
                       crosswordGridCanGrow() ? App::kGameLeftOutAdvice() : App::kGameLeftOutAdviceLargestGrid(),
                       shown);
}

void noticeGameWordsLeftOut(int shown) {
    int listed = 0;
    const QStringList leftOut = gameWordsLeftOut(&listed);
    if (!leftOut.isEmpty())
        MessageOk(App::kWordsLeftOut(), gameLeftOutExplanation(leftOut, listed, shown));
}

} // namespace qv

#include "documents/OpenPuzzle.h"

#include "documents/IpuzFile.h"
#include "documents/PuzFile.h"
#include "documents/PuzzleFile.h"
#include "model/FindAWordLayout.h"
#include "model/Globals.h"
#include "platform/TextLines.h"
#include "platform/ReadFile.h"
#include "kinds/PuzzleKinds.h"
#include "model/BestLayout.h"
#include "render/crossword/ClueLists.h"
#include "text/App.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>

#include <algorithm>

namespace qv {

namespace {

int clampedColumns(int columns) { return std::clamp(columns, 0, CellArray<QString>::upper1()); }
int clampedRows(int rows) { return std::clamp(rows, 0, CellArray<QString>::upper2()); }

// An applied shape marks the cells inside it with 2.
bool outsideShape(const Globals& g, int column, int row) { return g.applyshape == 1 && g.grid(column, row) != 2; }

// The letters of the entry starting at (column, row) in the main grid, read along it.
QString answerAt(const Globals& g, int column, int row, int direction) {
    QString answer;
    const int columns = clampedColumns(g.xzone);
    const int rows = clampedRows(g.yzone);
    while (column <= columns && row <= rows && !g.letter(column, row).isEmpty()) {
        answer += g.letter(column, row);
        if (direction == 2)
            ++column;
        else
            ++row;
    }
    return answer;
}

} // namespace

namespace {

// How many layouts the search tries for a file's grid: enough to place the words as well as
// Best Layout mostly does, few enough that an export of the longest list takes a moment. The
// bound is a count, not a time, so the same crossword gives the same file on any machine.
constexpr int kFileLayouts = 1000;

// Lays the crossword's entries out again in its grid and shape, each answer one run of
// letters, and numbers the grid afresh.
void layOutAgain(OpenCrossword& out) {
    std::vector<OpenCrossword::Entry> placed = out.across;
    placed.insert(placed.end(), out.down.begin(), out.down.end());
    LayoutProblem problem;
    problem.columns = out.width;
    problem.rows = out.height;
    if (std::find(out.cells.begin(), out.cells.end(), OpenCrossword::Cell::Outside) != out.cells.end())
        for (const OpenCrossword::Cell cell : out.cells)
            problem.shape.push_back(cell != OpenCrossword::Cell::Outside);
    for (const OpenCrossword::Entry& e : placed)
        problem.words << e.answer;
    LayoutSearchLimits limits;
    limits.seed = bestLayoutSeed(problem);
    limits.layouts = kFileLayouts;
    const LayoutPlan plan = findBestLayout(problem, limits);

    for (std::size_t i = 0; i < out.cells.size(); ++i) {
        if (out.cells[i] == OpenCrossword::Cell::Letter)
            out.cells[i] = OpenCrossword::Cell::Block;
        out.letters[i].clear();
        out.numbers[i] = 0;
    }
    for (const WordPlacement& at : plan.placed) {
        const QString& answer = placed[static_cast<std::size_t>(at.entry)].answer;
        for (qsizetype i = 0; i < answer.size(); ++i) {
            const int k = static_cast<int>(i);
            const auto cell = static_cast<std::size_t>(out.index(at.x - 1 + (at.dir == 2 ? k : 0),
                                                                 at.y - 1 + (at.dir == 1 ? k : 0)));
            out.cells[cell] = OpenCrossword::Cell::Letter;
            if (out.letters[cell].isEmpty())
                out.letters[cell] = answer.mid(i, 1);
        }
    }
    auto open = [&](int column, int row) {
        return column >= 0 && row >= 0 && column < out.width && row < out.height &&
               out.cells[static_cast<std::size_t>(out.index(column, row))] == OpenCrossword::Cell::Letter;
    };
    for (const GridEntry& e : gridEntries(out.width, out.height, open))
        out.numbers[static_cast<std::size_t>(e.cell)] = e.number;
    out.across.clear();
    out.down.clear();
    for (const WordPlacement& at : plan.placed) {
        OpenCrossword::Entry e = placed[static_cast<std::size_t>(at.entry)];
        e.number = out.numbers[static_cast<std::size_t>(out.index(at.x - 1, at.y - 1))];
        (at.dir == 2 ? out.across : out.down).push_back(e);
    }
    for (auto* list : {&out.across, &out.down})
        std::sort(list->begin(), list->end(),
                  [](const OpenCrossword::Entry& a, const OpenCrossword::Entry& b) { return a.number < b.number; });
    for (const int entry : plan.unused) {
        const OpenCrossword::Entry& e = placed[static_cast<std::size_t>(entry)];
        QString answer = e.answer;
        QString clue;
        takeEnumeration(answer, clue, e.enumeration);
        out.leftOut << answer;
    }
    out.laidOutAgain = true;
}

} // namespace

std::vector<GridEntry> gridEntries(int width, int height, const std::function<bool(int, int)>& open) {
    std::vector<GridEntry> out;
    int number = 0;
    for (int row = 0; row < height; ++row) {
        for (int column = 0; column < width; ++column) {
            if (!open(column, row))
                continue;
            const bool across = !open(column - 1, row) && open(column + 1, row);
            const bool down = !open(column, row - 1) && open(column, row + 1);
            if (!across && !down)
                continue;
            ++number;
            if (across)
                out.push_back({row * width + column, true, number});
            if (down)
                out.push_back({row * width + column, false, number});
        }
    }
    return out;
}

OpenCrossword::Entry crosswordEntry(int number, const QString& answer, const QString& clue) {
    if (!answer.contains(u' '))
        return {number, answer, clue, QString()};
    return {number, QString(answer).remove(u' '), clue, characterLengthText(answer)};
}

QString clueWithEnumeration(const OpenCrossword::Entry& entry) {
    if (entry.enumeration.isEmpty())
        return entry.clue;
    const QString enumeration = QStringLiteral("(") + entry.enumeration + QStringLiteral(")");
    return entry.clue.trimmed().isEmpty() ? enumeration : entry.clue.trimmed() + u' ' + enumeration;
}

namespace {
// The lengths of the words an enumeration gives ("3,5", "3 5", "(3,5)"; a hyphened word, "2-4",
// is one word as long as both): nullopt unless it gives two words or more.
std::optional<std::vector<int>> wordLengths(QString enumeration) {
    enumeration = enumeration.trimmed();
    if (enumeration.startsWith(u'(') && enumeration.endsWith(u')'))
        enumeration = enumeration.mid(1, enumeration.size() - 2);
    static const QRegularExpression between(QStringLiteral("[,\\s]+"));
    const QStringList words = enumeration.split(between, Qt::SkipEmptyParts);
    if (words.size() < 2)
        return std::nullopt;
    std::vector<int> out;
    for (const QString& word : words) {
        int length = 0;
        for (const QString& part : word.split(u'-')) {
            bool ok = false;
            const int n = part.toInt(&ok);
            if (!ok || n < 1 || n > kLongestListWord)
                return std::nullopt;
            length += n;
        }
        out.push_back(length);
    }
    return out;
}
} // namespace

void takeEnumeration(QString& answer, QString& clue, const QString& given) {
    if (answer.contains(u' '))
        return;
    static const QRegularExpression atTheEnd(QStringLiteral("\\s*\\(([0-9][0-9,\\- ]*)\\)\\s*$"));
    const QRegularExpressionMatch inClue = atTheEnd.match(clue);
    const std::optional<std::vector<int>> lengths = wordLengths(given.isEmpty() ? inClue.captured(1) : given);
    if (!lengths)
        return;
    qsizetype total = 0;
    for (const int n : *lengths)
        total += n;
    if (total != answer.size())
        return;
    QString spaced;
    qsizetype at = 0;
    for (const int n : *lengths) {
        if (at > 0)
            spaced += u' ';
        spaced += answer.mid(at, n);
        at += n;
    }
    answer = spaced;
    // The lengths came after the clue: the sheet gives them itself where it is asked to. Given
    // beside it, they leave the clue as it is.
    if (given.isEmpty())
        clue = clue.left(inClue.capturedStart());
}

OpenCrossword openCrosswordFromState(Globals& g) {
    g.cluenum();
    OpenCrossword out;
    out.width = clampedColumns(g.xzone);
    out.height = clampedRows(g.yzone);
    const std::size_t size = static_cast<std::size_t>(out.width * out.height);
    out.cells.resize(size, OpenCrossword::Cell::Block);
    out.letters.resize(size);
    out.numbers.resize(size, 0);
    for (int row = 1; row <= out.height; ++row) {
        for (int column = 1; column <= out.width; ++column) {
            const auto at = static_cast<std::size_t>(out.index(column - 1, row - 1));
            const QString& letter = g.letter(column, row);
            if (!letter.isEmpty()) {
                out.cells[at] = OpenCrossword::Cell::Letter;
                out.letters[at] = letter;
                out.numbers[at] = g.clnum(column, row);
            } else if (outsideShape(g, column, row)) {
                out.cells[at] = OpenCrossword::Cell::Outside;
            }
        }
    }
    auto entries = [&](int count, const WordTable<int>& numbers, const WordTable<int>& placed, int direction) {
        std::vector<OpenCrossword::Entry> list;
        for (int k = 1; k <= std::min(count, WordTable<int>::upper()); ++k) {
            const int p = placed(k);
            if (p < 1 || p > WordTable<int>::upper())
                continue;
            list.push_back(crosswordEntry(numbers(k), answerAt(g, g.listx(p), g.listy(p), direction),
                                          openFormatText(g.clist(p))));
        }
        return list;
    };
    out.across = entries(g.ac, g.aq, g.acl, 2);
    out.down = entries(g.dc, g.dq, g.dcl, 1);
    // The sheet gives the blank between an answer's words a square of its own; a file cannot.
    bool severalWords = false;
    for (const auto* list : {&out.across, &out.down})
        for (const OpenCrossword::Entry& e : *list)
            severalWords = severalWords || !e.enumeration.isEmpty();
    if (severalWords)
        layOutAgain(out);
    // The texts of the sheet printed last, unless they were given for another kind: one made
    // from the crossword and left again leaves them behind, and the crossword goes out with its
    // own, as its puzzle file holds them.
    const bool another = g.instructionsKind != PuzzleKind::None && g.instructionsKind != g.worksheet;
    const CrosswordTexts texts = another ? crosswordTexts(g) : CrosswordTexts{g.Puzzletitle, g.instructions};
    out.title = openFormatText(texts.title);
    out.author = openFormatText(g.author);
    out.intro = openFormatText(texts.instructions);
    return out;
}

OpenWordSearch openWordSearchFromState(const PuzzleDocument& g) {
    OpenWordSearch out;
    out.width = clampedColumns(g.fxzone);
    out.height = clampedRows(g.fyzone);
    auto cased = [&](const QString& text) { return g.flettercase == 1 ? text : text.toLower(); };
    for (int row = 1; row <= out.height; ++row) {
        for (int column = 1; column <= out.width; ++column) {
            QString letter = g.fletter(column, row);
            if (letter.isEmpty())
                letter = g.fill(column, row);
            out.letters.push_back(cased(letter));
        }
    }
    const int placed = std::clamp(g.ftotalwords, 0, WordTable<QString>::upper());
    for (int k = 1; k <= placed; ++k) {
        const QString word = findAWordRun(openFormatText(g.flist(k)));
        if (word.isEmpty())
            continue;
        const WordStep step = findWordStep(g.flistd(k));
        // The word as the grid spells it, so the two never differ in letter case.
        OpenWordSearch::Word w;
        int column = g.flistx(k);
        int row = g.flisty(k);
        for (qsizetype i = 0; i < word.size(); ++i) {
            w.cells.emplace_back(column, row);
            const bool inside = column >= 1 && row >= 1 && column <= out.width && row <= out.height;
            w.text += inside ? out.letters[static_cast<std::size_t>((row - 1) * out.width + column - 1)]
                             : cased(word.mid(i, 1));
            column += step.dx;
            row += step.dy;
        }
        out.words.push_back(std::move(w));
    }
    out.title = openFormatText(g.Puzzletitle);
    out.author = openFormatText(g.author);
    out.intro = openFormatText(g.instructions);
    return out;
}

namespace {
OpenFormatExport exportOf(const PuzzleDocument& g) {
    const PuzzleKindDescriptor* kind = findPuzzleKind(g.worksheet);
    return kind ? kind->openFormatExport : OpenFormatExport::None;
}
} // namespace

bool crosswordExportOffered(const PuzzleDocument& g) {
    return g.totalwords > 0 && exportOf(g) == OpenFormatExport::Crossword;
}

bool wordSearchExportOffered(const PuzzleDocument& g) {
    return g.ftotalwords > 0 && g.fxzone > 0 && g.fyzone > 0 && exportOf(g) == OpenFormatExport::WordSearch;
}

QString openFormatFaultText(OpenFormatFault fault, const QString& detail) {
    switch (fault) {
    case OpenFormatFault::None:
        return QString();
    case OpenFormatFault::Unreadable:
        return App::kOpenFormatUnreadable();
    case OpenFormatFault::TooLarge:
        return App::kOpenFormatTooLarge();
    case OpenFormatFault::NotJson:
        return App::kOpenFormatNotJson();
    case OpenFormatFault::NotObject:
        return App::kOpenFormatNotObject();
    case OpenFormatFault::UnknownKind:
        return App::kOpenFormatUnknownKind();
    case OpenFormatFault::BadDimensions:
        return App::kOpenFormatBadDimensions();
    case OpenFormatFault::BadCell:
        return App::kOpenFormatBadCell();
    case OpenFormatFault::Truncated:
        return App::kOpenFormatTruncated();
    case OpenFormatFault::NotPuzFile:
        return App::kOpenFormatNotPuzFile();
    case OpenFormatFault::BadChecksum:
        return App::kOpenFormatBadChecksum();
    case OpenFormatFault::Scrambled:
        return App::kOpenFormatScrambled();
    case OpenFormatFault::ClueCount:
        return App::kOpenFormatClueCount();
    case OpenFormatFault::NoWords:
        return App::kOpenFormatNoWords();
    case OpenFormatFault::BadRebus:
        return App::kOpenFormatBadRebus();
    case OpenFormatFault::NoSolution:
        return App::kOpenFormatNoSolution();
    case OpenFormatFault::UnmappedClue:
        return App::kOpenFormatUnmappedClue().arg(namedInMessage(detail));
    case OpenFormatFault::ClueSets:
        return App::kOpenFormatClueSets().arg(namedInMessage(detail));
    }
    return QString();
}

QString openFormatText(const QString& value) {
    const QString line = oneLine(value);
    QString out;
    out.reserve(line.size());
    for (const QChar c : line) {
        if (c == u'\t')
            out += u' ';
        // A byte-order mark is invisible, and the JSON reader drops one at the start of each
        // string but keeps it elsewhere: left in, a word would read back differently by where
        // it stood in a cell.
        else if (c.category() != QChar::Other_Control && c != QChar::ByteOrderMark)
            out += c;
    }
    return out;
}

namespace {
// A crossword's answer of several words keeps the plain blanks between them: a word/clue list
// with colons brings such an answer into the crossword, and its exported file must bring it back.
// A word search's word is one run of letters, as its grid spells it. Any other blank or a control
// character leaves the word out.
bool importableWord(const QString& word, bool wordSearch) {
    QString joined = word;
    if (!wordSearch)
        joined.remove(u' ');
    return !joined.isEmpty() && !hasBlankOrControl(joined);
}
} // namespace

QString openFormatAuthor(const QString& author) {
    QString out = openFormatText(author).trimmed();
    if (out.size() > kOpenFormatAuthorMost) {
        // A letter is never cut in two: not one of two halves, nor one whose accent follows
        // it, nor a flag.
        out.truncate(wholeCharacterCut(out, kOpenFormatAuthorMost));
        out = out.trimmed();
    }
    return out;
}

ImportRead importFromEntries(const QStringList& words, const QStringList& clues, const ImportTexts& texts,
                             bool wordSearch) {
    ImportedPuzzle puzzle;
    puzzle.title = openFormatText(texts.title).trimmed();
    puzzle.author = openFormatAuthor(texts.author);
    puzzle.intro = openFormatText(texts.intro).trimmed();
    puzzle.wordSearch = wordSearch;
    // The word list holds one entry fewer than its table: the 200th word is refused on entry.
    const int most = WordTable<QString>::upper() - 1;
    // A crossword may hold one word twice with two clues (the window asks, and keeps both when
    // told to): each is an entry of its own. An entry met again, word and clue alike, is taken
    // once, as a word search's words without clues are, and named.
    WordsOnce once;
    for (qsizetype i = 0; i < words.size() && puzzle.words.size() < most; ++i) {
        // One blank between an answer's words, as a list gives them.
        static const QRegularExpression blanks(QStringLiteral(" {2,}"));
        const QString word = words[i].trimmed().toUpper().replace(blanks, QStringLiteral(" "));
        const QString clue = openFormatText(clues.value(i)).trimmed();
        if (word.size() < 2 || !importableWord(word, wordSearch))
            continue;
        // Measured as the grid holds it, the blank between an answer's words a square too.
        if (word.size() > kLongestListWord) {
            puzzle.leftOut.tooLong.add(word);
            continue;
        }
        if (!once.take(word, clue))
            continue;
        puzzle.words << word;
        puzzle.clues << clue;
    }
    puzzle.leftOut.repeated = once.repeated;
    if (puzzle.words.isEmpty())
        return importRefused(OpenFormatFault::NoWords);
    return ImportRead{std::move(puzzle), OpenFormatFault::None, QString()};
}

bool isOpenFormatFileName(const QString& fileName) {
    return fileName.endsWith(QLatin1String(".ipuz"), Qt::CaseInsensitive) ||
           fileName.endsWith(QLatin1String(".puz"), Qt::CaseInsensitive);
}

ImportRead readOpenFormatFile(const QString& path) {
    QFile f(path);
    if (!openToRead(f))
        return importRefused(OpenFormatFault::Unreadable);
    // Read one byte past the bound: a file that gives it is too large, whatever its size says.
    const QByteArray data = f.read(kOpenFormatMostBytes + 1);
    if (data.size() > kOpenFormatMostBytes)
        return importRefused(OpenFormatFault::TooLarge);
    if (f.error() != QFileDevice::NoError)
        return importRefused(OpenFormatFault::Unreadable);
    if (path.endsWith(QLatin1String(".puz"), Qt::CaseInsensitive))
        return readPuz(data);
    return readIpuz(data);
}

} // namespace qv

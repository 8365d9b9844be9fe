// The sorted lists printed on the sheets follow the print language's alphabetical order, as a
// reader expects: an accented word sorts with its plain letter (ÉCLAIR between EAGLE and
// OLIVE, not after ZEBRA), through the whole report with the program's renderers.

#include "model/FindAWordLayout.h"
#include "kinds/PuzzleReport.h"
#include "kinds/PuzzleReport.h"
#include "text/Catalogue.h"
#include "text/PrintOrder.h"

#include "support/PuzzleFixture.h"
#include "support/ReportHarness.h"

#include <QStringList>

using namespace qv;
using namespace qv::test;

namespace {

const QStringList kWords = {QStringLiteral("TEA"), QString::fromUtf8("ÉCLAIR"), QStringLiteral("ZEBRA"),
                            QStringLiteral("EAGLE"), QStringLiteral("OLIVE")};
const QStringList kInOrder = {QStringLiteral("EAGLE"), QString::fromUtf8("ÉCLAIR"), QStringLiteral("OLIVE"),
                              QStringLiteral("TEA"), QStringLiteral("ZEBRA")};

// The list words in the order a sheet's texts first name them (a text names a word when one of
// its blank-separated parts is the word).
QStringList wordOrder(const RecordingSurface& sheet) {
    QStringList seen;
    for (const auto& op : sheet.opsOf(QStringLiteral("text")))
        for (const QString& part : op.text.split(u' ', Qt::SkipEmptyParts))
            if (kWords.contains(part) && !seen.contains(part))
                seen << part;
    return seen;
}

// A fresh state in English holding the words as the kind's list, printed with its answer sheet.
std::unique_ptr<ReportHarness<>> printWords(PuzzleKind kind) {
    resetGlobals();
    Globals& g = globals();
    g.applyStartValues();
    Catalogue::setInterfaceLanguage(QString());
    g.PrintLanguage = QStringLiteral("Default");
    g.puzzlefont = g.cluefont = g.titlefont = QStringLiteral("Arial");
    g.cluesize = 12;
    g.flettercase = 1;
    g.Puzzletitle = QStringLiteral("Order");
    g.printpuzzle = true;
    g.printsolution = true;
    g.printwordlist = true;
    g.printclues = true;
    g.worksheet = kind;
    if (kind == PuzzleKind::StandardCrossword) {
        g.startpos = 1;
        for (const QString& w : kWords) {
            ++g.wcnt;
            g.words(g.wcnt) = w;
            g.clues(g.wcnt) = QStringLiteral("c%1").arg(g.wcnt);
            g.Setwords();
        }
        EXPECT_EQ(g.totalwords, kWords.size());
    } else if (kind == PuzzleKind::FindAWord) {
        for (const QString& w : kWords) {
            ++g.fwcnt;
            g.fwords(g.fwcnt) = w;
        }
        g.wordlisttype = 1;
        g.fxzone = g.fyzone = 12;
        g.direction = 2;
        fillletters(globals());
        g.SetFwords();
        EXPECT_EQ(g.ftotalwords, kWords.size());
    } else {
        int k = 0;
        for (const QString& w : kWords) {
            ++k;
            g.flist(k) = w;
            g.fclues(k) = QStringLiteral("c%1").arg(k);
        }
        g.ftotalwords = k;
    }
    auto h = std::make_unique<ReportHarness<>>(puzzleKindDescriptors());
    h->run();
    return h;
}

using PrintedListOrderTest = PuzzleFixture;

TEST_F(PrintedListOrderTest, EverySortedPrintedListPutsAnAccentedWordWithItsPlainLetter) {
    struct Case {
        PuzzleKind kind;
        size_t sheet;
        const char* list;
    };
    const Case cases[] = {
        {PuzzleKind::StandardCrossword, 0, "the crossword's word list"},
        {PuzzleKind::FindAWord, 0, "the find-a-word list"},
        {PuzzleKind::FindAWord, 1, "the find-a-word solution list"},
        {PuzzleKind::WordMatch, 0, "word match column A"},
        {PuzzleKind::WordMatch, 1, "word match answers"},
        {PuzzleKind::WordDefinitions, 0, "word definitions column A"},
    };
    for (const Case& c : cases) {
        const auto h = printWords(c.kind);
        ASSERT_GT(h->job().sheets.size(), c.sheet) << c.list;
        EXPECT_EQ(wordOrder(*h->job().sheets.at(c.sheet)), kInOrder) << c.list;
    }
}

TEST(PrintOrder, FollowsThePrintLanguage) {
    // Swedish puts Å, Ä and Ö after Z; German sorts Ä with A; letter case makes no difference.
    QStringList swedish = {QString::fromUtf8("ÅNGSTRÖM"), QStringLiteral("ZEBRA"), QStringLiteral("apple")};
    sortForPrint(swedish, QStringLiteral("sv"));
    EXPECT_EQ(swedish, (QStringList{QStringLiteral("apple"), QStringLiteral("ZEBRA"), QString::fromUtf8("ÅNGSTRÖM")}));
    QStringList german = {QStringLiteral("ZEBRA"), QString::fromUtf8("ÄPFEL"), QStringLiteral("AFFE")};
    sortForPrint(german, QStringLiteral("de"));
    EXPECT_EQ(german, (QStringList{QStringLiteral("AFFE"), QString::fromUtf8("ÄPFEL"), QStringLiteral("ZEBRA")}));
    // Equal but for case: the list's own order stays.
    QStringList same = {QStringLiteral("tea"), QStringLiteral("TEA"), QStringLiteral("Tea")};
    sortForPrint(same, QStringLiteral("Default"));
    EXPECT_EQ(same, (QStringList{QStringLiteral("tea"), QStringLiteral("TEA"), QStringLiteral("Tea")}));
    // An empty entry sorts first, and an unknown code sorts as English does.
    QStringList english = {QString::fromUtf8("ÉCLAIR"), QStringLiteral("TEA"), QString()};
    sortForPrint(english, QStringLiteral("xx"));
    EXPECT_EQ(english, (QStringList{QString(), QString::fromUtf8("ÉCLAIR"), QStringLiteral("TEA")}));
}

} // namespace

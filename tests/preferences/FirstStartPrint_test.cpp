#include "preferences/PrefsFile.h"

#include "preferences/PreferenceTable.h"
#include "report/PdfPrinting.h"
#include "kinds/PuzzleReport.h"
#include "support/PuzzleFixture.h"
#include "support/ReportHarness.h"
#include "support/SheetBounds.h"
#include "support/SheetSetups.h"
#include "support/TempConfigFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>

using namespace qv;
using namespace qv::test;

namespace {

// The main window's start-up on a machine that has never saved preferences: the start values,
// then the preferences, then a few typed words with clues.
class FirstStartPrint : public PuzzleFixture {
protected:
    FirstStartPrint() {
        EXPECT_FALSE(QFile::exists(preferencesPath()));
        readPreferences(g);
        const QStringList words{"PLANET", "ORBIT", "COMET", "MOON", "STAR", "NEBULA"};
        const QStringList clues{"Earth is one", "Path around the sun", "Icy visitor with a tail",
                                "It lights the night", "The sun is one", "Cloud of gas and dust"};
        for (int i = 0; i < words.size(); ++i)
            type(words[i], clues[i]);
        // File > Print opens the print options window first; ticking its Solution box from the
        // settings puts the report on the puzzle sheet.
        g.solution = 0;
    }
    TempConfigFolder config;

    // The clues of the placed words.
    QStringList placedClues() const {
        QStringList out;
        for (int k = 1; k <= g.totalwords; ++k)
            out << g.clist(k);
        return out;
    }

    static int pageCount(const QByteArray& pdf) {
        static const QRegularExpression page(QStringLiteral("/Type\\s*/Page(?![s\\w])"));
        return static_cast<int>(QString::fromLatin1(pdf).count(page));
    }
};

TEST_F(FirstStartPrint, PrintsTheTitleTheCluesAndTheAnswerSheet) {
    ASSERT_GE(g.totalwords, 3);

    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("first-start.pdf"));
    ASSERT_TRUE(printPuzzleToPdf(globals(), file));
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(pageCount(f.readAll()), 2); // the puzzle with its clues, then the answers
    const QString keep = qEnvironmentVariable("QV_KEEP_FIRST_START_PDF");
    if (!keep.isEmpty()) {
        QFile::remove(keep);
        QFile::copy(file, keep);
    }

    // The same sheets on a recording job, to see what is drawn where.
    ReportHarness<> h(puzzleKindDescriptors());
    h.run();
    ASSERT_EQ(h.job().sheets.size(), 2u);

    const auto* title = h.text(0, QStringLiteral("Crossword Puzzle"));
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->style.size, 32);
    EXPECT_EQ(title->style.font, "Arial");

    const auto* across = h.text(0, QStringLiteral("Across Clues"));
    const auto* down = h.text(0, QStringLiteral("Down Clues"));
    ASSERT_NE(across, nullptr);
    ASSERT_NE(down, nullptr);
    // The clue headings sit below the grid's last row of cells.
    double gridBottom = 0;
    for (const auto& op : h.job().sheets[0]->opsOf("rect"))
        if (op.rect.width() == 21 && op.rect.height() == 21)
            gridBottom = std::max(gridBottom, op.rect.bottom());
    ASSERT_GT(gridBottom, 0);
    EXPECT_GT(across->rect.y(), gridBottom);
    EXPECT_GT(down->rect.y(), gridBottom);

    // Every placed word's clue is printed on the puzzle sheet at the clue size.
    const QString sheet0 = h.job().textsOn(0).join(u'\n');
    const QStringList clues = placedClues();
    for (const QString& clue : clues)
        EXPECT_TRUE(sheet0.contains(clue)) << clue.toStdString();
    int clueTexts = 0;
    for (const auto& op : h.texts(0))
        if (std::any_of(clues.begin(), clues.end(), [&](const QString& c) { return op.text.contains(c); })) {
            EXPECT_EQ(op.style.size, 12) << op.text.toStdString();
            ++clueTexts;
        }
    EXPECT_EQ(clueTexts, g.totalwords) << h.job().textsOn(0).join(u'|').toStdString();

    // The answer sheet shows every letter of the grid.
    int letters = 0;
    for (int r = 1; r <= g.yzone; ++r)
        for (int c = 1; c <= g.xzone; ++c)
            letters += g.letter(c, r).isEmpty() ? 0 : 1;
    int drawnLetters = 0;
    for (const auto& op : h.texts(1))
        if (op.text.size() == 1 && op.text[0].isLetter())
            ++drawnLetters;
    EXPECT_EQ(drawnLetters, letters);
    EXPECT_EQ(h.text(0, QStringLiteral("PLANET")), nullptr); // no answers on the puzzle sheet
}

TEST_F(FirstStartPrint, TickingFooterPrintsTheCreditLine) {
    g.printfooter = true;
    ReportHarness<> h(puzzleKindDescriptors());
    h.run();
    ASSERT_FALSE(h.job().sheets.empty());
    EXPECT_NE(h.text(0, defaultCreditLine()), nullptr);
}

// A preferences file edited by hand can hold a footer longer than the preferences window lets
// anyone type. Printed whole, it ran off both sides of every paper. It is taken as the
// window's field would take it, cut after its last character that fits there.
TEST_F(FirstStartPrint, AFooterLongerThanTheWindowTakesIsCutThereAndStaysOnTheSheet) {
    const QString school = QStringLiteral("Room 12, Mrs Smith's Year 5 class, St Mary's Primary School. ").repeated(3);
    const QString smiles = QStringLiteral("a") + QString::fromUtf8("\xF0\x9F\x98\x80").repeated(40);
    struct Case {
        const char* what;
        int line; // 47 holds the footer printed, 51 the footer kept while it is not printed
        QString written;
        QString taken;
    };
    const Case cases[] = {
        {"a printed footer of 186 characters", 47, school, school.left(kFooterLongest)},
        {"a kept footer of 186 characters", 51, school, school.left(kFooterLongest)},
        // The 60th unit opens a character the cut would split: the whole character goes.
        {"a footer of 40 emoji after a letter", 47, smiles, smiles.left(kFooterLongest - 1)},
        {"a footer as long as the window takes", 47, school.left(kFooterLongest), school.left(kFooterLongest)},
    };
    const auto fresh = std::make_unique<Globals>();
    applyPreferenceDefaults(*fresh);
    const QList<QByteArray> firstStart = preferencesText(*fresh).split('\n');
    for (const Case& c : cases) {
        QList<QByteArray> lines = firstStart;
        lines[c.line - 1] = c.written.toUtf8();
        QDir().mkpath(QFileInfo(preferencesPath()).absolutePath());
        QFile f(preferencesPath());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(lines.join('\n'));
        f.close();

        g.printfooter = false; // as every start has it, before the file is read
        readPreferences(g);
        EXPECT_EQ(g.footer, c.taken) << c.what;
        g.printfooter = true; // ticked in the print options
        g.solution = 0;
        for (const Paper& paper : kPapers) {
            ReportHarness<> h(puzzleKindDescriptors());
            h.setup = paper.metrics();
            h.run();
            ASSERT_FALSE(h.job().sheets.empty()) << c.what;
            EXPECT_NE(h.text(0, c.taken), nullptr) << c.what << " on " << paper.name;
            const QStringList off = outside(*h.job().sheets[0]);
            EXPECT_TRUE(off.isEmpty()) << c.what << " on " << paper.name << ": " << off.join("; ").toStdString();
        }
    }
}

} // namespace

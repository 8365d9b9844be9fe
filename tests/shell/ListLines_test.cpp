// Word lists on the command line as teachers write them: a long word beside long clues, clues
// that hold the separator, a row written twice and answers of several words, each exported as
// an ipuz crossword and read back, with what the run says on standard error.

#include "documents/IpuzFile.h"
#include "documents/OpenPuzzle.h"
#include "support/ProgramRun.h"
#include "text/App.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

namespace qv {
namespace {

struct Exported {
    int status = -1;
    QString err;
    bool written = false; // the file exists
    ImportRead read;   // the exported crossword, read back
    QJsonObject ipuz;  // as the file holds it
};

// Exports the list as an ipuz crossword (or in `format`) with the program itself, as a teacher
// runs it.
Exported exportList(const QByteArray& list, const QString& format = QStringLiteral("ipuz")) {
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("lesson.txt"));
    QFile f(file);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(list);
    f.close();
    QDir(dir.path()).mkdir(QStringLiteral("out"));
    // Best Layout places every word of these small lists, and the same way on every run.
    const test::Outcome ran = test::runProgram({QStringLiteral("--default-settings"), QStringLiteral("--best-layout"),
                                                QStringLiteral("--export"), format,
                                                dir.filePath(QStringLiteral("out")), file},
                                               dir.filePath(QStringLiteral("config")));
    Exported run;
    run.status = ran.status;
    run.err = ran.err;
    QFile out(dir.filePath(QStringLiteral("out/lesson.") + format));
    run.written = out.exists();
    if (format == QStringLiteral("ipuz") && out.open(QIODevice::ReadOnly)) {
        const QByteArray bytes = out.readAll();
        run.read = readIpuz(bytes);
        run.ipuz = QJsonDocument::fromJson(bytes).object();
    }
    return run;
}

QStringList sorted(QStringList list) {
    list.sort();
    return list;
}

// A 22-letter word fits the 25-wide grid on every way in: beside 300-character clues, in a TAB
// list and in a colon list.
TEST(ListLines, AWordUpToTheGridsWidthIsTakenOnEveryList) {
    const QByteArray clue = QByteArray("A clue that goes on and on. ").repeated(11).left(300);
    const QByteArray word = "ELECTROENCEPHALOGRAPHS"; // 22 letters
    for (const char separator : {'\t', ':'}) {
        SCOPED_TRACE(separator == '\t' ? "TAB" : "colon");
        const Exported run = exportList(word + separator + clue + "\nhello" + separator + clue + "\nhorse" + separator +
                                   clue + "\n");
        EXPECT_EQ(run.status, 0) << run.err.toStdString();
        ASSERT_TRUE(run.read.ok());
        EXPECT_TRUE(run.read.puzzle->words.contains(QString::fromLatin1(word))) << run.err.toStdString();
    }
    // A longer word is named with the limit, and the others are taken.
    const Exported longer = exportList("ELECTROENCEPHALOGRAPHICALLY:By brain waves\nhorse:Rides\nsheep:Wool\n");
    EXPECT_TRUE(longer.err.contains(QStringLiteral("longer than 25 letters"))) << longer.err.toStdString();
    EXPECT_TRUE(longer.err.contains(QStringLiteral("ELECTROENCEPHALOGRAPHICALLY")));
}

// A clue that holds the list's separator keeps the rest of its line; a line that still gives
// no word is named; a row met again is one entry, and named.
TEST(ListLines, EveryLineGivesItsWordAndClueOrIsNamed) {
    const Exported colon = exportList("TIGER:Ratio 2:1\nLION:Meets at 10:30\n:no word\nTIGER:Ratio 2:1\n");
    EXPECT_EQ(colon.status, 0) << colon.err.toStdString();
    ASSERT_TRUE(colon.read.ok()) << colon.err.toStdString();
    EXPECT_EQ(sorted(colon.read.puzzle->words), (QStringList{"LION", "TIGER"}));
    EXPECT_EQ(sorted(colon.read.puzzle->clues), (QStringList{"MEETS AT 10:30", "RATIO 2:1"}));
    EXPECT_TRUE(colon.err.contains(QStringLiteral("\":no word\""))) << colon.err.toStdString();
    EXPECT_TRUE(colon.err.contains(QStringLiteral("more than once and is taken once: TIGER")));

    const Exported tab = exportList("HORSE\ttab\tinside\nDOG\tBarker\nDOG\tBarker\n");
    ASSERT_TRUE(tab.read.ok()) << tab.err.toStdString();
    EXPECT_EQ(sorted(tab.read.puzzle->words), (QStringList{"DOG", "HORSE"}));
    EXPECT_EQ(sorted(tab.read.puzzle->clues), (QStringList{"BARKER", "TAB INSIDE"}));
    EXPECT_TRUE(tab.err.contains(QStringLiteral("taken once: DOG"))) << tab.err.toStdString();
}

// An answer of several words goes into the file as its letters with its enumeration, in a grid
// laid out for it, and the run says so.
TEST(ListLines, AnAnswerOfSeveralWordsIsExportedAsItsLetters) {
    const Exported run = exportList("ICE CREAM:Cold treat\nMILK:White drink\n");
    EXPECT_EQ(run.status, 0) << run.err.toStdString();
    ASSERT_TRUE(run.read.ok());
    EXPECT_TRUE(run.read.puzzle->words.contains(QStringLiteral("ICE CREAM")));
    EXPECT_TRUE(run.err.contains(QStringLiteral("The file's grid is laid out again"))) << run.err.toStdString();
    for (const QJsonValue& row : run.ipuz.value("solution").toArray())
        for (const QJsonValue& cell : row.toArray())
            EXPECT_NE(cell.toString(), QStringLiteral(" "));
    bool enumerated = false;
    for (const QString direction : {"Across", "Down"})
        for (const QJsonValue& clue : run.ipuz.value("clues").toObject().value(direction).toArray())
            enumerated = enumerated || (clue.toObject().value("clue").toString() == "COLD TREAT" &&
                                        clue.toObject().value("enumeration").toString() == "3,5");
    EXPECT_TRUE(enumerated);
}

// A Hebrew list is laid out right to left on the command line as in the window; crossword
// files have no way to say so, and both exports are refused with the reason, writing nothing.
TEST(ListLines, ARightToLeftListIsNotExportedBackwards) {
    const QByteArray hebrew = "שלום\tA greeting\nלחם\tBread\nמלח\tSalt\nמים\tWater\n";
    for (const auto& [format, name] : {std::pair{"ipuz", "ipuz"}, std::pair{"puz", "Across Lite"}}) {
        SCOPED_TRACE(format);
        const Exported run = exportList(hebrew, QString::fromLatin1(format));
        EXPECT_EQ(run.status, 1);
        EXPECT_TRUE(run.err.contains(App::kOpenFormatRightToLeft1().arg(QString::fromLatin1(name)))) << run.err.toStdString();
        EXPECT_FALSE(run.written);
    }
}

// A list of both ways is laid out the way most of it reads: the words reading the other way
// are named with the reason, and the rest is exported.
TEST(ListLines, AListOfBothWaysNamesTheWordsReadingTheOtherWay) {
    const Exported run = exportList("horse\tRides\nhorns\tBlows\nsheep\tWool\nלחם\tBread\n");
    EXPECT_EQ(run.status, 0) << run.err.toStdString();
    EXPECT_TRUE(run.err.contains(App::kWordsReadRightToLeft().arg(QStringLiteral("לחם")))) << run.err.toStdString();
    ASSERT_TRUE(run.read.ok());
    EXPECT_EQ(sorted(run.read.puzzle->words), sorted({QStringLiteral("HORSE"), QStringLiteral("HORNS"), QStringLiteral("SHEEP")}));
}

} // namespace
} // namespace qv

#include "documents/PuzzleFile.h"
#include "model/Globals.h"
#include "support/ProgramRun.h"
#include "support/PuzzleFixtures.h"

#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
#include <utility>

using namespace qv;
using namespace qv::test;

namespace {

bool writeBytes(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

// A 25 by 20 crossword with a word along the top row and one down the right-hand column.
QByteArray widestPuzzle() {
    FreshGlobals fresh;
    Globals& g = globals();
    startPuzzle(g, 25, 20);
    setTitles(g, QStringLiteral("Wide"), QStringLiteral("Fill it in."));
    g.totalwords = 2;
    place(g, 1, QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXY"), 2, 1, 1, QStringLiteral("Along the top"));
    place(g, 2, QStringLiteral("YZYXWVUTSRQPONMLKJIH"), 1, 25, 1, QStringLiteral("Down the side"));
    wordListFromPlaced(g);
    return writePuzzleFile(g);
}

// The file manager's thumbnail of a full-size puzzle: the grid at the size asked for on its
// longest side, its letter squares light and the rest dark, made with no display at all.
TEST(Thumbnail, DrawsTheGridOfTheLargestPuzzleAtTheSizeAsked) {
    QTemporaryDir dir;
    const QString puzzle = dir.filePath(QStringLiteral("wide.qvxtext"));
    ASSERT_TRUE(writeBytes(puzzle, widestPuzzle()));
    for (const int size : {256, 128}) {
        const QString picture = dir.filePath(QStringLiteral("thumb%1.png").arg(size));
        const Outcome run = runProgram({QStringLiteral("--thumbnail"), QString::number(size), puzzle, picture});
        ASSERT_EQ(run.status, 0) << qPrintable(run.err);
        const QImage thumb(picture);
        ASSERT_FALSE(thumb.isNull());
        EXPECT_EQ(thumb.size(), QSize(size, static_cast<int>(std::lround(size * 20 / 25.0))));
        const double square = size / 25.0;
        auto lightAt = [&](int column, int row) {
            return qGray(thumb.pixel(static_cast<int>((column - 0.5) * square), static_cast<int>((row - 0.5) * square))) > 128;
        };
        for (const auto& [column, row] : {std::pair{1, 1}, {13, 1}, {25, 1}, {25, 10}, {25, 20}})
            EXPECT_TRUE(lightAt(column, row)) << size << ": " << column << "," << row;
        for (const auto& [column, row] : {std::pair{1, 2}, {12, 10}, {24, 20}, {1, 20}})
            EXPECT_FALSE(lightAt(column, row)) << size << ": " << column << "," << row;
    }
}

// A file that is no puzzle, or only part of one, gives no picture and a failure, quickly and
// with the reason; an earlier picture of that name is left as it was.
TEST(Thumbnail, GivesNoPictureForAFileThatIsNotAWholePuzzle) {
    QTemporaryDir dir;
    const QByteArray whole = widestPuzzle();
    struct Case {
        const char* name;
        QByteArray bytes;
    };
    QByteArray noise(4096, '\0');
    for (qsizetype i = 0; i < noise.size(); ++i)
        noise[i] = static_cast<char>((i * 7919 + 13) % 251);
    const Case cases[] = {
        {"empty", QByteArray()},
        {"cut in half", whole.left(whole.size() / 2)},
        {"cut after its first line", whole.left(whole.indexOf('\n') + 1)},
        {"a word list", QByteArrayLiteral("CAT\tA pet\nDOG\tAnother pet\n")},
        {"noise", noise},
    };
    for (const Case& c : cases) {
        const QString puzzle = dir.filePath(QStringLiteral("damaged.qvxtext"));
        ASSERT_TRUE(writeBytes(puzzle, c.bytes));
        const QString picture = dir.filePath(QStringLiteral("damaged.png"));
        const Outcome run = runProgram({QStringLiteral("--thumbnail"), QStringLiteral("256"), puzzle, picture});
        EXPECT_NE(run.status, 0) << c.name;
        EXPECT_FALSE(QFile::exists(picture)) << c.name;
        EXPECT_TRUE(run.err.startsWith(puzzle + QStringLiteral(": no thumbnail: "))) << c.name << ": " << qPrintable(run.err);
    }
    const QString missing = dir.filePath(QStringLiteral("missing.qvxtext"));
    const QString kept = dir.filePath(QStringLiteral("kept.png"));
    ASSERT_TRUE(writeBytes(kept, QByteArrayLiteral("an earlier picture")));
    const Outcome run = runProgram({QStringLiteral("--thumbnail"), QStringLiteral("256"), missing, kept});
    EXPECT_NE(run.status, 0);
    QFile earlier(kept);
    ASSERT_TRUE(earlier.open(QIODevice::ReadOnly));
    EXPECT_EQ(earlier.readAll(), QByteArrayLiteral("an earlier picture"));
}

} // namespace

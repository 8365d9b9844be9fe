#pragma once

#include "model/Globals.h"

#include <QByteArray>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QString>

namespace qv::test {

// The puzzles behind the files in tests/data/documents/. Each fills a fresh shared state
// the way the program leaves it after building the puzzle, so writing it gives the file.

// Holds a fresh shared state for the life of a test fixture; declare it before any member
// that refers to globals().
struct FreshGlobals {
    FreshGlobals() { resetGlobals(); }
    ~FreshGlobals() { resetGlobals(); }
    FreshGlobals(const FreshGlobals&) = delete;
    FreshGlobals& operator=(const FreshGlobals&) = delete;
};

inline QString documentsData(const QString& name) {
    return QStringLiteral(QV_TEST_DATA_DIR "/documents/") + name;
}

inline QByteArray fileBytes(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return QByteArray();
    return f.readAll();
}

inline void place(Globals& g, int k, const QString& word, int d, int x, int y, const QString& clue) {
    g.list(k) = word;
    g.listd(k) = d;
    g.listx(k) = x;
    g.listy(k) = y;
    g.clist(k) = clue;
    for (int i = 0; i < word.size(); ++i) {
        if (d == 2)
            g.letter(x + i, y) = word.mid(i, 1);
        else
            g.letter(x, y + i) = word.mid(i, 1);
    }
}

inline void setTitles(Globals& g, const QString& title, const QString& instructions) {
    g.Puzzletitle = title;
    g.instructions = instructions;
    g.savepuzzletitle = title;
    g.saveinstructions = instructions;
}

// The word list is the placed words in placement order with their clues, then `extra`.
inline void wordListFromPlaced(Globals& g, const QStringList& extra = {}) {
    for (int k = 1; k <= g.totalwords; ++k) {
        g.words(k) = g.list(k).toUpper();
        g.clues(k) = g.clist(k);
    }
    g.wcnt = g.totalwords;
    for (const QString& w : extra) {
        ++g.wcnt;
        g.words(g.wcnt) = w;
        ++g.ucnt;
        g.ulist(g.ucnt) = w;
    }
}

inline void startPuzzle(Globals& g, int width, int height) {
    g.xzone = width;
    g.yzone = height;
    g.worksheet = PuzzleKind::StandardCrossword;
    g.direction = 0;
    g.newbmp = 2;
    g.gposition = 0;
}

// 15 by 10, three placed words, four in the word list, one unused, no picture.
inline void makeSmallPuzzle(Globals& g) {
    startPuzzle(g, 15, 10);
    setTitles(g, QStringLiteral("Small Crossword"), QStringLiteral("Fill in each answer."));
    g.totalwords = 3;
    place(g, 1, QStringLiteral("CAT"), 2, 1, 1, QStringLiteral("A pet that purrs"));
    place(g, 2, QStringLiteral("ANT"), 1, 2, 1, QStringLiteral("Small insect"));
    place(g, 3, QStringLiteral("TOP"), 2, 2, 3, QStringLiteral("Spinning toy"));
    wordListFromPlaced(g, {QStringLiteral("QUIZ")});
}

inline QImage testPicture(int width, int height) {
    QImage picture(width, height, QImage::Format_RGB32);
    QPainter p(&picture);
    p.fillRect(picture.rect(), QColor(30, 90, 200));
    p.fillRect(QRect(0, 0, width / 2, height / 2), QColor(240, 200, 40));
    p.end();
    return picture;
}

// 5 by 4, two placed words and a picture stretched over the grid.
inline void makePicturePuzzle(Globals& g) {
    startPuzzle(g, 5, 4);
    setTitles(g, QStringLiteral("Sky"), QStringLiteral("Look up."));
    g.totalwords = 2;
    place(g, 1, QStringLiteral("SUN"), 2, 1, 1, QStringLiteral("It shines by day"));
    place(g, 2, QStringLiteral("SKY"), 1, 1, 1, QStringLiteral("Up above"));
    wordListFromPlaced(g);
    for (int x = 3; x <= 4; ++x) {
        for (int y = 3; y <= 4; ++y)
            g.grid(x, y) = 1;
    }
    g.gposition = 3;
    g.newbmp = 1;
    g.stretch = true;
    g.Clipart = testPicture(16, 12);
}

// 6 by 5 with a shape applied (columns 1 and 6 outside it), a player password and the
// picture removed.
inline void makeShapePuzzle(Globals& g) {
    startPuzzle(g, 6, 5);
    setTitles(g, QStringLiteral("Night"), QString());
    g.applyshape = 1;
    for (int y = 1; y <= 5; ++y) {
        for (int x = 1; x <= 6; ++x)
            g.grid(x, y) = (x == 1 || x == 6) ? 1 : 2;
    }
    g.totalwords = 2;
    place(g, 1, QStringLiteral("STAR"), 1, 3, 1, QStringLiteral("Twinkles"));
    place(g, 2, QStringLiteral("MAPS"), 2, 2, 3, QStringLiteral("Atlas pages"));
    wordListFromPlaced(g);
    g.docPlayerpassword = QStringLiteral("teacher1");
    g.newbmp = 0;
}

// 7 by 5, two placed words, no unused words and a picture kept in proportion: the
// puzzle of the legacy-layout file, as version 6.
inline void makeLegacyPuzzle(Globals& g) {
    startPuzzle(g, 7, 5);
    setTitles(g, QStringLiteral("Weather"), QStringLiteral("Find the weather words."));
    g.totalwords = 2;
    place(g, 1, QStringLiteral("RAIN"), 2, 1, 2, QStringLiteral("Falls from clouds"));
    place(g, 2, QStringLiteral("RED"), 1, 1, 2, QStringLiteral("Sky at night"));
    wordListFromPlaced(g);
    for (int x = 6; x <= 7; ++x) {
        for (int y = 4; y <= 5; ++y)
            g.grid(x, y) = 1;
    }
    g.gposition = 5;
    g.newbmp = 1;
    g.stretch = false;
    g.Clipart = testPicture(12, 10);
}

} // namespace qv::test

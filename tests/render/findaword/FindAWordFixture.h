#pragma once

#include "text/Catalogue.h"
#include "model/FindAWordLayout.h"
#include "model/Globals.h"
#include "support/PuzzleFixture.h"
#include "support/RecordingPrint.h"

#include <QStringList>

#include <vector>

namespace qv::test {

// A fresh second data set in English, black and white, with helpers that place words by hand
// and find what a recording job drew.
class FindAWordFixture : public PuzzleFixture {
protected:
    FindAWordFixture() {
        Catalogue::setInterfaceLanguage(QString());
        g.PrintLanguage = QStringLiteral("Default");
        g.cluesize = 10;
        g.cluefont = QStringLiteral("Arial");
        g.puzzlefont = QStringLiteral("Arial");
        g.flettercase = 1;
        g.lettercase = 1;
        g.wordlisttype = 1;
        g.fxzone = 20;
        g.fyzone = 20;
        for (int y = 0; y <= 20; ++y)
            for (int x = 0; x <= 25; ++x)
                g.fill(x, y) = QStringLiteral("Q");
    }

    // Puts a word into the grid and the placed-word table as the layout would.
    void place(const QString& word, int x, int y, int d, const QString& clue = QString()) {
        Globals& gl = globals(); // the state in force, should a test have reset it
        const WordStep s = findWordStep(d);
        for (int i = 0; i < word.size(); ++i)
            gl.fletter(x + i * s.dx, y + i * s.dy) = word.mid(i, 1);
        ++gl.ftotalwords;
        gl.flist(gl.ftotalwords) = word;
        gl.flistx(gl.ftotalwords) = x;
        gl.flisty(gl.ftotalwords) = y;
        gl.flistd(gl.ftotalwords) = d;
        gl.currfclues(gl.ftotalwords) = clue;
    }

    // Settings of a kind's sheets with their word list (the clue find-a-word's with clues), a
    // title and instructions, a border and the answer sheet, at list text size `textSize`;
    // the grid is the kind's usual width by `rows`.
    void printWithList(PuzzleKind kind, int rows, int textSize, bool footer) {
        g.worksheet = kind;
        g.fxzone = kind == PuzzleKind::CircleFindAWord ? 20 : kind == PuzzleKind::ClueFindAWord ? 18 : 25;
        g.fyzone = rows;
        g.cluesize = textSize;
        g.wordlisttype = kind == PuzzleKind::ClueFindAWord ? 4 : 1;
        g.Puzzletitle = QStringLiteral("Animals");
        g.instructions = QStringLiteral("Find each word.");
        g.titlesize = 24;
        g.printborder = true;
        g.printfooter = footer;
        g.printpuzzle = true;
        g.printclues = true;
        g.printsolution = true;
    }

    using Ops = std::vector<RecordingSurface::Op>;

    static Ops textsWithSize(const RecordingSurface& s, double size) {
        Ops out;
        for (const auto& op : s.opsOf("text"))
            if (op.style.size == size)
                out.push_back(op);
        return out;
    }
    static const RecordingSurface::Op* textOp(const RecordingSurface& s, const QString& text) {
        for (const auto& op : s.ops)
            if (op.kind == "text" && op.text == text)
                return &op;
        return nullptr;
    }
};

} // namespace qv::test

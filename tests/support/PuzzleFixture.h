#pragma once

#include "model/Globals.h"
#include "platform/Random.h"
#include "support/RecordingObserver.h"
#include "support/ScriptedAlerts.h"
#include "support/ScriptedRandom.h"

#include <gtest/gtest.h>

#include <QStringList>

#include <memory>
#include <vector>

namespace qv::test {

// A fresh shared state with the main window's start values (25 x 20, upper case), a
// recording observer, scripted alerts and a fixed random source.
class PuzzleFixture : public ::testing::Test {
protected:
    PuzzleFixture() {
        g.applyStartValues();
        observer = std::make_unique<RecordingObserver>();
        setRandomSource(std::make_unique<SystemRandom>(12345));
    }
    ~PuzzleFixture() override {
        observer.reset();
        setRandomSource(nullptr);
        resetGlobals();
    }

    // Initialised first, on a fresh state.
    Globals& g = (resetGlobals(), globals());

    // Replays `values` as the random source and returns it, so a test can count the draws.
    ScriptedRandom& script(std::vector<double> values) {
        auto r = std::make_unique<ScriptedRandom>(std::move(values));
        ScriptedRandom& ref = *r;
        setRandomSource(std::move(r));
        return ref;
    }

    // Writes a word's letters into the grid and appends it to the placed-word tables, as a
    // placement would, without any test.
    void put(const QString& word, int x, int y, int d, const QString& clue = QString()) {
        Globals& gl = globals(); // the state in force, should a test have reset it
        for (int i = 0; i < word.size(); ++i)
            gl.letter(d == 1 ? x : x + i, d == 1 ? y + i : y) = word.mid(i, 1);
        ++gl.totalwords;
        gl.list(gl.totalwords) = word;
        gl.listx(gl.totalwords) = x;
        gl.listy(gl.totalwords) = y;
        gl.listd(gl.totalwords) = d;
        gl.clist(gl.totalwords) = clue;
    }

    // Appends words (and their clues) to the word list.
    void addWords(const QStringList& ws, const QStringList& cs = {}) {
        for (int i = 0; i < ws.size(); ++i) {
            ++g.wcnt;
            g.words(g.wcnt) = ws[i];
            g.clues(g.wcnt) = i < cs.size() ? cs[i] : QString();
        }
    }

    // Types a word as the entry field does: append it, then place it.
    void type(const QString& word, const QString& clue = QString()) {
        addWords({word}, {clue});
        g.Setwords();
    }

    // The letters of a run of cells, spaces for empty cells.
    QString run(int x, int y, int d, int n) const {
        QString s;
        for (int i = 0; i < n; ++i) {
            const QString& c = g.letter(d == 1 ? x : x + i, d == 1 ? y + i : y);
            s += c.isEmpty() ? QStringLiteral(" ") : c;
        }
        return s;
    }

    QStringList placedWords() const {
        QStringList out;
        for (int k = 1; k <= g.totalwords; ++k)
            out << g.list(k);
        return out;
    }
    QStringList unusedWords() const {
        QStringList out;
        for (int k = 1; k <= g.ucnt; ++k)
            out << g.ulist(k);
        return out;
    }
    QStringList wordList() const {
        QStringList out;
        for (int k = 1; k <= g.wcnt; ++k)
            out << g.words(k);
        return out;
    }
    QStringList clueList() const {
        QStringList out;
        for (int k = 1; k <= g.wcnt; ++k)
            out << g.clues(k);
        return out;
    }
    int letterCount() const {
        int n = 0;
        for (int x = 0; x <= 25; ++x)
            for (int y = 0; y <= 20; ++y)
                n += g.letter(x, y).isEmpty() ? 0 : 1;
        return n;
    }

    std::unique_ptr<RecordingObserver> observer;
    ScriptedAlerts alerts;
};

} // namespace qv::test

#pragma once

#include "documents/Workspace.h"
#include "model/Globals.h"
#include "platform/Random.h"
#include "support/PuzzleFixtures.h"
#include "support/ScriptedAlerts.h"
#include "support/ScriptedFileDialogs.h"
#include "webexport/PageWriter.h"
#include "webexport/WebExportOptions.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace qv::test {

// A fresh shared state, web page choices with the options window's first-opening colours,
// the session's files, scripted alerts and dialogs, a fixed random source and a scratch
// folder.
class WebExportFixture : public ::testing::Test {
protected:
    WebExportFixture() {
        g.applyStartValues();
        setRandomSource(std::make_unique<SystemRandom>(4242));
        web.HTMLTitleHexColor = QStringLiteral("AAAAAA");
        web.HTMLBkgndHexColor = QStringLiteral("FFFFFF");
        web.HTMLTextHexColor = QStringLiteral("000000");
        g.acrosstitle = QStringLiteral("Across");
        g.downtitle = QStringLiteral("Down");
        g.wordlisttype = 1;
        g.answerlength = true;
        web.printhtmlsol = true;
    }
    ~WebExportFixture() override { setRandomSource(nullptr); }

    QString path(const QString& name) const { return QDir(dir.path()).filePath(name); }
    QByteArray read(const QString& name) const { return fileBytes(path(name)); }

    FreshGlobals fresh;
    Globals& g = globals();
    WebExportOptions web;
    Workspace files;
    ScriptedAlerts alerts;
    ScriptedFileDialogs dialogs;
    QTemporaryDir dir;
};

// A plain 15 by 10 crossword of three words.
inline void makePlainWebPuzzle(Globals& g) {
    makeSmallPuzzle(g);
    g.instructions = QStringLiteral("Fill in each answer.");
}

// A small Hebrew crossword as the layout engine holds it, its Across words running to higher
// columns of the tables. Seen mirrored, as the grid view, the sheets and the pages show it,
// שלום runs across and שמש down from the square at the top right, and שם across from שמש's
// last letter.
inline void makeHebrewPuzzle(Globals& g) {
    startPuzzle(g, 8, 6);
    setTitles(g, QString::fromUtf8("תשבץ קטן"), QString::fromUtf8("מלאו את התשובות."));
    g.totalwords = 3;
    place(g, 1, QString::fromUtf8("שלום"), 2, 3, 1, QString::fromUtf8("ברכה"));
    place(g, 2, QString::fromUtf8("שמש"), 1, 3, 1, QString::fromUtf8("מאירה ביום"));
    place(g, 3, QString::fromUtf8("שם"), 2, 3, 3, QString::fromUtf8("קוראים לי כך"));
    wordListFromPlaced(g);
}

// A Hebrew list laid out by the program's own layout, whichever way it lays Across words:
// ירושלים across the top row (two rows, so the first word's start is clue 1 either way) and
// ים down through its first letter.
inline void makeLaidOutHebrewPuzzle(Globals& g) {
    startPuzzle(g, 10, 2);
    g.startpos = 2; // the first word across
    setTitles(g, QString::fromUtf8("תשבץ"), QString::fromUtf8("מלאו את התשובות."));
    for (const char* w : {"ירושלים", "ים"}) {
        ++g.wcnt;
        g.words(g.wcnt) = QString::fromUtf8(w);
        g.clues(g.wcnt) = QString::fromUtf8("רמז ל") + QString::fromUtf8(w);
        g.Setwords();
    }
}

// The same words with texts that try to become markup or script wherever they land.
inline const QString& hostileText() {
    static const QString text = QStringLiteral("</script><img src=x onerror=top.postMessage('PWNED','*')>"
                                               "</SCRIPT><!--\"'\\\u2028&amp;");
    return text;
}

inline void makeHostileWebPuzzle(Globals& g) {
    makeSmallPuzzle(g);
    g.Puzzletitle = hostileText();
    g.savepuzzletitle = QString();
    g.instructions = hostileText();
    for (int k = 1; k <= g.totalwords; ++k)
        g.clist(k) = hostileText();
    g.acrosstitle = hostileText();
}

// The golden file of a page: tests/data/webexport/<name>. With QV_UPDATE_GOLDEN=1 in the
// environment the page is written there instead.
inline void expectGolden(const QByteArray& actual, const QString& name) {
    const QString file = QStringLiteral(QV_TEST_DATA_DIR "/webexport/") + name;
    if (qEnvironmentVariableIntValue("QV_UPDATE_GOLDEN") == 1) {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(actual);
        return;
    }
    const QByteArray expected = fileBytes(file);
    ASSERT_FALSE(expected.isEmpty()) << "missing golden file " << name.toStdString();
    if (actual == expected)
        return;
    const QList<QByteArray> a = actual.split('\n');
    const QList<QByteArray> e = expected.split('\n');
    for (qsizetype i = 0; i < std::max(a.size(), e.size()); ++i) {
        const QByteArray al = i < a.size() ? a[i] : QByteArray("<end>");
        const QByteArray el = i < e.size() ? e[i] : QByteArray("<end>");
        if (al != el) {
            ADD_FAILURE() << name.toStdString() << " line " << i + 1 << "\n  expected: " << el.toStdString()
                          << "\n  actual:   " << al.toStdString();
            return;
        }
    }
}

} // namespace qv::test

#pragma once

#include "model/Globals.h"
#include "platform/Random.h"
#include "support/PuzzleFixtures.h"
#include "support/ScriptedAlerts.h"
#include "support/ScriptedFileDialogs.h"
#include "webexport/PageWriter.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace qv::test {

// A fresh shared state with the options window's first-opening colours, scripted alerts
// and dialogs, a fixed random source and a scratch folder.
class WebExportFixture : public ::testing::Test {
protected:
    WebExportFixture() {
        g.applyStartValues();
        setRandomSource(std::make_unique<SystemRandom>(4242));
        g.HTMLTitleHexColor = QStringLiteral("AAAAAA");
        g.HTMLBkgndHexColor = QStringLiteral("FFFFFF");
        g.HTMLTextHexColor = QStringLiteral("000000");
        g.acrosstitle = QStringLiteral("Across");
        g.downtitle = QStringLiteral("Down");
        g.wordlisttype = 1;
        g.answerlength = true;
        g.printhtmlsol = true;
    }
    ~WebExportFixture() override { setRandomSource(nullptr); }

    QString path(const QString& name) const { return QDir(dir.path()).filePath(name); }
    QByteArray read(const QString& name) const { return fileBytes(path(name)); }

    FreshGlobals fresh;
    Globals& g = globals();
    ScriptedAlerts alerts;
    ScriptedFileDialogs dialogs;
    QTemporaryDir dir;
};

// A plain 15 by 10 crossword of three words.
inline void makePlainWebPuzzle(Globals& g) {
    makeSmallPuzzle(g);
    g.instructions = QStringLiteral("Fill in each answer.");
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

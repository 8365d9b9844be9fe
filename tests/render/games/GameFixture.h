#pragma once

#include "text/Catalogue.h"
#include "model/Globals.h"
#include "kinds/PuzzleReport.h"
#include "support/PuzzleFixture.h"
#include "support/ReportHarness.h"

#include <QStringList>

#include <utility>
#include <vector>

namespace qv::test {

// A fresh state in English with the word game renderers, and a way to give a game its list.
class GameFixture : public PuzzleFixture {
protected:
    GameFixture() {
        Catalogue::setInterfaceLanguage(QString());
        g.PrintLanguage = QStringLiteral("Default");
        g.puzzlefont = QStringLiteral("Arial");
        g.cluefont = QStringLiteral("Arial");
        g.cluesize = 12;
        g.titlesize = 24;
        g.flettercase = 1;
        g.Puzzletitle = QStringLiteral("Word Game");
    }

    // The game's list: entries 1..n of flist with their clues, nothing above them.
    void setList(const std::vector<std::pair<QString, QString>>& words) {
        g.flist.setAll(QString());
        g.fclues.setAll(QString());
        int k = 0;
        for (const auto& [w, c] : words) {
            ++k;
            g.flist(k) = w;
            g.fclues(k) = c;
        }
        g.ftotalwords = k;
    }
    void setWords(const QStringList& words) {
        std::vector<std::pair<QString, QString>> list;
        for (const QString& w : words)
            list.emplace_back(w, QString());
        setList(list);
    }

    // The texts of one recorded sheet, in drawing order.
    static QStringList textsOf(const RecordingSurface& s) {
        QStringList out;
        for (const auto& op : s.opsOf("text"))
            out << op.text;
        return out;
    }

    // The word games' bodies alone.
    std::vector<PuzzleKindDescriptor> table =
        kindsDrawnOnly({PuzzleKind::WordJumble, PuzzleKind::ClueJumble, PuzzleKind::CartoonJumble,
                        PuzzleKind::WordMatch, PuzzleKind::CodeWords, PuzzleKind::WordDefinitions});
};

} // namespace qv::test

#pragma once

// Every window a teacher opens from the main window, each with the step that opens it, for the
// checks that must hold in all of them (names for a screen reader, Alt letters, default buttons).

#include "mainwindow/ui/MainWindowFixture.h"

#include "dialogs/ui/CurrentWnd.h"
#include "dialogs/ui/PuzzleKindWindows.h"
#include "dictionary/ui/DictExtraWordsWnd.h"
#include "dictionary/ui/DictWnd.h"
#include "kinds/PuzzleKinds.h"
#include "printoptions/ui/PrintStarter.h"
#include "support/ScriptedFileDialogs.h"
#include "wordlists/ui/DeleteWnd.h"

#include <QTemporaryDir>

#include <functional>
#include <vector>

namespace qv::test {

struct WindowCase {
    QString name;
    std::function<void()> open;
};

class EveryWindowTest : public MainWindowTest {
protected:
    EveryWindowTest() : MainWindowTest(false) {
        setPrintStarter([](QWidget*) {});
        showActive();
        typeSixWords();
    }
    ~EveryWindowTest() override { setPrintStarter({}); }

    // A word list for File > Import to read.
    QString listFile() {
        const QString path = folder.filePath(QStringLiteral("list.txt"));
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("tea\tHot drink\ncat\tA pet\n");
        return path;
    }

    // The windows, by a name for the failure report; every puzzle kind's options window among them.
    std::vector<WindowCase> everyWindow() {
        Globals& g = globals();
        std::vector<WindowCase> cases = {
            {"Preferences", [&] { w->menuItem("Preferences")->trigger(); }},
            {"About", [&] { w->menuItem("AppleAbout")->trigger(); }},
            {"Manual Placement", [&] { w->menuItem("EditManualMode")->trigger(); }},
            {"Kind chooser", [&] { choose("PuzzlesStandard"); }},
            {"Current puzzle", [&] { CurrentWnd::showFor(w, *w, *w); }},
            {"Auto-Create", [&] { choose("OptionsAutoCreate"); }},
            {"Create Word List", [&] { choose("OptionsCreateWordlist"); }},
            {"Edit Word List", [&] { choose("OptionsEditWordlist"); }},
            {"Clue entry", [&] { choose("OptionsEnterClues"); }},
            {"Shape", [&] { choose("OptionsAddShape"); }},
            {"Grid size", [&] { choose("EditSize"); }},
            {"Copy crossword", [&] { choose("EditCopyCrossword"); }},
            {"Save changes", [&] { SaveChanges::ask(w); }},
            {"Delete word", [&] { DeleteWnd::instance()->ask(); }},
            {"Dictionary search", [&] { DictWnd::showModal(w, *w, *w); }},
            {"Import preview",
             [&] {
                 // Saved, so the import asks nothing before it reads the file.
                 g.gsavecrossword = false;
                 dialogs.choose(listFile());
                 choose("FileImportWordClue");
             }},
            {"Dictionary extra words", [&] { DictExtraWordsWnd::showModal(w, *w); }},
        };
        for (const PuzzleKindDescriptor& kind : puzzleKindDescriptors())
            if (const KindOptionsWindow open = kindOptionsWindow(kind.kind))
                cases.push_back({QString::fromLatin1(kind.name), [&g, open, k = kind.kind, this] {
                                     g.worksheet = k;
                                     open(w);
                                 }});
        return cases;
    }

    QTemporaryDir folder;
    ScriptedFileDialogs dialogs; // answers the file dialogs a window asks for
};

} // namespace qv::test

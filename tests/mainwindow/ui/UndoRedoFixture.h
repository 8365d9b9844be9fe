#pragma once

// The real main window with the grid editing windows, for the edit history's tests: words typed
// as the user types them, saves into a folder of the test's own, the Undo and Redo items' texts,
// and the check that the word list is the placed and the unused words.

#include "dialogs/ui/GridEditingFixture.h"
#include "documents/PuzzleFile.h"
#include "mainwindow/ui/BestLayoutRun.h"
#include "model/DocumentState.h"
#include "support/ScriptedFileDialogs.h"

#include <QImage>
#include <QTemporaryDir>

#include <memory>
#include <string>

namespace qv::test {

class UndoRedo : public GridEditingTest {
protected:
    UndoRedo() {
        for (const char* entry : {"newfw", "LoadFW", "OpenFW", "SaveFW", "SaveFWAs", "ClipboardImport", "Launchlist"})
            fakes.standsFor.remove(entry);
    }

    static std::unique_ptr<DocumentState> now() { return DocumentState::capture(globals()); }

    void typeWord(const QString& word) {
        w->EFHelp()->setText(word);
        QTest::keyClick(w->EFHelp(), Qt::Key_Return);
    }

    // A new puzzle of crossing words of several lengths, and two that cross none (JUJU and
    // FUZZ stay unused).
    void startPuzzle() {
        globals().gsavecrossword = false;
        choose("FileNew");
        for (const char* word : {"HORSE", "SHORELINE", "TEA", "OTHERS", "STONE", "JUJU", "FUZZ"})
            typeWord(QString::fromLatin1(word));
        ASSERT_GE(globals().totalwords, 4);
        ASSERT_TRUE(unusedWords().contains("JUJU") && unusedWords().contains("FUZZ"));
    }

    // A new puzzle of the first four words of `vocabulary`, its history starting there; the
    // file it writes.
    QByteArray startSession(const QStringList& vocabulary) {
        globals().gsavecrossword = false;
        choose("FileNew");
        for (int i = 0; i < 4; ++i)
            typeWord(vocabulary[i]);
        w->startEditHistory();
        return writePuzzleFile(globals());
    }

    // Saves the puzzle with File > Save into the test folder.
    void save() {
        dialogs.choose(dir.filePath(QStringLiteral("puzzle.qvxtext")));
        choose("FileSave");
        settle();
        ASSERT_FALSE(globals().gsavecrossword);
    }

    QString undoText() {
        w->Event_EnableMenuItems();
        return item("EditUndo")->isEnabled() ? item("EditUndo")->text() : QString();
    }
    QString redoText() {
        w->Event_EnableMenuItems();
        return item("EditRedo")->isEnabled() ? item("EditRedo")->text() : QString();
    }

    // The word list is the placed and the unused words, and the lists on screen show them.
    void expectListsAgree(const std::string& where) {
        SCOPED_TRACE(where);
        QStringList words = wordList();
        QStringList both = placedWords() + unusedWords();
        for (QString& s : words)
            s = s.toUpper();
        for (QString& s : both)
            s = s.toUpper();
        words.sort();
        both.sort();
        EXPECT_EQ(words, both);
        EXPECT_EQ(placedRows(), placedWords());
        // The unused list shows its words sorted.
        QStringList shown = unusedRows();
        QStringList held = unusedWords();
        shown.sort();
        held.sort();
        EXPECT_EQ(shown, held);
    }

    // A picture file in the test folder.
    QString pictureFile() {
        const QString path = dir.filePath(QStringLiteral("garden.png"));
        QImage image(40, 30, QImage::Format_RGB32);
        image.fill(Qt::darkGreen);
        image.save(path);
        return path;
    }

    // Lets a Best Layout search run to its end.
    void waitForBestLayout() {
        for (int waited = 0; w->BestLayoutStrip()->running() && waited < 30000; waited += 20)
            QTest::qWait(20);
        if (w->BestLayoutStrip()->running())
            w->BestLayoutStrip()->stop();
        settle();
    }

    ScriptedFileDialogs dialogs;
    QTemporaryDir dir;
};

} // namespace qv::test

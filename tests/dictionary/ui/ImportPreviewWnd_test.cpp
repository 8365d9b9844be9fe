#include "BuildPaths.h"
#include "dictionary/ui/ImportPreviewWnd.h"

#include "text/App.h"
#include "text/Catalogue.h"
#include "dictionary/DictionaryDatabase.h"
#include "mainwindow/ui/MainWindowFixture.h"
#include "support/ScriptedFileDialogs.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QTreeWidget>

#include <functional>

namespace qv {
namespace {

// The real main window with the real word/clue list reader and import preview; the other
// parts stay recorded stand-ins. Dictionaries and pictures come from a resource folder made
// here.
class ImportPreviewTest : public test::MainWindowTest {
protected:
    ImportPreviewTest() {
        fakes.standsFor.remove("LoadWordClue");
        fakes.standsFor.remove("showImportPreview");
        QDir(tmp.path()).mkpath(QStringLiteral("dictionaries"));
        QDir(tmp.path()).mkpath(QStringLiteral("pictures"));
        QFile::copy(QStringLiteral(QV_RESOURCE_BUILD_DIR "/pictures/auto60.png"),
                    tmp.filePath(QStringLiteral("pictures/auto60.png")));
        qputenv("QUORVANE_RESOURCES", tmp.path().toUtf8());
        showActive();
    }
    ~ImportPreviewTest() override {
        // An open preview goes with the main window, its parent.
        qunsetenv("QUORVANE_RESOURCES");
        Catalogue::reload();
    }

    QString file(const QString& name, const QByteArray& text) {
        const QString path = tmp.filePath(name);
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text);
        return path;
    }
    QByteArray contents(const QString& path) {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    // File > Import Word/Clue List with the file dialog answering `path`.
    ImportPreviewWnd* import(const QString& path) {
        dialogs.choose(path);
        QAction* item = w->menuItem(QStringLiteral("FileImportWordClue"));
        w->Event_EnableMenuItems();
        EXPECT_TRUE(item->isEnabled());
        item->trigger();
        return ImportPreviewWnd::existing();
    }
    static void settle() {
        QApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QApplication::processEvents();
    }
    static std::vector<PreviewRow> shown(ImportPreviewWnd* p) {
        std::vector<PreviewRow> rows;
        for (int i = 0; i < p->PreviewList->topLevelItemCount(); ++i)
            rows.push_back({p->PreviewList->topLevelItem(i)->text(0), p->PreviewList->topLevelItem(i)->text(1)});
        return rows;
    }
    bool messagesHoldKey() const {
        for (const QString& m : alerts.plain)
            if (m.contains(dictionaryKeyText()))
                return true;
        return false;
    }

    QTemporaryDir tmp;
    test::ScriptedFileDialogs dialogs;
    test::ScriptedAlerts alerts;
    Globals& g = globals();
};

TEST_F(ImportPreviewTest, FileImportShowsTheRowsAndOkMakesThemTheWordList) {
    ImportPreviewWnd* p = import(file("list.txt", "tea\tHot drink \n  cat\tA pet\nno separator here\n"));
    ASSERT_TRUE(p);
    EXPECT_TRUE(p->isVisible());
    EXPECT_EQ(p->windowModality(), Qt::WindowModal);
    EXPECT_EQ(p->parentWidget(), w);
    EXPECT_EQ(p->windowTitle(), "Import Preview");
    EXPECT_EQ(p->size(), QSize(766, 406));
    EXPECT_EQ(shown(p), (std::vector<PreviewRow>{{"cat", "A pet"}, {"tea", "Hot drink"}}));
    EXPECT_EQ(p->FiletypeLabel->text(), "Plain Text, TAB delimiter detected");
    EXPECT_EQ(p->WcountST->text(), "2 words successfully imported");
    EXPECT_EQ(p->RawTA->toPlainText(), "cat\tA pet\ntea\tHot drink\n");
    for (QPushButton* hidden : {p->ReadSQLBtn, p->SaveSQLBtn, p->OpenButton, p->SaveDictBtn1})
        EXPECT_FALSE(hidden->isVisible()) << qPrintable(hidden->objectName());
    EXPECT_EQ(g.importfile, 1);

    QTest::mouseClick(p->OKBtn, Qt::LeftButton);
    settle();
    EXPECT_FALSE(ImportPreviewWnd::existing());
    ASSERT_EQ(g.wcnt, 2);
    EXPECT_EQ(g.words(1), "CAT");
    EXPECT_EQ(g.clues(1), "A PET");
    EXPECT_EQ(g.words(2), "TEA");
    EXPECT_EQ(g.clues(2), "HOT DRINK");
    EXPECT_EQ(g.totalwords, 2);
    EXPECT_EQ(g.pick, g.totalwords);
    EXPECT_TRUE(w->puzzleToExport());
    EXPECT_TRUE(w->wordsToExport());
    EXPECT_TRUE(g.gsavecrossword);
    EXPECT_EQ(g.saveaction, 2);
}

TEST_F(ImportPreviewTest, EndingWithoutImportGivesTheWordCountBack) {
    const struct {
        const char* name;
        QByteArray text;
        std::function<void(ImportPreviewWnd*)> end;
        bool aborted;
    } cases[] = {
        {"Cancel", "CAT\tpet\n", [](ImportPreviewWnd* p) { QTest::mouseClick(p->CancelBtn, Qt::LeftButton); },
         false},
        {"Escape", "CAT\tpet\n", [](ImportPreviewWnd* p) { QTest::keyClick(p, Qt::Key_Escape); }, false},
        {"close box", "CAT\tpet\n", [](ImportPreviewWnd* p) { p->close(); }, false},
        {"OK on a refused list", "CAT\tpet\nICE CREAM\tcold\n",
         [](ImportPreviewWnd* p) { QTest::mouseClick(p->OKBtn, Qt::LeftButton); }, true},
    };
    for (const auto& c : cases) {
        alerts.shown.clear();
        ImportPreviewWnd* p = import(file("list.txt", c.text));
        ASSERT_TRUE(p) << c.name;
        // A refused list counts nothing as imported, before OK says why.
        EXPECT_EQ(p->WcountST->text(), c.aborted ? QStringLiteral("Import aborted.")
                                                 : QStringLiteral("1 words successfully imported"))
            << c.name;
        c.end(p);
        settle();
        EXPECT_FALSE(ImportPreviewWnd::existing()) << c.name;
        EXPECT_EQ(g.wcnt, 0) << c.name;
        EXPECT_EQ(g.importfile, 0) << c.name;
        EXPECT_EQ(g.totalwords, 0) << c.name;
        ASSERT_EQ(alerts.shown.size(), c.aborted ? 1u : 0u) << c.name;
        if (c.aborted) {
            // The preview has sorted its rows, so the alert names the word that refused the list.
            EXPECT_EQ(alerts.shown[0].message, "Error Alert");
            EXPECT_EQ(alerts.shown[0].explanation,
                      "Import aborted.\n\nEvery word of a Tab separated list must have at most 25 characters and "
                      "no blank. This word does not: \"ICE CREAM\"");
        }
    }
}

// The Tab key leaves the raw text as it leaves every other control: it neither holds the
// focus there nor types into the text, forwards or backwards.
TEST_F(ImportPreviewTest, TheTabKeyMovesOnFromTheRawText) {
    ImportPreviewWnd* p = import(file("list.txt", "tea\tHot drink\ncat\tA pet\n"));
    ASSERT_TRUE(p);
    const QString before = p->RawTA->toPlainText();
    for (const Qt::KeyboardModifiers shift : {Qt::KeyboardModifiers(), Qt::KeyboardModifiers(Qt::ShiftModifier)}) {
        p->RawTA->setFocus(Qt::TabFocusReason);
        ASSERT_EQ(p->focusWidget(), p->RawTA);
        QTest::keyClick(p->RawTA, shift ? Qt::Key_Backtab : Qt::Key_Tab, shift);
        EXPECT_NE(p->focusWidget(), p->RawTA) << (shift ? "Shift+Tab" : "Tab");
        EXPECT_EQ(p->RawTA->toPlainText(), before) << (shift ? "Shift+Tab" : "Tab");
    }
    QTest::mouseClick(p->CancelBtn, Qt::LeftButton);
    settle();
}

// The import replaces the puzzle only when its file was read and the preview's OK pressed:
// a cancelled file dialog, a file it refuses and a cancelled preview leave the puzzle, its
// clues, its name and the window title as they were.
TEST_F(ImportPreviewTest, ThePuzzleIsReplacedOnlyByThePreviewsOk) {
    fakes.standsFor.remove("newfw"); // the real new document, which empties the puzzle
    const struct {
        const char* name;
        QString path; // empty: the file dialog is cancelled
        bool previewOpens;
        bool refused; // an alert says why
    } cases[] = {
        {"file dialog cancelled", QString(), false, false},
        {"no separator", file("plain.txt", "cat\ndog\n"), false, true},
        {"not text", file("binary.txt", QByteArray("cat:pet\0dog:bark\n", 18)), false, true},
        {"file gone", tmp.filePath("missing.txt"), false, true},
        {"RTF with no separator", file("plain.rtf", "{\\rtf1\\ansi cat\\par dog\\par}"), false, true},
        {"preview cancelled", file("wc.txt", "EMU\tBig bird\n"), true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        choose("FileNew");
        type("HORSE", "Steed");
        type("JAZZ", "Music style");
        files.currentfile = "mine.qvxtext";
        w->setWindowTitle("Quorvane V6 - mine.qvxtext");
        g.gsavecrossword = false; // no prompt: the import goes straight to its file dialog
        const QStringList words = wordList();
        const QStringList clues = [&] {
            QStringList out;
            for (int k = 1; k <= g.wcnt; ++k)
                out << g.clues(k);
            return out;
        }();
        const QStringList placed = placedWords();
        alerts.shown.clear();
        alerts.plain.clear();

        ImportPreviewWnd* p = import(c.path);
        EXPECT_EQ(p != nullptr, c.previewOpens);
        if (p)
            QTest::mouseClick(p->CancelBtn, Qt::LeftButton);
        settle();
        EXPECT_EQ(alerts.shown.size() + alerts.plain.size() > 0, c.refused);
        EXPECT_EQ(wordList(), words);
        for (int k = 1; k <= g.wcnt && k <= clues.size(); ++k)
            EXPECT_EQ(g.clues(k), clues[k - 1]);
        EXPECT_EQ(placedWords(), placed);
        EXPECT_EQ(placedRows(), placed);
        EXPECT_EQ(files.currentfile, "mine.qvxtext");
        EXPECT_EQ(w->title(), "Quorvane V6 - mine.qvxtext");
    }

    // OK: the new untitled puzzle is made of the file's words alone.
    ImportPreviewWnd* p = import(file("wc.txt", "EMU\tBig bird\nOWL\tWise one\n"));
    ASSERT_TRUE(p);
    QTest::mouseClick(p->OKBtn, Qt::LeftButton);
    settle();
    QStringList imported = wordList();
    imported.sort();
    EXPECT_EQ(imported, QStringList({"EMU", "OWL"}));
    EXPECT_EQ(files.currentfile, "Untitled.qvxtext");
    EXPECT_EQ(w->title(), "Quorvane V6 - Untitled.qvxtext");
}

TEST_F(ImportPreviewTest, ListsOfEveryFormReadAsTheirSeparatorSays) {
    QByteArray many;
    for (int i = 0; i < 250; ++i)
        many += QStringLiteral("w%1:clue\n").arg(i, 3, 10, QLatin1Char('0')).toUtf8();
    const struct {
        const char* name;
        QString fileName;
        QByteArray text;
        QString label;
        QString count;
        int warnings;
        int wcntAfterOk;
    } cases[] = {
        {"colon with a two-word entry", "c.txt", "ICE CREAM:cold\nHOT DOG:food\nCAT : pet\n",
         "Plain Text, : delimiter detected", "3 words successfully imported", 1, 3},
        {"250 rows", "many.txt", many, "Plain Text, : delimiter detected",
         "250 words read, the first 199 will be imported", 0, 199},
        {"RTF with TAB", "r.rtf", "{\\rtf1\\ansi CAT\\tab pet\\par DOG\\tab barks\\par}", "Rich Text, TAB delimiter detected",
         "", 0, -1},
    };
    for (const auto& c : cases) {
        alerts.plain.clear();
        g.gsavecrossword = false; // the previous case's import is not to be saved first
        ImportPreviewWnd* p = import(file(c.fileName, c.text));
        ASSERT_TRUE(p) << c.name;
        EXPECT_EQ(p->FiletypeLabel->text(), c.label) << c.name;
        EXPECT_EQ(static_cast<int>(alerts.plain.size()), c.warnings) << c.name;
        if (c.wcntAfterOk < 0) {
            // An RTF list: its lines are the plain text's pieces at each line feed.
            EXPECT_EQ(g.tempwc.last(), "") << c.name;
            EXPECT_EQ(g.wcnt, g.tempwc.size()) << c.name;
            QTest::mouseClick(p->CancelBtn, Qt::LeftButton);
        } else {
            EXPECT_EQ(p->WcountST->text(), c.count) << c.name;
            QTest::mouseClick(p->OKBtn, Qt::LeftButton);
            EXPECT_EQ(g.wcnt, c.wcntAfterOk) << c.name;
        }
        settle();
    }
}

// A clue holding the separator keeps its line; a line that gives no word is named before the
// preview opens, and a word written twice is one row, named as the preview reads it. A word as
// long as the grid is wide stands beside its 300-character clue.
TEST_F(ImportPreviewTest, EveryLineGivesItsRowOrIsNamed) {
    const QString clue = QStringLiteral("A long clue. ").repeated(24).left(300);
    const struct {
        const char* name;
        QByteArray text;
        std::vector<PreviewRow> rows;
        QStringList told;
    } cases[] = {
        {"colon", "TIGER:Ratio 2:1\nLION:Meets at 10:30\n:no word\nTIGER:Ratio 2:1\n",
         {{"LION", "Meets at 10:30"}, {"TIGER", "Ratio 2:1"}},
         {App::kUnreadLineOne().arg("\":no word\""), App::kRepeatedWordOne().arg("TIGER")}},
        {"tab", "HORSE\ttab\tinside\nELECTROENCEPHALOGRAPHS\t" + clue.toUtf8() + "\n",
         {{"ELECTROENCEPHALOGRAPHS", clue}, {"HORSE", "tab inside"}}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        alerts.shown.clear();
        g.gsavecrossword = false;
        ImportPreviewWnd* p = import(file(QStringLiteral("list.txt"), c.text));
        ASSERT_TRUE(p);
        EXPECT_EQ(shown(p), c.rows);
        QStringList told;
        for (const AlertSpec& a : alerts.shown)
            told << a.explanation;
        EXPECT_EQ(told, c.told);
        EXPECT_EQ(p->WcountST->text(), QStringLiteral("2 words successfully imported"));
        QTest::mouseClick(p->OKBtn, Qt::LeftButton);
        settle();
        EXPECT_EQ(g.wcnt, 2);
    }
}

TEST_F(ImportPreviewTest, ImportTableThroughOk) {
    // Each list imported through the menu and OK: the words it must give, in the preview's
    // order, and what the preview's lines say.
    QByteArray huge;
    int hugeLines = 0;
    while (huge.size() < 5 * 1024 * 1024) {
        huge += "w" + QByteArray::number(100000 + (hugeLines * 7919) % 60000) + "\tclue " + QByteArray::number(hugeLines) + "\n";
        ++hugeLines;
    }
    const struct {
        const char* name;
        const char* fileName;
        QByteArray bytes;
        QStringList words;
        QString firstClue;
        QString label;
        QString count;
    } cases[] = {
        {"RTF ending in a paragraph mark", "r.rtf",
         "{\\rtf1\\ansi{\\fonttbl\\f0 Arial;}\\f0 OWL\\tab hoots\\par CAT\\tab purrs\\par DOG\\tab barks\\par "
         "EMU\\tab runs\\par\n}",
         {"CAT", "DOG", "EMU", "OWL"}, "PURRS", "Rich Text, TAB delimiter detected", "4 words successfully imported"},
        {"Latin-1", "l.txt", "caf\xe9:coffee house\nna\xefve:innocent\n",
         {QStringLiteral("CAF\u00c9"), QStringLiteral("NA\u00cfVE")}, "COFFEE HOUSE",
         "Windows-1252 Text, : delimiter detected", "2 words successfully imported"},
        {"Windows-1252 quotes", "q.txt", "owl\t\x93hoots\x94 at night\ncat\tpurrs\n",
         {"CAT", "OWL"}, "PURRS", "Windows-1252 Text, TAB delimiter detected", "2 words successfully imported"},
        // Its 60000 words come again and again: each counts once.
        {"5 MB", "huge.txt", huge, {}, "CLUE 0", "Plain Text, TAB delimiter detected",
         QStringLiteral("60000 words read, the first 199 will be imported")},
    };
    for (const auto& c : cases) {
        g.gsavecrossword = false;
        ImportPreviewWnd* p = import(file(QString::fromLatin1(c.fileName), c.bytes));
        ASSERT_TRUE(p) << c.name;
        EXPECT_EQ(p->FiletypeLabel->text(), c.label) << c.name;
        EXPECT_EQ(p->WcountST->text(), c.count) << c.name;
        QTest::mouseClick(p->OKBtn, Qt::LeftButton);
        settle();
        QStringList words;
        for (int k = 1; k <= g.wcnt; ++k)
            words << g.words(k);
        EXPECT_FALSE(words.contains(QString())) << c.name;
        if (!c.words.isEmpty()) {
            EXPECT_EQ(words, c.words) << c.name;
        } else {
            EXPECT_EQ(g.wcnt, kMaxImportedRows) << c.name;
            EXPECT_EQ(words.first(), "W100000") << c.name;
        }
        EXPECT_EQ(g.clues(1), c.firstClue) << c.name;
        EXPECT_GT(g.totalwords, 0) << c.name;
    }
    // A twenty-five letter word in the preview of an old list still fits its lines.
    g.gsavecrossword = false;
    ImportPreviewWnd* p = import(file("long.txt", "abcdefghijklmnopqrstuvwxy\x92:too long\nna\xefve:innocent\n"));
    ASSERT_TRUE(p);
    ASSERT_TRUE(p->grab().save(QDir::temp().filePath("importpreview-1252.png")));
    for (QLabel* l : {p->WcountST, p->FiletypeLabel}) {
        const QRect needed = l->fontMetrics().boundingRect(l->rect(), int(l->alignment()) | Qt::TextWordWrap, l->text());
        EXPECT_LE(needed.width(), l->width()) << qPrintable(l->objectName());
        EXPECT_LE(needed.height(), l->height()) << qPrintable(l->objectName());
    }
    p->WcountST->setText(previewCountText(52693));
    const QRect needed = p->WcountST->fontMetrics().boundingRect(p->WcountST->text());
    EXPECT_LE(needed.width(), p->WcountST->width());
    ASSERT_TRUE(p->grab().save(QDir::temp().filePath("importpreview-count.png")));
}

// The format line of a spreadsheet's Windows-1252 list is longer than the plain one: in a
// system font wider than the test platform's it must still be read to its end.
TEST_F(ImportPreviewTest, TheFormatLineOfAWindowsListShowsWholeInAWideFont) {
    struct AppFont {
        QFont before = QApplication::font();
        ~AppFont() { QApplication::setFont(before); }
    } restore;
    QFont wide = restore.before;
    wide.setLetterSpacing(QFont::PercentageSpacing, 125);
    QApplication::setFont(wide);
    ImportPreviewWnd* p = import(file("lista.txt", "ni\xf1o\tUna persona muy joven.\r\na\xf1o\tDoce meses.\r\n"));
    ASSERT_TRUE(p);
    QLabel* l = p->FiletypeLabel;
    ASSERT_EQ(l->text(), "Windows-1252 Text, TAB delimiter detected");
    // On one line it would not fit: the case this is about.
    ASSERT_GT(l->fontMetrics().horizontalAdvance(l->text()), l->width());
    ASSERT_TRUE(p->grab().save(QDir::temp().filePath("importpreview-wide.png")));
    EXPECT_TRUE(l->wordWrap());
    const QRect needed = l->fontMetrics().boundingRect(l->rect(), int(l->alignment()) | Qt::TextWordWrap, l->text());
    EXPECT_LE(needed.height(), l->height());
    EXPECT_LE(needed.width(), l->width());
    EXPECT_LE(l->geometry().bottom(), p->height());
    EXPECT_FALSE(l->geometry().intersects(p->RawTA->geometry()));
    EXPECT_FALSE(l->geometry().intersects(p->WcountST->geometry()));
}

TEST_F(ImportPreviewTest, AFileThatIsNotTextOpensNoPreview) {
    import(file("bin.txt", QByteArray("cat\tpet\n\0\0\x01\x02", 12)));
    settle();
    EXPECT_FALSE(ImportPreviewWnd::existing());
    ASSERT_EQ(alerts.shown.size(), 1u);
    EXPECT_EQ(alerts.shown[0].message, "File Format Error");
    EXPECT_EQ(g.wcnt, 0);
    EXPECT_TRUE(g.tempwc.isEmpty());
}

TEST_F(ImportPreviewTest, ShowingItAgainKeepsTheOpenPreview) {
    ImportPreviewWnd* p = import(file("list.txt", "CAT\tpet\n"));
    ASSERT_TRUE(p);
    g.tempwc = QStringList{"DOG\tbarks", "EMU\tbird"};
    w->showImportPreview(kTabSeparator);
    EXPECT_EQ(ImportPreviewWnd::existing(), p);
    EXPECT_EQ(shown(p), (std::vector<PreviewRow>{{"CAT", "pet"}}));
}

TEST_F(ImportPreviewTest, HiddenButtonsReadAndWriteDictionaries) {
    ASSERT_TRUE(writeDictionaryDatabase(dictionaryDatabasePath("Dictionary_English_Crypto.sqlite"), dictionaryKeyText(),
                                        {{"ZEBU", "ox"}, {"ABLE", "capable"}}));
    ImportPreviewWnd* p = import(file("list.txt", "CAT:pet\n"));
    ASSERT_TRUE(p);

    // Read SQLite adds the English dictionary's rows to those shown.
    p->ReadSQLBtn->click();
    EXPECT_EQ(shown(p), (std::vector<PreviewRow>{{"ABLE ", "capable"}, {"CAT", "pet"}, {"ZEBU ", "ox"}}));
    EXPECT_EQ(p->WcountST->text(), "3 words successfully imported");
    EXPECT_EQ(g.tempwc, (QStringList{"ZEBU : ox", "ABLE : capable"}));

    // Save SQLite writes the waiting lines as an encrypted database, read back the same.
    const QString built = tmp.filePath("built.sqlite");
    dialogs.choose(built);
    p->SaveSQLBtn->click();
    EXPECT_EQ(dialogs.saved.back().suggestedName, "backup3.sqlite");
    ASSERT_FALSE(alerts.plain.empty());
    EXPECT_EQ(alerts.plain.back(), "Backup finished.");
    QStringList lines;
    ASSERT_EQ(readDictionaryDatabase(globals(), built, dictionaryKeyText(), lines), DictionaryReadResult::Read);
    EXPECT_EQ(lines, (QStringList{"ZEBU : ox", "ABLE : capable"}));

    // A file that cannot be made: the reason, and nothing written.
    dialogs.choose(tmp.filePath("missing/built.sqlite"));
    p->SaveSQLBtn->click();
    EXPECT_TRUE(alerts.plain.back().startsWith("Error: "));
    EXPECT_FALSE(QFileInfo::exists(tmp.filePath("missing")));

    // Save Text writes the dictionary text lines.
    const QString text = tmp.filePath("dict.txt");
    dialogs.choose(text);
    p->SaveDictBtn1->click();
    EXPECT_EQ(contents(text), QByteArray("ZEBU : Ox\nABLE : Capable\n"));
    EXPECT_EQ(dialogs.saved.back().title, "Save As Dictionary File");
    dialogs.choose(tmp.filePath("missing/dict.txt"));
    p->SaveDictBtn1->click();
    ASSERT_FALSE(alerts.shown.empty());
    EXPECT_EQ(alerts.shown.back().message, "File Saving Error");

    // OpenDict fills the preview from a custom dictionary file.
    dialogs.choose(file("custom.txt", "MOTH : insect\rOWL : bird\r"));
    p->OpenButton->click();
    EXPECT_EQ(p->windowTitle(), "custom.txt");
    EXPECT_EQ(shown(p), (std::vector<PreviewRow>{{"MOTH ", "insect"}, {"OWL ", "bird"}}));
    EXPECT_EQ(p->FiletypeLabel->text(), "Plain Text, : delimiter detected");
    EXPECT_EQ(p->separator(), kColonSeparator);
    EXPECT_FALSE(messagesHoldKey());
}

TEST_F(ImportPreviewTest, DatabaseFailuresStopWithTheirMessages) {
    ImportPreviewWnd* p = import(file("list.txt", "CAT:pet\n"));
    ASSERT_TRUE(p);
    const QStringList waiting = g.tempwc;

    // No English database.
    p->ReadSQLBtn->click();
    EXPECT_EQ(alerts.plain.back(), "Error found while creating the file");
    // One that the key does not open.
    file("dictionaries/Dictionary_English_Crypto.sqlite", "not a database");
    p->ReadSQLBtn->click();
    EXPECT_EQ(alerts.plain.back(), "Error connecting to the database\nThe English dictionary is damaged.");
    EXPECT_EQ(g.tempwc, waiting);
    EXPECT_EQ(shown(p), (std::vector<PreviewRow>{{"CAT", "pet"}}));

    // Nothing waiting: no file, and the user is told.
    g.tempwc.clear();
    dialogs.choose(tmp.filePath("empty.sqlite"));
    p->SaveSQLBtn->click();
    EXPECT_EQ(alerts.plain.back(), "There are no lines to save as a dictionary.");
    EXPECT_FALSE(QFileInfo::exists(tmp.filePath("empty.sqlite")));
    EXPECT_FALSE(messagesHoldKey());
}

TEST_F(ImportPreviewTest, TheWindowShowsItsTextsWhole) {
    ImportPreviewWnd* p = import(file("list.txt", "DOG:barks\nCAT:A pet\nEMU:a large bird\n"));
    ASSERT_TRUE(p);
    const QString out = QDir::temp().filePath("importpreview.png");
    ASSERT_TRUE(p->grab().save(out));
    for (QLabel* l : {p->IntroText, p->FormatExamplesText, p->WcountST, p->FiletypeLabel, p->ImportFileLabel}) {
        const QRect needed = l->fontMetrics().boundingRect(l->rect(), int(l->alignment()) | Qt::TextWordWrap, l->text());
        EXPECT_LE(needed.height(), l->height()) << qPrintable(l->objectName());
        EXPECT_LE(needed.width(), l->width()) << qPrintable(l->objectName());
    }
    // Enlarged, the lists grow and the buttons keep to the bottom right corner.
    p->resize(966, 506);
    EXPECT_EQ(p->OKBtn->geometry(), QRect(865, 465, 80, 22));
    EXPECT_EQ(p->PreviewList->geometry(), QRect(302, 126, 643, 328));
    EXPECT_EQ(p->RawTA->geometry(), QRect(20, 126, 248, 328));
    EXPECT_EQ(p->FormatExamplesText->geometry(), QRect(302, 76, 302, 38));
    EXPECT_EQ(p->FiletypeLabel->geometry(), QRect(20, 457, 248, 36));
    ASSERT_TRUE(p->grab().save(QDir::temp().filePath("importpreview-large.png")));
}

} // namespace
} // namespace qv

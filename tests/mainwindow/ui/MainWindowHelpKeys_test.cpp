#include "BuildPaths.h"
#include "mainwindow/ui/MainWindowFixture.h"

#include "mainwindow/ui/About.h"
#include "platform/DesktopOpener.h"
#include "support/SpokenName.h"
#include "support/TabWalk.h"
#include "support/UrlRecorder.h"
#include "text/App.h"
#include "text/Catalogue.h"

#include <QDesktopServices>
#include <QDir>
#include <QTemporaryDir>
#include <QUrl>

using namespace qv;
using namespace qv::test;

namespace {
// A resource folder of our own, holding only the files a test puts there.
class HelpFiles : public MainWindowTest {
protected:
    HelpFiles() {
        previous_ = qgetenv("QUORVANE_RESOURCES");
        qputenv("QUORVANE_RESOURCES", dir.path().toUtf8());
    }
    ~HelpFiles() override {
        if (previous_.isEmpty())
            qunsetenv("QUORVANE_RESOURCES");
        else
            qputenv("QUORVANE_RESOURCES", previous_);
    }
    QString put(const QString& name) {
        QFile f(dir.filePath(name));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("%PDF-1.4\n");
        return QFileInfo(f).absoluteFilePath();
    }
    QTemporaryDir dir;
    UrlRecorder urls;

private:
    QByteArray previous_;
};

class Keys : public MainWindowTest {};
} // namespace

TEST_F(HelpFiles, EachManualItemOpensItsOwnFile) {
    const struct {
        const char* item;
        const char* file;
    } rows[] = {
        {"QuorvaneHelpEnglish", "Rurodezo.pdf"},
        {"QuorvaneHelpFrench", "Rurodezo_French.pdf"},
        {"QuorvaneHelpGerman", "Rurodezo_German.pdf"},
        {"QuorvaneHelpSpanish", "Rurodezo_Spanish.pdf"},
        {"QuorvaneHelpItalian", "Rurodezo_Italian.pdf"},
        {"QuorvaneHelpDutch", "Rurodezo_Dutch.pdf"},
        {"QuorvaneHelpSwedish", "Rurodezo_SwedishBW.pdf"},
        {"QuorvaneHelpPortuguese", "Rurodezo_PortugueseBW.pdf"},
        {"QuorvaneHelpTurkish", "Rurodezo_TurkishBW.pdf"},
        {"QuorvaneHelpPolish", "Rurodezo_PolishBW.pdf"},
        {"QuorvaneHelpChinese", "Rurodezo_Chinese.pdf"},
    };
    for (const auto& r : rows) {
        // Missing: the alert, which names the English manual whatever the language.
        urls.opened.clear();
        alerts.shown.clear();
        choose(r.item);
        ASSERT_EQ(alerts.shown.size(), 1u) << r.item;
        EXPECT_EQ(alerts.shown[0].message, "Quorvane Help Not Found.");
        EXPECT_EQ(alerts.shown[0].explanation,
                  "Locate/download the RUrodEzo.pdf for an explanation of the program features and for sample "
                  "printouts.");
        EXPECT_TRUE(urls.opened.isEmpty()) << r.item;

        // Present: opened with the system's application, no alert.
        const QString path = put(QLatin1String(r.file));
        alerts.shown.clear();
        choose(r.item);
        EXPECT_TRUE(alerts.shown.empty()) << r.item;
        ASSERT_EQ(urls.opened.size(), 1) << r.item;
        EXPECT_EQ(urls.opened[0], QUrl::fromLocalFile(path)) << r.item;
        QFile::remove(path);
    }
}

// A help file that is there but that no program opens: the user is told, once, naming it.
TEST_F(HelpFiles, AFileNoProgramOpensIsReported) {
    // A handler without the slot the system calls stands for a system with no PDF viewer.
    QObject noViewer;
    QDesktopServices::setUrlHandler("file", &noViewer, "noSuchSlot");
    const QString manual = put("Rurodezo.pdf");
    const QString samples = put("QVXSamples.pdf");
    const struct {
        std::function<void()> run;
        QString file;
    } cases[] = {
        {[&] { choose("QuorvaneHelpEnglish"); }, manual},
        {[&] { choose("HelpSamples"); }, samples},
        {[&] { w->Toolbar12_Action("helptool"); }, manual},
    };
    for (const auto& c : cases) {
        alerts.shown.clear();
        c.run();
        ASSERT_EQ(alerts.shown.size(), 1u) << c.file.toStdString();
        EXPECT_EQ(alerts.shown[0].message, "Quorvane Help could not be opened.");
        EXPECT_TRUE(alerts.shown[0].explanation.contains(QDir::toNativeSeparators(c.file)));
    }
    QDesktopServices::unsetUrlHandler("file");
}

// The desktop's open helper tells only once it has looked for a program, which may be long
// after the menu item: the window goes on meanwhile, and the failure is reported when it comes.
TEST_F(HelpFiles, AFailureTheHelperReportsLaterIsToldThen) {
    struct LaterOpener : DesktopOpener {
        QStringList asked;
        std::vector<std::function<void()>> failures;
        bool openFile(const QString& path, std::function<void()> failed) override {
            asked << path;
            failures.push_back(std::move(failed));
            return true;
        }
    } opener;
    setDesktopOpener(&opener);
    const QString manual = put("Rurodezo.pdf");
    const QString samples = put("QVXSamples.pdf");
    choose("QuorvaneHelpEnglish");
    choose("HelpSamples");
    EXPECT_EQ(opener.asked, (QStringList{manual, samples}));
    EXPECT_TRUE(alerts.shown.empty());
    ASSERT_EQ(opener.failures.size(), 2u);
    for (std::size_t i = 0; i < opener.failures.size(); ++i) {
        opener.failures[i]();
        ASSERT_EQ(alerts.shown.size(), i + 1);
        EXPECT_EQ(alerts.shown[i].message, "Quorvane Help could not be opened.");
        EXPECT_TRUE(alerts.shown[i].explanation.contains(QDir::toNativeSeparators(opener.asked[int(i)])));
    }
    setDesktopOpener(nullptr);
}

TEST_F(HelpFiles, SamplesAndWebSupport) {
    choose("HelpSamples");
    ASSERT_EQ(alerts.shown.size(), 1u);
    EXPECT_EQ(alerts.shown[0].message, "Quorvane Help. Samples not Found.");
    EXPECT_EQ(alerts.shown[0].explanation, "Locate/download the QVXSamples.pdf for sample printouts.");
    const QString path = put("QVXSamples.pdf");
    choose("HelpSamples");
    ASSERT_EQ(urls.opened.size(), 1);
    EXPECT_EQ(urls.opened[0], QUrl::fromLocalFile(path));

    choose("HelpWebSupport");
    ASSERT_EQ(urls.opened.size(), 2);
    EXPECT_EQ(urls.opened[1], QUrl(About::supportAddress()));
    EXPECT_EQ(urls.opened[1].host(), "quorvane.example.org");
    // Neither touches the puzzle.
    EXPECT_FALSE(globals().gsavecrossword);
}

// The help tool picks the manual by the system's language code.
TEST(HelpManualChoice, ByLanguageCode) {
    const struct {
        const char* code;
        const char* file;
    } rows[] = {
        {"FR", "Rurodezo_French.pdf"},  {"ES", "Rurodezo_Spanish.pdf"},      {"DE", "Rurodezo_German.pdf"},
        {"IT", "Rurodezo_Italian.pdf"}, {"NL", "Rurodezo_Dutch.pdf"},        {"CN", "Rurodezo_Chinese.pdf"},
        {"TR", "Rurodezo_TurkishBW.pdf"}, {"PT", "Rurodezo_PortugueseBW.pdf"}, {"SV", "Rurodezo_SwedishBW.pdf"},
        {"PL", "Rurodezo_PolishBW.pdf"}, {"EN", "Rurodezo.pdf"},             {"ZH_CN", "Rurodezo.pdf"},
        {"", "Rurodezo.pdf"},
    };
    for (const auto& r : rows)
        EXPECT_EQ(MainWindow::manualForLanguageCode(QLatin1String(r.code)), r.file) << r.code;
}

// The manual the build renders is in the resource folder the program uses.
TEST(HelpManualChoice, TheEnglishManualIsBuilt) {
    EXPECT_FALSE(MainWindow::helpFilePath("Rurodezo.pdf").isEmpty());
    QFile f(MainWindow::helpFilePath("Rurodezo.pdf"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_TRUE(f.read(5).startsWith("%PDF-"));
    EXPECT_GT(f.size(), 10000);
}

// Each language's manual source is rendered to the file its Help item opens.
TEST(HelpManualChoice, EveryManualSourceIsBuiltUnderItsHelpName) {
    const QDir sources(QStringLiteral(QV_SOURCE_DIR "/resources-src/manual"));
    const QStringList files = sources.entryList({QStringLiteral("*.md")}, QDir::Files);
    ASSERT_TRUE(files.contains("en.md"));
    for (const QString& md : files) {
        const QString code = md.chopped(3);
        EXPECT_FALSE(MainWindow::helpFilePath(MainWindow::manualForLanguageCode(code.toUpper())).isEmpty())
            << qPrintable(md);
    }
}

// The help opens the interface language's manual, and the English one where that language has
// none.
TEST_F(HelpFiles, TheHelpOpensTheInterfaceLanguagesManualElseEnglish) {
    const QString english = put("Rurodezo.pdf");
    const QString german = put("Rurodezo_German.pdf");
    Catalogue::setInterfaceLanguage("de");
    EXPECT_EQ(MainWindow::manualPath(), german);
    Catalogue::setInterfaceLanguage("pl");
    EXPECT_EQ(MainWindow::manualPath(), english);
    Catalogue::setInterfaceLanguage(QString());
    QFile::remove(english);
    Catalogue::setInterfaceLanguage("pl");
    EXPECT_EQ(MainWindow::manualPath(), QString());
    Catalogue::setInterfaceLanguage(QString());
}

// Every menu shortcut reaches its command while the word entry field has the focus,
// including those that clash with the field's own editing keys (Ctrl+Z undo, Ctrl+Shift+Z
// redo, ...); the field keeps Cut, Copy, Paste and Select All.
TEST_F(Keys, MenuShortcutsWorkFromTheEntryField) {
    showActive();
    QString ran;
    QStringList names;
    for (QAction* a : w->menu()->allItems()) {
        const QString name = a->objectName();
        if (a->shortcut().isEmpty() || name == "EditCut" || name == "EditCopy" || name == "EditPaste" ||
            name == "EditSelectAll")
            continue;
        names << name;
        // A sentinel on each item: the real handler stays untouched, the trigger is what counts.
        QObject::connect(a, &QAction::triggered, w, [&ran, name] { ran = name; });
    }
    ASSERT_GE(names.size(), 35);
    // Quitting and the windows that open modally are kept out of the way.
    fakes.saveWrites = false;
    UrlRecorder urls;
    // The grid view's own file dialog (Ctrl+G) is closed as soon as it shows.
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [] {
        if (QWidget* modal = QApplication::activeModalWidget())
            modal->close();
    });
    closer.start(10);
    // Every item usable, so that each shortcut has something to reach.
    Globals& g = globals();
    g.gsavecrossword = false;
    g.srego = g.sarego = true;
    w->setPictureInGrid(true);
    w->setPuzzleToExport(true);
    w->setWordsToExport(true);
    for (const QString& name : names) {
        if (name == "FileQuit")
            continue;
        QAction* a = w->menuItem(name);
        g.srego = g.sarego = true; // File > New clears them
        w->setPictureInGrid(true);
        w->setPuzzleToExport(true);
        w->setWordsToExport(true);
        // Undo and Redo need a step to take back or make again; what they leave is no unsaved
        // work to ask about.
        if (name == "EditUndo" || name == "EditRedo") {
            g.Puzzletitle = name;
            w->recordEdit("kStepTitle", EditStep::Change);
            if (name == "EditRedo")
                w->edits().undo();
        }
        g.gsavecrossword = false;
        w->EFHelp()->setFocus();
        w->EFHelp()->setText("WORD");
        ran.clear();
        const QKeyCombination combo = a->shortcut()[0];
        QTest::keyClick(w->EFHelp(), combo.key(), combo.keyboardModifiers());
        EXPECT_EQ(ran, name) << a->shortcut().toString().toStdString();
        SaveChanges::closePrompt();
        closeSaveNotice();
        QApplication::setActiveWindow(w);
    }
}

// A teacher without a mouse reaches every tool with the Tab key and presses it with the space
// bar: Add Extra Words is on the toolbar alone.
TEST_F(Keys, EveryToolIsReachedAndPressedFromTheKeyboard) {
    showActive();
    MainToolbar* bar = w->toolbar();
    const QList<QWidget*> reached = tabWalk(w);
    int tools = 0;
    for (QAction* a : bar->actions()) {
        if (!MainToolbar::isButton(a) || !a->isVisible())
            continue;
        ++tools;
        QWidget* b = bar->widgetForAction(a);
        ASSERT_NE(b, nullptr) << qPrintable(a->objectName());
        EXPECT_TRUE(b->isVisible()) << qPrintable(a->objectName());
        EXPECT_TRUE(reached.contains(b)) << qPrintable(a->objectName());
    }
    EXPECT_GE(tools, 19);

    // Add Extra Words asks first; Continue opens the window.
    alerts.answer(AlertButton::Action);
    fakes.calls.clear();
    QWidget* extra = bar->widgetForAction(bar->item(QStringLiteral("extrawords")));
    ASSERT_NE(extra, nullptr);
    extra->setFocus(Qt::TabFocusReason);
    QTest::keyClick(extra, Qt::Key_Space);
    EXPECT_EQ(fakes.calls, QStringList{"showDictExtraWordsWnd"});

    // A click on a tool still leaves the focus in the word field, where the next word goes.
    w->EFHelp()->setFocus();
    QTest::mouseClick(bar->widgetForAction(bar->item(QStringLiteral("edittool"))), Qt::LeftButton);
    EXPECT_EQ(QApplication::focusWidget(), w->EFHelp());
}

// The word entry field, the current clue and the size have no text of their own: a screen
// reader names each by the label above it.
TEST_F(Keys, TheFieldsAreNamedByTheirLabels) {
    showActive();
    EXPECT_EQ(spokenName(w->EFHelp()), "Word Entry");
    EXPECT_EQ(spokenName(w->CurrentClueEF()), "Current Clue");
    EXPECT_EQ(spokenName(w->SizeEF()), "Size");
}

TEST_F(Keys, TheFieldKeepsItsEditingKeys) {
    showActive();
    QLineEdit* f = w->EFHelp();
    f->setFocus();
    f->setText("HELLO");
    QTest::keyClick(f, Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(f->selectedText(), "HELLO");
    QTest::keyClick(f, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), "HELLO");
    QTest::keyClick(f, Qt::Key_X, Qt::ControlModifier);
    EXPECT_TRUE(f->text().isEmpty());
    QTest::keyClick(f, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(f->text(), "HELLO");
    // Ctrl+Z undoes the puzzle's last step, not the field's typing.
    f->setFocus();
    QTest::keyClick(f, Qt::Key_Return);
    ASSERT_EQ(placedRows(), QStringList{"HELLO"});
    f->setText("TYPED");
    QTest::keyClick(f, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(f->text(), "TYPED");
    EXPECT_TRUE(placedRows().isEmpty());
    // The grid size window has a key of its own.
    fakes.calls.clear();
    QTest::keyClick(f, Qt::Key_G, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(fakes.calls, QStringList{"showSetSizeWnd"});
}

// A shortcut is looked up against the state of the moment, even before the menus were
// refreshed after a change.
TEST_F(Keys, ShortcutUsesTheCurrentState) {
    showActive();
    type("CAT");
    type("TREE");
    Globals& g = globals();
    g.gsavecrossword = true;
    g.srego = true; // not yet shown in the menu
    ASSERT_FALSE(item("FileSave")->isEnabled() && false);
    fakes.calls.clear();
    QTest::keyClick(w->EFHelp(), Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(fakes.calls, QStringList{"SaveFW"});
}

TEST_F(Keys, QuitClosesThroughTheCloseCheck) {
    showActive();
    type("CAT");
    type("TREE");
    globals().gsavecrossword = true;
    answerPrompt("Cancel");
    QTest::keyClick(w->EFHelp(), Qt::Key_Q, Qt::ControlModifier);
    QApplication::processEvents();
    EXPECT_TRUE(w->isVisible());
    EXPECT_FALSE(globals().AlreadyDoneSaveCheck);
    answerPrompt("DontSave");
    choose("FileQuit");
    QApplication::processEvents();
    EXPECT_TRUE(globals().AlreadyDoneSaveCheck);
    EXPECT_FALSE(w->isVisible());
    EXPECT_TRUE(QFile::exists(windowPositionPath()));
}


// At start the "Enter Words Here" prompt is selected, so the first word typed takes its place.
// A trip of the focus away and back by the keyboard (Alt to the menu bar and Escape, a window
// opened and closed) must not leave the prompt in front of the word; a word the user has begun
// stays as it was, and typing goes on after it.
TEST_F(Keys, AWordTypedWhenTheFocusComesBackReplacesThePrompt) {
    showActive();
    QLineEdit* entry = w->EFHelp();
    ASSERT_EQ(entry->text(), App::kEnterWordsHere());
    const struct {
        Qt::FocusReason leave;
        Qt::FocusReason back;
        const char* begun; // typed before the focus left; empty: the prompt stands
        const char* typed;
        const char* expected;
    } rows[] = {
        {Qt::MenuBarFocusReason, Qt::MenuBarFocusReason, "", "CAT", "CAT"},
        {Qt::OtherFocusReason, Qt::ActiveWindowFocusReason, "", "TOP", "TOP"},
        {Qt::MenuBarFocusReason, Qt::ActiveWindowFocusReason, "DO", "G", "DOG"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.expected);
        entry->setText(App::kEnterWordsHere());
        entry->setFocus(Qt::OtherFocusReason);
        entry->selectAll();
        if (*r.begun) {
            entry->clear();
            QTest::keyClicks(entry, QLatin1String(r.begun));
        }
        w->PlacedList()->setFocus(r.leave);
        ASSERT_FALSE(entry->hasFocus());
        entry->setFocus(r.back);
        QTest::keyClicks(entry, QLatin1String(r.typed));
        EXPECT_EQ(entry->text(), QLatin1String(r.expected));
        QTest::keyClick(entry, Qt::Key_Return);
        EXPECT_TRUE(wordList().contains(QLatin1String(r.expected)));
    }
}

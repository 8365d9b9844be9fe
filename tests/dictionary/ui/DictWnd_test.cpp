#include "BuildPaths.h"
#include "dictionary/ui/DictWnd.h"
#include "documents/Workspace.h"
#include "platform/AltLetters.h"
#include "dictionary/ui/DictExtraWordsWnd.h"

#include "text/App.h"
#include "text/Catalogue.h"
#include "dictionary/ADictionary.h"
#include "dictionary/DictionaryDatabase.h"
#include "support/PuzzleFixture.h"
#include "support/RecordingWindow.h"
#include "support/ScriptedFileDialogs.h"
#include "support/SpokenName.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

#include <algorithm>
#include <functional>
#include <string_view>
#include <vector>

namespace qv {
namespace {

// Both windows over small databases made here: English and French; German and Chinese have
// no file.
class DictionaryWindows : public test::PuzzleFixture {
protected:
    DictionaryWindows() {
        QDir(tmp.path()).mkpath(QStringLiteral("dictionaries"));
        QDir(tmp.path()).mkpath(QStringLiteral("pictures"));
        QFile::copy(QStringLiteral(QV_RESOURCE_BUILD_DIR "/pictures/auto60.png"),
                    tmp.filePath(QStringLiteral("pictures/auto60.png")));
        qputenv("QUORVANE_RESOURCES", tmp.path().toUtf8());
        make(QStringLiteral("Dictionary_English_Crypto.sqlite"),
             {{QStringLiteral("CAT"), QStringLiteral("feline")}, {QStringLiteral("HOUSE"), QStringLiteral("home")},
              {QStringLiteral("ABLE"), QStringLiteral("capable")}, {QStringLiteral("ZEBU"), QStringLiteral("ox")},
              {QStringLiteral("MOTH"), QStringLiteral("insect")}});
        make(QStringLiteral("Dictionary_French_Crypto.sqlite"),
             {{QStringLiteral("CHAT"), QStringLiteral("cat")}, {QStringLiteral("CHIEN"), QStringLiteral("dog")}});
        g.worksheet = PuzzleKind::StandardCrossword;
    }
    ~DictionaryWindows() override {
        qunsetenv("QUORVANE_RESOURCES");
        Catalogue::reload();
    }
    void make(const QString& name, const std::vector<DictionaryRow>& rows) {
        ASSERT_TRUE(writeDictionaryDatabase(dictionaryDatabasePath(name), defaultDictionaryKeyText(), rows));
    }
    // A file of `bytes` in the test's folder, by its path.
    QString written(const char* name, const QByteArray& bytes) {
        const QString path = tmp.filePath(QLatin1String(name));
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size()) << name;
        return path;
    }
    // Opens the search window and runs `act` on it inside its modal loop; `act` closes it.
    void withDictWnd(const std::function<void(DictWnd&)>& act) {
        bool ran = false;
        QTimer::singleShot(0, [&] {
            DictWnd* w = DictWnd::existing();
            ASSERT_TRUE(w);
            ran = true;
            act(*w);
            if (DictWnd::existing() && w->isVisible())
                w->reject();
        });
        DictWnd::showModal(nullptr, globals(), files, window, window);
        EXPECT_TRUE(ran);
        EXPECT_FALSE(DictWnd::existing());
    }
    void withExtraWords(const std::function<void(DictExtraWordsWnd&)>& act) {
        QTimer::singleShot(0, [&] {
            DictExtraWordsWnd* w = DictExtraWordsWnd::existing();
            ASSERT_TRUE(w);
            act(*w);
            if (DictExtraWordsWnd::existing() && w->isVisible())
                w->reject();
        });
        DictExtraWordsWnd::showModal(nullptr, globals(), files, window);
    }
    static void search(DictionaryWindow& w, const QString& pattern, const QString& max = QStringLiteral("30")) {
        w.inData->setText(pattern);
        w.EFMaxWords->setText(max);
        w.FindButton->click();
    }
    QStringList messages() const {
        QStringList out;
        for (const AlertSpec& a : alerts.shown)
            out << a.message;
        return out;
    }

    QTemporaryDir tmp;
    Workspace files;
    test::RecordingWindow window;
};

// Both windows' fields and the language pop-up have no text of their own: a screen reader
// names each by the label beside it.
TEST_F(DictionaryWindows, TheFieldsAreNamedByTheirLabels) {
    const auto expectNamed = [](DictionaryWindow& w) {
        EXPECT_EQ(test::spokenName(w.EFMaxWords), QStringLiteral("Max Words (200)"));
        EXPECT_EQ(test::spokenName(w.inData), QStringLiteral("Search Entry"));
        EXPECT_EQ(test::spokenLabel(w.LanguagePopup), QStringLiteral("Dictionary"));
    };
    bool searched = false;
    withDictWnd([&](DictWnd& w) {
        searched = true;
        expectNamed(w);
    });
    EXPECT_TRUE(searched);
    bool extra = false;
    withExtraWords([&](DictExtraWordsWnd& w) {
        extra = true;
        expectNamed(w);
    });
    EXPECT_TRUE(extra);
}

TEST_F(DictionaryWindows, TheSearchWindowOpensAtItsDefaults) {
    withDictWnd([&](DictWnd& w) {
        EXPECT_EQ(w.windowTitle(), QStringLiteral("Dictionary Search Options"));
        EXPECT_EQ(w.size(), QSize(601, 374));
        EXPECT_EQ(w.windowModality(), Qt::ApplicationModal);
        EXPECT_EQ(w.EFMaxWords->text(), QStringLiteral("30"));
        EXPECT_EQ(w.inData->text(), QStringLiteral(".*"));
        EXPECT_EQ(w.inData->maxLength(), 12);
        EXPECT_TRUE(w.WCRadioBtn->isChecked());
        EXPECT_FALSE(w.UseButton->isEnabled());
        EXPECT_FALSE(w.SaveList->isEnabled());
        EXPECT_EQ(w.FoundList->headerItem()->text(0), QStringLiteral("Wordlist"));
        EXPECT_EQ(w.FoundList->topLevelItemCount(), 0);
        EXPECT_TRUE(w.FindButton->isDefault());
        w.grab().save(QStringLiteral("/tmp/DictWnd.png"));
        w.LanguagePopup->setCurrentIndex(8);
        w.grab().save(QStringLiteral("/tmp/DictWnd-portuguese.png"));
    });
}

struct OpeningCase {
    const char* language;
    bool later;          // dictbuild and initmsg already set
    int row;
    const char* languageAfter;
    const char* firstWord;   // a word of the dictionary in use afterwards
    QStringList alerts;      // messages of the titled alerts, in order
};

TEST_F(DictionaryWindows, OpeningChoosesTheLanguageLoadsAndNamesIt) {
    const OpeningCase cases[] = {
        {"", false, 0, "Default", "CAT", {"The default dictionary is English"}},
        {"de", false, 3, "de", "", {"Dictionary Error", "Dictionary Error", "The default dictionary is German"}},
        {"cn", false, 0, "Default", "CAT", {"Dictionary Error", "The default dictionary is English"}},
        {"Default", true, 0, "Default", "KEPT", {}},
        {"fr", true, 1, "fr", "CHAT", {}},
    };
    for (const OpeningCase& c : cases) {
        SCOPED_TRACE(c.language);
        alerts.shown.clear();
        g.PrintLanguage = QString::fromLatin1(c.language);
        g.dictbuild = c.later;
        g.initmsg = c.later ? 1 : 0;
        g.tempwc = {QStringLiteral("KEPT : the dictionary in use")};
        g.myDictionary = std::make_shared<ADictionary>(globals(), QStringLiteral("kept"));
        withDictWnd([&](DictWnd& w) {
            EXPECT_EQ(w.LanguagePopup->currentIndex(), c.row);
            EXPECT_FALSE(w.SearchPatternLabel->isHidden());
            // The notice comes once the words are in.
            w.waitForDictionary();
            QApplication::processEvents();
        });
        EXPECT_EQ(g.PrintLanguage, QString::fromLatin1(c.languageAfter));
        EXPECT_EQ(messages(), c.alerts);
        if (*c.firstWord)
            EXPECT_TRUE(g.myDictionary && g.myDictionary->contains(QString::fromLatin1(c.firstWord)));
        else
            EXPECT_FALSE(g.myDictionary);  // no other language's words answer for a missing one
        EXPECT_TRUE(g.dictbuild);
        EXPECT_EQ(g.initmsg, 1);
    }
    EXPECT_EQ(alerts.shown.size(), 0u);
}

TEST_F(DictionaryWindows, AFrenchFirstOpeningReadsFrenchOnce) {
    // A French database under another passphrase: the pop-up's open step and the opening
    // sequence both ask for French, and the one read reports once.
    ASSERT_TRUE(writeDictionaryDatabase(dictionaryDatabasePath(QStringLiteral("Dictionary_French_Crypto.sqlite")),
                                        QStringLiteral("another passphrase"),
                                        {{QStringLiteral("CHAT"), QStringLiteral("cat")}}));
    g.PrintLanguage = QStringLiteral("FR");
    withDictWnd([](DictWnd& w) {
        EXPECT_EQ(w.LanguagePopup->currentIndex(), 1);
        w.waitForDictionary();
        QApplication::processEvents();
    });
    EXPECT_EQ(alerts.plain, std::vector<QString>{QStringLiteral("Error connecting to the database\nThe French "
                                                                "dictionary does not open with this program's key.")});
    EXPECT_EQ(messages(), QStringList{QStringLiteral("The default dictionary is French")});
    EXPECT_EQ(alerts.shown[0].explanation, QString::fromUtf8("Le dictionnaire par défaut est le français"));
    EXPECT_FALSE(g.myDictionary);  // nothing readable was loaded
}

TEST_F(DictionaryWindows, SearchListsSortedWordsAndEnablesTheirUse) {
    withDictWnd([&](DictWnd& w) {
        w.inData->setText(QStringLiteral("{4}"));
        QTest::keyClick(&w, Qt::Key_Return);
        EXPECT_EQ(w.foundRows(), (QStringList{QStringLiteral("ABLE"), QStringLiteral("MOTH"), QStringLiteral("ZEBU")}));
        EXPECT_TRUE(w.UseButton->isEnabled());
        EXPECT_TRUE(w.SaveList->isEnabled());
        EXPECT_EQ(g.MaxWords, 3);

        search(w, QStringLiteral("{9}"), QStringLiteral("1000"));
        EXPECT_EQ(w.foundRows(), QStringList{QStringLiteral("No Words")});
        EXPECT_EQ(w.EFMaxWords->text(), QStringLiteral("199"));
        EXPECT_FALSE(w.UseButton->isEnabled());
        EXPECT_FALSE(w.SaveList->isEnabled());

        search(w, QStringLiteral("{4}"));
        search(w, QStringLiteral("{5,2}"));
        EXPECT_TRUE(w.foundRows().isEmpty());
        EXPECT_FALSE(w.UseButton->isEnabled());
        EXPECT_FALSE(w.SaveList->isEnabled());

        search(w, QString(), QStringLiteral("2"));
        EXPECT_EQ(w.inData->text(), QStringLiteral(".*"));
        EXPECT_EQ(w.foundRows().size(), 2);
    });
    EXPECT_EQ(alerts.shown.back().explanation, App::kDictionaryError3());
}

TEST_F(DictionaryWindows, ChineseHidesThePatternHelp) {
    withDictWnd([&](DictWnd& w) {
        search(w, QStringLiteral("{4}"));
        alerts.shown.clear();
        w.LanguagePopup->setCurrentIndex(6);
        EXPECT_EQ(g.PrintLanguage, QStringLiteral("cn"));
        // There is no Chinese dictionary: it says so, and the English words do not stand in.
        ASSERT_EQ(alerts.shown.size(), 1u);
        EXPECT_EQ(alerts.shown[0].explanation, QStringLiteral("The Chinese dictionary is not available."));
        EXPECT_FALSE(g.myDictionary);
        EXPECT_TRUE(w.SearchPatternLabel->isHidden());
        EXPECT_TRUE(w.SearchPatternTitle->isHidden());
        EXPECT_TRUE(w.PatternExamplesText->isHidden());
        EXPECT_FALSE(w.inData->isEnabled());
        EXPECT_FALSE(w.UseButton->isEnabled());
        EXPECT_EQ(w.FoundList->topLevelItemCount(), 0);
        w.FindButton->click();
        EXPECT_EQ(w.FoundList->topLevelItemCount(), 0);
        EXPECT_FALSE(w.UseButton->isEnabled());
        ASSERT_EQ(alerts.shown.size(), 2u);
        EXPECT_EQ(alerts.shown[1].explanation, QStringLiteral("The Chinese dictionary is not available."));
        w.LanguagePopup->setCurrentIndex(1);
        EXPECT_FALSE(w.SearchPatternLabel->isHidden());
        EXPECT_TRUE(w.inData->isEnabled());
        w.waitForDictionary();
        EXPECT_TRUE(g.myDictionary->contains(QStringLiteral("CHIEN")));
    });
}

TEST_F(DictionaryWindows, ALanguageIsReadWhileTheWindowStaysLive) {
    make(QStringLiteral("Dictionary_Italian_Crypto.sqlite"), {{QStringLiteral("CANE"), QStringLiteral("dog")}});
    withDictWnd([&](DictWnd& w) {
        // The first load of the run is under way while the window is up.
        EXPECT_TRUE(w.isLoading());
        EXPECT_FALSE(w.LoadProgress->isHidden());
        EXPECT_EQ(w.LoadLabel->text(), QString::fromUtf8("Loading the English dictionary\u2026"));
        EXPECT_FALSE(w.LanguagePopup->isEnabled());
        w.grab().save(QStringLiteral("/tmp/DictWnd-loading.png"));
        // A search waits for the words.
        search(w, QStringLiteral("{4}"));
        EXPECT_FALSE(w.isLoading());
        EXPECT_TRUE(w.LoadProgress->isHidden());
        EXPECT_TRUE(w.LanguagePopup->isEnabled());
        EXPECT_EQ(w.foundRows(), (QStringList{QStringLiteral("ABLE"), QStringLiteral("MOTH"), QStringLiteral("ZEBU")}));
        const auto english = g.myDictionary;

        w.LanguagePopup->setCurrentIndex(1);
        EXPECT_TRUE(w.isLoading());
        EXPECT_FALSE(g.myDictionary);  // the English words no longer answer for French
        w.waitForDictionary();
        EXPECT_TRUE(g.myDictionary->contains(QStringLiteral("CHIEN")));
        // A language read before in this run is back at once.
        w.LanguagePopup->setCurrentIndex(0);
        EXPECT_FALSE(w.isLoading());
        EXPECT_EQ(g.myDictionary, english);
        w.LanguagePopup->setCurrentIndex(3);  // German has no file: nothing to read, no words
        EXPECT_FALSE(w.isLoading());
        EXPECT_FALSE(g.myDictionary);
        w.LanguagePopup->setCurrentIndex(1);
        EXPECT_FALSE(w.isLoading());  // French too was read before
        EXPECT_TRUE(g.myDictionary->contains(QStringLiteral("CHIEN")));
        // Cancel while a language is read stops the read: the window closes without waiting
        // for the words, and none of them is taken.
        w.LanguagePopup->setCurrentIndex(2);
        EXPECT_TRUE(w.isLoading());
        w.CancelButton->click();
        EXPECT_FALSE(w.isLoading());
        EXPECT_FALSE(w.isVisible());
    });
    EXPECT_FALSE(g.myDictionary);
    // The next opening reads the language again.
    withDictWnd([&](DictWnd& w) {
        EXPECT_EQ(w.LanguagePopup->currentIndex(), 2);
        w.waitForDictionary();
    });
    ASSERT_TRUE(g.myDictionary);
    EXPECT_TRUE(g.myDictionary->contains(QStringLiteral("CANE")));
}

// The notice naming the dictionary's language comes once the window shows and its words are
// in, so it never stands over the progress of the reading.
TEST_F(DictionaryWindows, TheFirstNoticeWaitsForTheWords) {
    struct WatchingAlerts : test::ScriptedAlerts {
        std::vector<bool> loadingWhenShown;
        std::vector<bool> windowShown;
        AlertButton showAlert(const AlertSpec& spec) override {
            const DictWnd* w = DictWnd::existing();
            loadingWhenShown.push_back(w && w->isLoading());
            windowShown.push_back(w && w->isVisible());
            return ScriptedAlerts::showAlert(spec);
        }
    } watching;
    withDictWnd([&](DictWnd& w) {
        EXPECT_TRUE(w.isLoading());
        EXPECT_TRUE(watching.shown.empty());
        w.waitForDictionary();
        QApplication::processEvents();
        ASSERT_EQ(watching.shown.size(), 1u);
        EXPECT_EQ(watching.shown[0].message, QStringLiteral("The default dictionary is English"));
    });
    EXPECT_EQ(watching.loadingWhenShown, std::vector<bool>{false});
    EXPECT_EQ(watching.windowShown, std::vector<bool>{true});
    EXPECT_EQ(g.initmsg, 1);
}

// The pattern help says what the search finds.
TEST_F(DictionaryWindows, ThePatternHelpSaysWhatTheSearchFinds) {
    make(QStringLiteral("Dictionary_Dutch_Crypto.sqlite"),
         {{QStringLiteral("AB"), QString()}, {QStringLiteral("ABLE"), QString()}, {QStringLiteral("ABBEY"), QString()},
          {QStringLiteral("CAB"), QString()}, {QStringLiteral("P"), QString()}, {QStringLiteral("UP"), QString()},
          {QStringLiteral("HELP"), QString()}, {QStringLiteral("STRAP"), QString()},
          {QStringLiteral("SCALLOP"), QString()}});
    g.initmsg = 1;
    withDictWnd([&](DictWnd& w) {
        const QStringList help = w.SearchPatternLabel->text().split(u'\n');
        ASSERT_EQ(help.size(), 6);
        EXPECT_EQ(help[4], QStringLiteral("AB{1,} = 'AB', then 1 or more letters"));
        EXPECT_EQ(help[5], QStringLiteral("{1,4}P = 1 to 4 letters, then 'P'"));
        // Every line fits the label.
        for (const QString& line : help)
            EXPECT_LE(w.SearchPatternLabel->fontMetrics().horizontalAdvance(line), w.SearchPatternLabel->width())
                << line.toStdString();
        w.LanguagePopup->setCurrentIndex(5);
        const struct {
            const char* pattern;
            QStringList found;
        } cases[] = {
            {"AB{1,}", {"ABBEY", "ABLE"}},          // not AB itself, not CAB
            {"{1,4}P", {"HELP", "STRAP", "UP"}},    // not P, not SCALLOP
            {"{4}", {"ABLE", "HELP"}},
            {"{2,}", {"AB", "ABBEY", "ABLE", "CAB", "HELP", "SCALLOP", "STRAP", "UP"}},
        };
        for (const auto& c : cases) {
            search(w, QString::fromLatin1(c.pattern), QStringLiteral("199"));
            EXPECT_EQ(w.foundRows(), c.found) << c.pattern;
        }
        // A pattern that matches nothing says so; the dictionary file is not at fault.
        alerts.shown.clear();
        search(w, QStringLiteral("{9}"));
        ASSERT_EQ(alerts.shown.size(), 1u);
        EXPECT_EQ(alerts.shown[0].explanation, QStringLiteral("No word in the dictionary matches the pattern "
                                                              "\"{9}\". Try a pattern with fewer letters or a "
                                                              "wider count."));
    });
}

TEST_F(DictionaryWindows, AFailedLanguageListsAndMarksNothing) {
    ASSERT_TRUE(writeDictionaryDatabase(dictionaryDatabasePath(QStringLiteral("Dictionary_French_Crypto.sqlite")),
                                        QStringLiteral("another passphrase"),
                                        {{QStringLiteral("CHAT"), QStringLiteral("cat")}}));
    g.initmsg = 1;
    withDictWnd([&](DictWnd& w) {
        search(w, QStringLiteral("{4}"));
        ASSERT_TRUE(w.UseButton->isEnabled());
        w.LanguagePopup->setCurrentIndex(1);
        w.waitForDictionary();
        EXPECT_EQ(alerts.plain, std::vector<QString>{QStringLiteral("Error connecting to the database\nThe French "
                                                                    "dictionary does not open with this program's key.")});
        EXPECT_EQ(w.FoundList->topLevelItemCount(), 0);
        EXPECT_FALSE(w.UseButton->isEnabled());
        search(w, QStringLiteral("{4}"));
        EXPECT_EQ(w.FoundList->topLevelItemCount(), 0);
        EXPECT_FALSE(w.UseButton->isEnabled());
        EXPECT_FALSE(w.SaveList->isEnabled());
        ASSERT_FALSE(alerts.shown.empty());
        EXPECT_EQ(alerts.shown.back().explanation,
                  QStringLiteral("The French dictionary is not available: it does not open with this program's key."));
        w.UseButton->click();  // disabled: nothing is taken
    });
    EXPECT_EQ(g.wcnt, 0);
    EXPECT_FALSE(window.log.contains(QStringLiteral("newfw")));
    EXPECT_FALSE(g.myDictionary);
}

TEST_F(DictionaryWindows, ALongFoundWordShowsWholeInItsTip) {
    const QString longWord = QStringLiteral("UVULOPALATOPHARYNGOPLASTY");
    make(QStringLiteral("Dictionary_English_Crypto.sqlite"),
         {{longWord, QStringLiteral("an operation on the throat")}, {QStringLiteral("CAT"), QStringLiteral("feline")}});
    g.initmsg = 1;
    withDictWnd([&](DictWnd& w) {
        search(w, QStringLiteral(".*"));
        ASSERT_EQ(w.foundRows(), (QStringList{QStringLiteral("CAT"), longWord}));
        EXPECT_TRUE(w.FoundList->topLevelItem(0)->toolTip(0).isEmpty());
        EXPECT_EQ(w.FoundList->topLevelItem(1)->toolTip(0), longWord);
        EXPECT_EQ(w.FoundList->textElideMode(), Qt::ElideRight);
        w.grab().save(QStringLiteral("/tmp/DictWnd-long.png"));
    });
}

TEST_F(DictionaryWindows, SaveWritesTheFoundList) {
    test::ScriptedFileDialogs dialogs;
    const QString clues = tmp.filePath(QStringLiteral("clues.txt"));
    const QString words = tmp.filePath(QStringLiteral("words.txt"));
    dialogs.choose(clues);
    dialogs.choose(words);
    withDictWnd([&](DictWnd& w) {
        search(w, QStringLiteral("CAT"));
        search(w, QStringLiteral("{3}"));
        w.SaveList->click();
        w.WRadioBtn->setChecked(true);
        search(w, QStringLiteral("{4}"));
        w.SaveList->click();
    });
    ASSERT_EQ(dialogs.saved.size(), 2u);
    EXPECT_EQ(dialogs.saved[0].suggestedName, QStringLiteral("DiZIRiravadeve.txt"));
    EXPECT_EQ(dialogs.saved[1].start, clues);
    EXPECT_EQ(files.currentdir, words);
    QFile a(clues), b(words);
    ASSERT_TRUE(a.open(QIODevice::ReadOnly) && b.open(QIODevice::ReadOnly));
    EXPECT_EQ(a.readAll(), QByteArray("CAT : feline\n"));
    EXPECT_EQ(b.readAll(), QByteArray("ABLE\nMOTH\nZEBU\n"));
}

// A language change empties the found list: Save goes grey with Use, whether the new language
// is being read, has no file or is Chinese. Nothing can then write an empty list, or the
// words of the language left, over a file the teacher picks; the next search that finds
// words enables Save again.
TEST_F(DictionaryWindows, ALanguageChangeLeavesNothingToSave) {
    g.initmsg = 1;
    const QString kept = written("kept.txt", "OWL\nEMU\n");
    const struct {
        int row;
        const char* language;
    } cases[] = {{1, "French, read"}, {3, "German, no file"}, {6, "Chinese, no file"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        test::ScriptedFileDialogs dialogs;
        dialogs.choose(kept);
        dialogs.choose(kept);
        // Each opening starts on the English words, the language left before being read again.
        g.PrintLanguage = QStringLiteral("Default");
        g.dictbuild = false;
        withDictWnd([&](DictWnd& w) {
            search(w, QStringLiteral("{4}"));
            ASSERT_TRUE(w.SaveList->isEnabled());
            w.LanguagePopup->setCurrentIndex(c.row);
            EXPECT_EQ(w.FoundList->topLevelItemCount(), 0);
            EXPECT_FALSE(w.UseButton->isEnabled());
            EXPECT_FALSE(w.SaveList->isEnabled());
            w.SaveList->click();
            w.waitForDictionary();
            EXPECT_FALSE(w.SaveList->isEnabled());
            // Even pressed, Save asks for no file while the list is empty.
            w.SaveList->setEnabled(true);
            w.SaveList->click();
        });
        EXPECT_TRUE(dialogs.saved.empty());
        QFile f(kept);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_EQ(f.readAll(), QByteArray("OWL\nEMU\n"));
    }
    test::ScriptedFileDialogs dialogs;
    dialogs.choose(kept);
    g.PrintLanguage = QStringLiteral("Default");
    withDictWnd([&](DictWnd& w) {
        w.LanguagePopup->setCurrentIndex(1);
        search(w, QStringLiteral("{4}"));
        EXPECT_TRUE(w.UseButton->isEnabled());
        EXPECT_TRUE(w.SaveList->isEnabled());
        w.SaveList->click();
    });
    QFile f(kept);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("CHAT : cat\n"));
}

// Search, Open Dictionary and Save wait for a language being read, the window answering all
// the while. Cancel pressed during that wait closes the window, and the button that waited
// does nothing more after it: no alert, no file dialog, no dictionary taken, no file written.
TEST_F(DictionaryWindows, CancelWhileAButtonWaitsForALanguageEndsWhatThatButtonWouldDo) {
    // French is large enough that its read is still under way when the button is pressed.
    std::vector<DictionaryRow> many;
    for (int i = 0; i < 120000; ++i) {
        QString word;
        for (int n = i + 26 * 26 * 26; n > 0; n /= 26)
            word += QChar(u'A' + n % 26);
        many.push_back({word, QStringLiteral("meaning")});
    }
    make(QStringLiteral("Dictionary_French_Crypto.sqlite"), many);
    const QString custom = written("mine.txt", "OWL : a bird\n");
    const QString saved = tmp.filePath(QStringLiteral("found.txt"));

    const char* const buttons[] = {"FindButton", "OpenButton", "SaveList"};
    for (const char* button : buttons) {
        SCOPED_TRACE(button);
        test::ScriptedFileDialogs dialogs;
        dialogs.choose(std::string_view(button) == "SaveList" ? saved : custom);
        bool cancelledWhileReading = false;
        g.PrintLanguage = QStringLiteral("Default"); // each opening starts on English
        withDictWnd([&](DictWnd& w) {
            w.waitForDictionary();
            search(w, QStringLiteral("{4}"));
            ASSERT_TRUE(w.SaveList->isEnabled());
            w.LanguagePopup->setCurrentIndex(1);
            ASSERT_TRUE(w.isLoading());
            alerts.shown.clear();
            QTimer::singleShot(0, &w, [&] {
                cancelledWhileReading = w.isLoading();
                w.CancelButton->click();
            });
            QPushButton* pressed = w.findChild<QPushButton*>(QLatin1String(button));
            pressed->click();
            // The language change emptied the list, so Save is grey and does not wait
            // itself: the read goes on until Cancel ends it all the same.
            if (pressed == w.SaveList) {
                EXPECT_FALSE(w.SaveList->isEnabled());
                w.waitForDictionary();
            }
            EXPECT_FALSE(w.isVisible());
        });
        ASSERT_TRUE(cancelledWhileReading) << "the read ended before the button waited for it";
        EXPECT_TRUE(messages().isEmpty()) << messages().join(QStringLiteral(" / ")).toStdString();
        EXPECT_TRUE(dialogs.opened.empty());
        EXPECT_TRUE(dialogs.saved.empty());
        EXPECT_FALSE(g.myDictionary);
        EXPECT_FALSE(QFile::exists(saved));
    }
}

TEST_F(DictionaryWindows, OpenDictionaryInstallsOnlyAReadableFile) {
    test::ScriptedFileDialogs dialogs;
    const QString mine = written("mine.txt", "\xEF\xBB\xBFowl : a bird\r\nemu : another bird\n");
    const QString broken = written("broken.txt", "CAT : \xFF\xFE bad bytes\n");
    dialogs.choose(QString());
    dialogs.choose(mine);
    dialogs.choose(broken);
    withDictWnd([&](DictWnd& w) {
        w.OpenButton->click();
        EXPECT_EQ(w.windowTitle(), QStringLiteral("Dictionary Search Options"));
        w.OpenButton->click();
        EXPECT_EQ(w.windowTitle(), QDir::toNativeSeparators(mine));
        search(w, QStringLiteral("{3}"));
        EXPECT_EQ(w.foundRows(), (QStringList{QStringLiteral("EMU"), QStringLiteral("OWL")}));
        w.OpenButton->click();
        EXPECT_TRUE(g.myDictionary->contains(QStringLiteral("OWL")));
    });
    // The format hint comes before the first open dialog only.
    EXPECT_EQ(messages().count(QStringLiteral("Dictionary Search Options")), 1);
    EXPECT_EQ(alerts.shown.back().explanation,
              QStringLiteral("Problem loading dictionary. Please locate the file of the correct format. See the "
                             "manual for format."));
    EXPECT_EQ(g.showprompt, 1);
}

// A word list chosen by mistake in Open Dictionary holds no "WORD : CLUE" line: the window says
// the file is of the wrong format, where it used to take it in silence.
TEST_F(DictionaryWindows, OpenDictionaryOnAWordListSaysItIsNoDictionary) {
    test::ScriptedFileDialogs dialogs;
    const QString list = written("words.txt", "OWL\nEMU\nCAT\n");
    dialogs.choose(list);
    withDictWnd([&](DictWnd& w) {
        w.OpenButton->click();
        const auto wrongFormat = std::count_if(alerts.shown.begin(), alerts.shown.end(), [](const AlertSpec& a) {
            return a.message == App::kDictionaryError() && a.explanation == App::kDictionaryWrongFormat();
        });
        EXPECT_EQ(wrongFormat, 1);
        EXPECT_EQ(w.windowTitle(), QDir::toNativeSeparators(list));
        ASSERT_TRUE(g.myDictionary);
        EXPECT_EQ(g.myDictionary->count(), 0);
    });
}

// A dictionary file written with its accents apart from their letters (as some systems save
// text) lists and takes each accented letter as the one letter it is: a count finds the word,
// and the grid has no cell holding an accent alone.
TEST_F(DictionaryWindows, OpenDictionaryComposesAccentsWrittenApart) {
    test::ScriptedFileDialogs dialogs;
    const QString mine =
        written("apart.txt", QStringLiteral("e\u0301cole : school\nthe\u0301 : tea\ncafe\u0301 : coffee\n").toUtf8());
    dialogs.choose(mine);
    const QString ecole = QStringLiteral("\u00C9COLE");
    const QString the = QStringLiteral("TH\u00C9");
    const QString cafe = QStringLiteral("CAF\u00C9");
    struct Case {
        QString pattern;
        QStringList rows;
    };
    const std::vector<Case> cases{{QStringLiteral("{3}"), {the}},
                                  {QStringLiteral("{5}"), {ecole}},
                                  {QStringLiteral("{4,5}"), {cafe, ecole}}};
    withDictWnd([&](DictWnd& w) {
        w.OpenButton->click();
        for (const Case& c : cases) {
            search(w, c.pattern);
            EXPECT_EQ(w.foundRows(), c.rows) << qPrintable(c.pattern);
        }
        search(w, QStringLiteral(".*"));
        w.UseButton->click();
    });
    const QStringList words = wordList();
    EXPECT_EQ(words.size(), 3);
    for (const QString& word : {ecole, the, cafe})
        EXPECT_TRUE(words.contains(word)) << qPrintable(word);
    for (int k = 1; k <= g.wcnt; ++k) {
        EXPECT_EQ(g.words(k), g.words(k).normalized(QString::NormalizationForm_C));
        EXPECT_FALSE(g.clues(k).contains(QStringLiteral("not in this Dictionary"))) << qPrintable(g.words(k));
    }
}

TEST_F(DictionaryWindows, OkTakesTheWordsAndCloses) {
    g.wordplacement = 1;
    withDictWnd([&](DictWnd& w) {
        w.UseButton->setEnabled(true);
        w.UseButton->click();  // nothing listed yet: the window stays
        EXPECT_TRUE(w.isVisible());
        search(w, QStringLiteral("{4}"));
        w.FoundList->setCurrentItem(w.FoundList->topLevelItem(1));
        ASSERT_EQ(w.FoundList->selectedItems().size(), 1);
        QFocusEvent focusOut(QEvent::FocusOut, Qt::TabFocusReason);
        QApplication::sendEvent(w.FoundList, &focusOut);
        EXPECT_EQ(w.FoundList->topLevelItemCount(), 3);
        EXPECT_TRUE(w.FoundList->selectedItems().isEmpty());
        w.UseButton->click();
        EXPECT_FALSE(w.isVisible());
    });
    EXPECT_EQ(wordList(), (QStringList{QStringLiteral("ABLE"), QStringLiteral("MOTH"), QStringLiteral("ZEBU")}));
    EXPECT_EQ(clueList(), (QStringList{QStringLiteral("capable"), QStringLiteral("insect"), QStringLiteral("ox")}));
    EXPECT_TRUE(window.log.contains(QStringLiteral("newfw")));
}

// The Add Words tool's question is the main window's (its command tests cover it); the
// window it opens adds the found words to the list.
TEST_F(DictionaryWindows, TheExtraWordsWindowAddsFoundWords) {
    addWords({QStringLiteral("DOG")}, {QStringLiteral("kept")});
    bool shown = false;
    QTimer::singleShot(0, [&] {
        DictExtraWordsWnd* w = DictExtraWordsWnd::existing();
        ASSERT_TRUE(w);
        shown = true;
        EXPECT_EQ(w->size(), QSize(601, 374));
        EXPECT_EQ(w->inData->text(), QStringLiteral("{4}"));
        EXPECT_EQ(altletters::plain(w->UseButton->text()), QStringLiteral("Add"));
        EXPECT_FALSE(w->UseButton->isEnabled());
        EXPECT_FALSE(w->SaveList);
        w->grab().save(QStringLiteral("/tmp/DictExtraWordsWnd.png"));
        w->FindButton->click();
        EXPECT_TRUE(w->UseButton->isEnabled());
        w->grab().save(QStringLiteral("/tmp/DictExtraWordsWnd-found.png"));
        w->UseButton->click();
    });
    DictExtraWordsWnd::showModal(nullptr, globals(), files, window);
    EXPECT_TRUE(shown);
    EXPECT_FALSE(DictExtraWordsWnd::existing());
    EXPECT_EQ(wordList(), (QStringList{QStringLiteral("ABLE"), QStringLiteral("MOTH"), QStringLiteral("ZEBU"),
                                       QStringLiteral("DOG")}));
    EXPECT_EQ(clueList().last(), QStringLiteral("kept"));
}

TEST_F(DictionaryWindows, TheExtraWordsWindowKeepsItsPatternControlsForChinese) {
    withExtraWords([&](DictExtraWordsWnd& w) {
        w.LanguagePopup->setCurrentIndex(6);
        EXPECT_FALSE(w.SearchPatternLabel->isHidden());
        EXPECT_TRUE(w.inData->isEnabled());
        w.LanguagePopup->setCurrentIndex(1);
        search(w, QStringLiteral("{4}"));
        EXPECT_EQ(w.foundRows(), QStringList{QStringLiteral("CHAT")});
        w.grab().save(QStringLiteral("/tmp/DictExtraWordsWnd-french.png"));
    });
    EXPECT_EQ(g.PrintLanguage, QStringLiteral("fr"));
}

} // namespace
} // namespace qv

#include "mainwindow/ui/MainWindowFixture.h"
#include "preferences/PrefsFile.h"
#include "support/TempConfigFolder.h"

#include <QDir>
#include <QFileInfo>

using namespace qv;
using namespace qv::test;

namespace {

// A configuration folder of its own, holding `text` as the preferences file unless it is null;
// set up before the main window opens.
struct PreferencesOnDisk {
    TempConfigFolder config;
    explicit PreferencesOnDisk(const QByteArray& text) {
        if (text.isNull())
            return;
        QDir().mkpath(QFileInfo(preferencesPath()).absolutePath());
        QFile f(preferencesPath());
        if (f.open(QIODevice::WriteOnly))
            f.write(text);
    }
};

// The preferences file of a user who chose smaller titles, one clue column and French sheets.
QByteArray savedPreferences() {
    auto s = std::make_unique<Globals>();
    applyPreferenceDefaults(*s);
    s->titlesize = 20;
    s->cluecolumns = 1;
    s->acrosstitle = QStringLiteral("Horizontalement");
    s->printclues = false;
    s->PrintLanguage = QStringLiteral("fr");
    s->footer = QStringLiteral("Classe de 5e");
    s->printfooter = true;
    s->ColourPit(1) = QColor(169, 9, 56);
    return preferencesText(*s);
}

// The main window as the program opens it, with every part it has.
class StartupWithoutPreferences : public PreferencesOnDisk, public MainWindowTest {
protected:
    StartupWithoutPreferences() : PreferencesOnDisk(QByteArray()), MainWindowTest(false) {}
};

class StartupWithPreferences : public PreferencesOnDisk, public MainWindowTest {
protected:
    StartupWithPreferences() : PreferencesOnDisk(savedPreferences()), MainWindowTest(false) {}
};

} // namespace

TEST_F(StartupWithoutPreferences, OpensWithSettingsThatPrintAWholeSheet) {
    const Globals& g = globals();
    EXPECT_TRUE(g.printclues);
    EXPECT_TRUE(g.printborder);
    EXPECT_TRUE(g.printsolution);
    EXPECT_EQ(g.cluesize, 12);
    EXPECT_EQ(g.numbersize, 8);
    EXPECT_EQ(g.titlesize, 32);
    EXPECT_EQ(g.cluecolumns, 2);
    EXPECT_EQ(g.acrosstitle, "Across Clues");
    EXPECT_EQ(g.downtitle, "Down Clues");
    EXPECT_EQ(g.footer, defaultCreditLine());
    EXPECT_FALSE(g.printfooter);
    EXPECT_EQ(g.Puzzletitle, "Crossword Puzzle");
    EXPECT_TRUE(g.prego);
    EXPECT_FALSE(g.srego);
    // Opening writes no preferences file.
    EXPECT_FALSE(QFile::exists(preferencesPath()));
}

TEST_F(StartupWithPreferences, OpensWithTheSavedSettings) {
    const Globals& g = globals();
    EXPECT_EQ(g.titlesize, 20);
    EXPECT_EQ(g.cluecolumns, 1);
    EXPECT_EQ(g.acrosstitle, "Horizontalement");
    EXPECT_FALSE(g.printclues);
    EXPECT_EQ(g.PrintLanguage, "fr");
    EXPECT_EQ(g.footer, "Classe de 5e");
    EXPECT_TRUE(g.printfooter);
    EXPECT_EQ(g.HeaderColour, QColor(169, 9, 56)); // the palette's first colour, as saved
}

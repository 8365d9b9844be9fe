#include "preferences/PrefsFile.h"

#include "preferences/NonDefaultPreferences.h"
#include "support/TempConfigFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace qv;

namespace {

// Each test starts without a preferences file, in a configuration folder of its own.
class PrefsFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(preferencesPath().startsWith(config.path()));
        resetGlobals();
    }
    void TearDown() override { resetGlobals(); }

    qv::test::TempConfigFolder config;

    // The shared state; a reset replaces it.
    static Globals& g() { return globals(); }

    static void writeFile(const QByteArray& text) {
        QDir().mkpath(QFileInfo(preferencesPath()).absolutePath());
        QFile f(preferencesPath());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text);
    }
    static QByteArray fileText() {
        QFile f(preferencesPath());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // Reads, into a fresh state, the file written from the first-start settings with one line
    // (1-based) replaced; `before` prepares the fresh state.
    static Globals& readWithLine(int number, const QByteArray& value, const std::function<void(Globals&)>& before = {}) {
        const QByteArray text = defaultsWithLine(number, value);
        resetGlobals();
        if (before)
            before(globals());
        readPreferencesText(text, globals());
        return globals();
    }
    // The file written from the first-start settings, with one line (1-based) replaced.
    static QByteArray defaultsWithLine(int number, const QByteArray& value) {
        const auto fresh = std::make_unique<Globals>();
        applyPreferenceDefaults(*fresh);
        QList<QByteArray> lines = preferencesText(*fresh).split('\n');
        lines[number - 1] = value;
        return lines.join('\n');
    }
};

TEST_F(PrefsFileTest, NoFileGivesTheFirstStartSettings) {
    g().searchtime = 0;
    readPreferences(g());

    // The title prints in the colour the preferences show for it.
    EXPECT_EQ(g().ColourPit(1), QColor(43, 34, 168));
    EXPECT_EQ(g().HeaderColour, QColor(43, 34, 168));
    const QColor named[] = {g().InstructionColour, g().PuzzleColour, g().WordlistHeadingColour, g().WordlistColour,
                            g().BorderColour, g().FooterColour, g().BoxfillColour};
    const QColor expected[] = {{0, 171, 0},  {27, 64, 143},   {191, 29, 49}, {136, 130, 66},
                               {90, 90, 90}, {170, 163, 83}, {39, 95, 212}};
    for (int k = 2; k <= 8; ++k) {
        EXPECT_EQ(g().ColourPit(k), expected[k - 2]) << k;
        EXPECT_EQ(named[k - 2], expected[k - 2]) << k;
    }
    EXPECT_EQ(g().ColourPit(0), QColor(255, 255, 255));
    EXPECT_EQ(g().ColourPit(9), QColor(200, 200, 200));
    EXPECT_EQ(g().ColourPit(10), QColor(0, 0, 0));

    EXPECT_TRUE(g().printborder);
    EXPECT_TRUE(g().printpuzzle);
    EXPECT_TRUE(g().printclues);
    EXPECT_TRUE(g().printcolour);
    EXPECT_TRUE(g().printsolution);
    EXPECT_FALSE(g().printpuzzcolour);
    EXPECT_EQ(g().solution, 1);
    EXPECT_EQ(g().acrosstitle, "Across Clues");
    EXPECT_EQ(g().downtitle, "Down Clues");
    EXPECT_EQ(g().startpos, 0);
    EXPECT_EQ(g().gposition, 6);
    EXPECT_EQ(g().hints, 0);
    EXPECT_EQ(g().blackouts, 0);
    EXPECT_EQ(g().cluesize, 12);
    EXPECT_EQ(g().numbersize, 8);
    EXPECT_EQ(g().cluecolumns, 2);
    EXPECT_EQ(g().solutiontype, 1);
    EXPECT_EQ(g().cluefont, "Arial");
    EXPECT_EQ(g().titlefont, "Arial");
    EXPECT_EQ(g().scaletofit, 0);
    EXPECT_EQ(g().borderthickness, 2);
    EXPECT_EQ(g().headingtype, 0);
    EXPECT_EQ(g().titlesize, 32);
    // The footer text is ready, but the footer is printed only once the user asks for it.
    EXPECT_EQ(g().footer, defaultCreditLine());
    EXPECT_FALSE(g().footer.isEmpty());
    EXPECT_FALSE(g().printfooter);
    EXPECT_TRUE(g().Playerpassword.isEmpty());
    EXPECT_TRUE(g().tempsearchtime.isEmpty());
    EXPECT_TRUE(g().PrintLanguage.isEmpty());
    EXPECT_EQ(g().searchtime, 2);
    EXPECT_EQ(g().wordlisttype, 1);
    EXPECT_EQ(g().worksheet, PuzzleKind::StandardCrossword);
    EXPECT_EQ(g().Puzzletitle, "Crossword Puzzle");
    EXPECT_FALSE(g().instructions.isEmpty());
    EXPECT_FALSE(g().srego);
    EXPECT_FALSE(g().sarego);
    EXPECT_TRUE(g().prego);
    // Reading creates no file.
    EXPECT_FALSE(QFile::exists(preferencesPath()));
}

TEST_F(PrefsFileTest, LinesAreReadByTheirLeadingNumberOrAsText) {
    using Value = std::function<QString(const Globals&)>;
    auto num = [](int Globals::*m) -> Value { return [m](const Globals& s) { return QString::number(s.*m); }; };
    auto flag = [](bool Globals::*m) -> Value { return [m](const Globals& s) { return QString::number(s.*m); }; };
    const Value solution = [](const Globals& s) { return QStringLiteral("%1 %2").arg(s.printsolution).arg(s.solution); };
    const Value across = [](const Globals& s) { return s.acrosstitle; };
    const Value down = [](const Globals& s) { return s.downtitle; };
    const Value red1 = [](const Globals& s) { return QStringLiteral("%1 %2").arg(s.HeaderColour.red()).arg(s.ColourPit(1).red()); };
    const Value blue8 = [](const Globals& s) { return QString::number(s.BoxfillColour.blue()); };
    const Value green1 = [](const Globals& s) { return QString::number(s.HeaderColour.green()); };
    const struct {
        int line;
        QByteArray value;
        Value read;
        QString expected;
    } cases[] = {
        // Switches: any number but 0 is on; a line that is no number keeps the default.
        {27, "1", flag(&Globals::printclues), "1"},
        {27, "2", flag(&Globals::printclues), "1"},
        {27, "-1", flag(&Globals::printclues), "1"},
        {27, "0", flag(&Globals::printclues), "0"},
        {27, "0.9", flag(&Globals::printclues), "0"},
        {27, "True", flag(&Globals::printclues), "1"},
        {27, "", flag(&Globals::printclues), "1"},
        {29, "x", flag(&Globals::printpuzzcolour), "0"},
        {30, "0", solution, "0 0"},
        {30, "5", solution, "1 1"},
        {30, "none", solution, "1 1"},
        // Numbers: the leading digits, with a sign, when the setting has such a value.
        {33, "2.7", num(&Globals::startpos), "2"},
        {33, "1pt", num(&Globals::startpos), "1"},
        {33, "02", num(&Globals::startpos), "2"},
        {33, "-1", num(&Globals::startpos), "0"},
        {33, "3", num(&Globals::startpos), "0"},
        {33, "two", num(&Globals::startpos), "0"},
        {34, "5", num(&Globals::gposition), "5"},
        {34, "7", num(&Globals::gposition), "6"},
        {34, "", num(&Globals::gposition), "6"},
        {35, "4", num(&Globals::hints), "0"},
        {36, "3", num(&Globals::blackouts), "3"},
        {36, "4", num(&Globals::blackouts), "0"},
        {40, "2", num(&Globals::solutiontype), "2"},
        {40, "-2", num(&Globals::solutiontype), "1"},
        {43, "2", num(&Globals::scaletofit), "0"},
        {44, "4", num(&Globals::borderthickness), "4"},
        {44, "0", num(&Globals::borderthickness), "2"},
        {45, "99999999999", num(&Globals::headingtype), "0"},
        // Sizes and column counts the print controls offer are kept; any other takes its default.
        {37, "14pt", num(&Globals::cluesize), "14"},
        {37, "6.5", num(&Globals::cluesize), "6"},
        {37, "13", num(&Globals::cluesize), "12"},
        {37, "0", num(&Globals::cluesize), "12"},
        {37, "-16", num(&Globals::cluesize), "12"},
        {38, "10", num(&Globals::numbersize), "10"},
        {38, "7", num(&Globals::numbersize), "8"},
        {39, "1", num(&Globals::cluecolumns), "1"},
        {39, "3", num(&Globals::cluecolumns), "2"},
        {39, "-1", num(&Globals::cluecolumns), "2"},
        {46, "16", num(&Globals::titlesize), "16"},
        {46, "24.9", num(&Globals::titlesize), "24"},
        {46, "30", num(&Globals::titlesize), "32"},
        {46, "99999999999", num(&Globals::titlesize), "32"},
        // Texts are taken exactly as they stand, unless they are not text.
        {31, "  Horizontal ", across, "  Horizontal "},
        {31, "Waagerecht \xC3\xA4", across, QStringLiteral("Waagerecht \u00E4")},
        {31, "bad \xFF\xFE", across, "Across Clues"},
        {31, QByteArray("nul\0inside", 10), across, "Across Clues"},
        // A heading line left empty keeps its heading, so the two lists stay told apart; blanks
        // are what the user typed.
        {31, "", across, "Across Clues"},
        {32, "", down, "Down Clues"},
        {32, " ", down, " "},
        // A colour with a component out of range takes its default whole.
        {1, "300", red1, "43 43"},
        {2, "-5", green1, "34"},
        {24, "-5", blue8, "212"},
        {23, "99999999999", blue8, "212"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.read(readWithLine(c.line, c.value)), c.expected) << "line " << c.line << " holding \"" << c.value.toStdString() << '"';
    }
}

// What a damaged file gives: the values of the lines that can be read, the first-start value
// for every other setting.
TEST_F(PrefsFileTest, DamagedFilesGiveTheFirstStartValueForWhatTheyLack) {
    const auto fresh = std::make_unique<Globals>();
    applyPreferenceDefaults(*fresh);
    const QByteArray defaults = preferencesText(*fresh);
    QByteArray tenLines;
    for (int k = 1; k <= 10; ++k)
        tenLines += QByteArray::number(k * 10) + '\n';
    QByteArray garbage;
    for (int k = 0; k < 60; ++k)
        garbage += QByteArray("\x01\xFE\xFF junk \x02 ") + QByteArray::number(k) + '\n';
    QByteArray huge;
    for (int k = 1; k <= 50; ++k)
        huge += "99999999999999999999\n";
    // Everything a print relies on, as text, for comparing whole states.
    auto state = [](const Globals& s) {
        QStringList out;
        for (int k = 0; k <= 10; ++k)
            out << s.ColourPit(k).name();
        for (const QColor& c : {s.HeaderColour, s.InstructionColour, s.PuzzleColour, s.WordlistHeadingColour,
                                s.WordlistColour, s.BorderColour, s.FooterColour, s.BoxfillColour})
            out << c.name();
        for (bool b : {s.printborder, s.printpuzzle, s.printclues, s.printcolour, s.printpuzzcolour, s.printsolution,
                       s.printfooter})
            out << QString::number(b);
        for (int v : {s.solution, s.startpos, s.gposition, s.hints, s.blackouts, s.cluesize, s.numbersize,
                      s.cluecolumns, s.solutiontype, s.scaletofit, s.borderthickness, s.headingtype, s.titlesize,
                      s.searchtime})
            out << QString::number(v);
        out << s.acrosstitle << s.downtitle << s.cluefont << s.titlefont << s.footer << s.Playerpassword;
        return out;
    };
    resetGlobals();
    readPreferences(g()); // no file
    const QStringList firstStart = state(g());

    const struct {
        const char* name;
        QByteArray text;
        std::function<void(Globals&)> differs; // what the readable lines change from a first start
    } cases[] = {
        {"empty", QByteArray(), nullptr},
        {"ten lines", tenLines,
         [](Globals& s) {
             s.HeaderColour = s.ColourPit(1) = QColor(10, 20, 30);
             s.InstructionColour = s.ColourPit(2) = QColor(40, 50, 60);
             s.PuzzleColour = s.ColourPit(3) = QColor(70, 80, 90);
         }},
        {"garbage", garbage, nullptr},
        {"huge numbers", huge,
         [](Globals& s) {
             // Every switch is a number other than 0, every text line the same digits.
             s.printpuzzcolour = true;
             s.acrosstitle = s.downtitle = s.cluefont = s.titlefont = s.footer = s.Playerpassword =
                 QStringLiteral("99999999999999999999");
             s.printfooter = true;
         }},
        {"defaults with the footer off", defaults, nullptr},
    };
    for (const auto& c : cases) {
        resetGlobals();
        const auto expected = std::make_unique<Globals>();
        applyPreferenceDefaults(*expected);
        if (c.differs)
            c.differs(*expected);
        writeFile(c.text);
        resetGlobals();
        readPreferences(g());
        EXPECT_EQ(state(g()), state(*expected)) << c.name;
        // Nothing read from a damaged file leaves a sheet without its border, clues or solution.
        if (!c.differs) {
            EXPECT_EQ(state(g()), firstStart) << c.name;
        }
    }
}

// An unticked footer stays unticked after the defaults are saved and read at the next start,
// and a ticked one stays ticked; either way the user's footer text comes back. The switch's
// line stays empty while the footer is off, so older versions, which read no further than the
// fiftieth line, read it as off too; their files (no 51st line) read as before.
TEST_F(PrefsFileTest, TheFooterSwitchAndItsTextComeBackAsSaved) {
    for (bool on : {false, true}) {
        resetGlobals();
        applyPreferenceDefaults(g());
        g().footer = QStringLiteral("Class 5B");
        g().printfooter = on;
        ASSERT_TRUE(Saveprefs(g()));
        const QList<QByteArray> lines = fileText().split('\n');
        ASSERT_EQ(lines.size(), 52); // 51 lines, each ended
        EXPECT_EQ(lines[46], on ? QByteArray("Class 5B") : QByteArray());
        EXPECT_EQ(lines[50], "Class 5B");
        resetGlobals();
        readPreferences(g());
        EXPECT_EQ(g().printfooter, on);
        EXPECT_EQ(g().footer, QStringLiteral("Class 5B"));

        // The first fifty lines alone, as an older version wrote them.
        QList<QByteArray> older = lines.mid(0, 50);
        writeFile(older.join('\n') + '\n');
        resetGlobals();
        readPreferences(g());
        EXPECT_EQ(g().printfooter, on);
        EXPECT_EQ(g().footer, on ? QStringLiteral("Class 5B") : defaultCreditLine());
    }
}

TEST_F(PrefsFileTest, SearchTimeWordAndFooterSwitch) {
    const struct {
        QByteArray word;
        int searchtime;
    } cases[] = {{"Quick", 2}, {"medium", 20}, {"LONG", 100}, {"Slow", 2}, {"", 2}};
    for (const auto& c : cases) {
        readWithLine(49, c.word, [](Globals& s) { s.searchtime = 7; });
        EXPECT_EQ(globals().searchtime, c.searchtime) << c.word.toStdString();
        EXPECT_EQ(globals().tempsearchtime, QString::fromUtf8(c.word));
    }

    readWithLine(47, "Class 5B");
    EXPECT_EQ(globals().footer, "Class 5B");
    EXPECT_TRUE(globals().printfooter);
    readWithLine(47, "", [](Globals& s) { s.printfooter = true; });
    EXPECT_TRUE(globals().printfooter); // an empty footer leaves the switch as it was
    readWithLine(47, "");
    EXPECT_FALSE(globals().printfooter);
}

TEST_F(PrefsFileTest, AnyLineEndAByteOrderMarkAndNothingAfterLineFifty) {
    QByteArray text = defaultsWithLine(46, "20");
    text.replace('\n', "\r\n");
    text.replace("Across Clues\r\n", "Across Clues\r"); // a lone CR ends a line too
    writeFile("\xEF\xBB\xBF" + text + "16\r\nextra\r\n");
    readPreferences(g());
    EXPECT_EQ(g().ColourPit(1), QColor(43, 34, 168));
    EXPECT_EQ(g().acrosstitle, "Across Clues");
    EXPECT_EQ(g().downtitle, "Down Clues");
    EXPECT_EQ(g().titlesize, 20);
    EXPECT_EQ(g().footer, defaultCreditLine());
    EXPECT_TRUE(g().PrintLanguage.isEmpty());
}

TEST_F(PrefsFileTest, WritesFiftyOwnerOnlyLinesAndReadsEveryValueBack) {
    // A value on every line, none of them a default.
    const auto& palette = test::kNonDefaultPalette;
    const auto fill = test::setNonDefaultPreferences;
    fill(g());
    const auto written = std::make_unique<Globals>();
    fill(*written);

    ASSERT_TRUE(Saveprefs(g()));
    const QByteArray text = fileText();
    EXPECT_EQ(text.count('\n'), 51); // the fifty lines every version reads, and the footer text
    EXPECT_TRUE(text.endsWith('\n'));
    EXPECT_FALSE(text.contains('\r'));
    EXPECT_TRUE(text.startsWith("1\n2\n3\n4\n"));
    EXPECT_EQ(QFile(preferencesPath()).permissions() &
                  (QFileDevice::ReadGroup | QFileDevice::ReadOther | QFileDevice::WriteGroup | QFileDevice::WriteOther),
              QFileDevice::Permissions());

    resetGlobals();
    readPreferences(g());
    const QColor named[] = {g().HeaderColour, g().InstructionColour, g().PuzzleColour, g().WordlistHeadingColour,
                            g().WordlistColour, g().BorderColour, g().FooterColour, g().BoxfillColour};
    for (int k = 1; k <= 8; ++k) {
        EXPECT_EQ(g().ColourPit(k), palette[k - 1]) << k;
        EXPECT_EQ(named[k - 1], palette[k - 1]) << k;
    }
    EXPECT_EQ(g().ColourPit(0), QColor(255, 255, 255));
    EXPECT_EQ(g().ColourPit(9), QColor(200, 200, 200));
    EXPECT_EQ(g().ColourPit(10), QColor(0, 0, 0));
    EXPECT_EQ(g().printborder, written->printborder);
    EXPECT_EQ(g().printpuzzle, written->printpuzzle);
    EXPECT_EQ(g().printclues, written->printclues);
    EXPECT_EQ(g().printcolour, written->printcolour);
    EXPECT_EQ(g().printpuzzcolour, written->printpuzzcolour);
    EXPECT_EQ(g().printsolution, written->printsolution);
    EXPECT_EQ(g().solution, 0);
    EXPECT_EQ(g().acrosstitle, written->acrosstitle);
    EXPECT_EQ(g().downtitle, written->downtitle);
    EXPECT_EQ(g().startpos, written->startpos);
    EXPECT_EQ(g().gposition, written->gposition);
    EXPECT_EQ(g().hints, written->hints);
    EXPECT_EQ(g().blackouts, written->blackouts);
    EXPECT_EQ(g().cluesize, written->cluesize);
    EXPECT_EQ(g().numbersize, written->numbersize);
    EXPECT_EQ(g().cluecolumns, written->cluecolumns);
    EXPECT_EQ(g().solutiontype, written->solutiontype);
    EXPECT_EQ(g().cluefont, written->cluefont);
    EXPECT_EQ(g().titlefont, written->titlefont);
    EXPECT_EQ(g().scaletofit, written->scaletofit);
    EXPECT_EQ(g().borderthickness, written->borderthickness);
    EXPECT_EQ(g().headingtype, written->headingtype);
    EXPECT_EQ(g().titlesize, written->titlesize);
    EXPECT_EQ(g().footer, written->footer);
    EXPECT_TRUE(g().printfooter);
    EXPECT_EQ(g().Playerpassword, written->Playerpassword);
    EXPECT_EQ(g().tempsearchtime, written->tempsearchtime);
    EXPECT_EQ(g().searchtime, 100);
    EXPECT_EQ(g().PrintLanguage, written->PrintLanguage);

    // Writing what was read gives the same file.
    ASSERT_TRUE(Saveprefs(g()));
    EXPECT_EQ(fileText(), text);
}

TEST_F(PrefsFileTest, ALineBreakInsideATextNeverShiftsTheLinesAfterIt) {
    applyPreferenceDefaults(g());
    g().acrosstitle = QStringLiteral("Across\nClues");
    g().downtitle = QStringLiteral("Down\r\nClues");
    g().footer = QStringLiteral("one\rtwo\u2028three\u2029four");
    g().printfooter = true;
    g().Playerpassword = QStringLiteral("pass\nword");
    g().PrintLanguage = QStringLiteral("fr");
    const QByteArray text = preferencesText(g());
    EXPECT_EQ(text.count('\n'), 51);

    resetGlobals();
    readPreferencesText(text, globals());
    EXPECT_EQ(globals().acrosstitle, "Across Clues");
    EXPECT_EQ(globals().downtitle, "Down Clues");
    EXPECT_EQ(globals().footer, "one two three four");
    EXPECT_EQ(globals().Playerpassword, "pass word");
    EXPECT_EQ(globals().PrintLanguage, "fr");
    EXPECT_EQ(globals().titlesize, 32);
}

TEST_F(PrefsFileTest, AFileThatCannotBeWrittenReportsItAndAFileThatCannotBeReadGivesTheDefaults) {
    // A folder where the file should be: it can be neither written nor read as a file.
    ASSERT_TRUE(QDir().mkpath(preferencesPath()));
    applyPreferenceDefaults(g());
    EXPECT_FALSE(Saveprefs(g()));
    EXPECT_TRUE(QFileInfo(preferencesPath()).isDir());

    resetGlobals();
    readPreferences(g());
    EXPECT_EQ(g().cluesize, 12);
    EXPECT_TRUE(g().printclues);
    EXPECT_EQ(g().acrosstitle, "Across Clues");
}

} // namespace

/*
 * Runs argument lists through parseCommandLine and checks the CommandLine value that comes back:
 * its mode, the fields that mode uses, or the message when the mode is Error. Other tests hold the
 * tables of kinds, papers, export formats and languages against the text that --help and --list
 * print, the puzzle kinds' own records and the user manual. The tests share no state, only the
 * args helper, which turns literals into the QStringList the parser takes. Two of them also read
 * files from the source tree, found through path macros that the build must define as string
 * literals.
 */
#include "shell/CommandLine.h"

#include "host/OpenDocument.h"
#include "kinds/PuzzleKinds.h"
#include "text/App.h"

#include <QFile>
#include <QRegularExpression>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

namespace qv {
namespace {

// The list holds only what follows the program's name: its first element is already an option or a
// file, as in args({"--list"}). A literal is read as UTF-8.
QStringList args(std::initializer_list<const char*> list) {
    QStringList out;
    for (const char* a : list)
        out << QString::fromUtf8(a);
    return out;
}

TEST(CommandLine, ReadsEachModeWithItsOptions) {
    // The bare "--" ends the options and is itself dropped, so "--odd-name.txt" after it counts as
    // a file and two files are expected from three arguments.
    const CommandLine window = parseCommandLine(args({"a.qvxtext", "--", "--odd-name.txt"}));
    EXPECT_EQ(window.mode, CommandLine::Mode::Window);
    EXPECT_EQ(window.files, args({"a.qvxtext", "--odd-name.txt"}));

    // Both ways of giving a value are mixed here: "--kind" takes the next argument, while
    // "--paper=a5" carries its own. The title is one argument, so neither its space nor its inner
    // dash splits it.
    const CommandLine pdf = parseCommandLine(
        args({"--pdf", "out.pdf", "--kind", "clue-jumble", "--answers", "--paper=a5", "--title", "My -title",
              "in.txt"}));
    // ASSERT rather than EXPECT, because the fields below mean nothing if the line was refused.
    // The parser's message is printed to say why.
    ASSERT_EQ(pdf.mode, CommandLine::Mode::Pdf) << qPrintable(pdf.error);
    EXPECT_EQ(pdf.output, QStringLiteral("out.pdf"));
    EXPECT_EQ(pdf.kind, PuzzleKind::ClueJumble);
    EXPECT_EQ(pdf.paper, QPageSize::A5);
    EXPECT_TRUE(pdf.answers);
    EXPECT_TRUE(pdf.hasTitle);
    EXPECT_EQ(pdf.title, QStringLiteral("My -title"));
    EXPECT_FALSE(pdf.defaultSettings);
    EXPECT_EQ(pdf.files, args({"in.txt"}));

    // An option may stand before the one that picks the mode. With no --kind or --paper given, the
    // kind is the standard crossword and the paper is Letter.
    const CommandLine dir = parseCommandLine(args({"--default-settings", "--pdf-dir", "out", "a.txt", "b.qvx"}));
    ASSERT_EQ(dir.mode, CommandLine::Mode::PdfDir) << qPrintable(dir.error);
    EXPECT_TRUE(dir.defaultSettings);
    EXPECT_EQ(dir.kind, PuzzleKind::StandardCrossword);
    EXPECT_EQ(dir.paper, QPageSize::Letter);
    EXPECT_EQ(dir.files.size(), 2);

    // --png and --svg take a folder and any number of files, with the printing's options.
    for (const auto& [option, mode] : {std::pair{"--png", CommandLine::Mode::PngDir},
                                       std::pair{"--svg", CommandLine::Mode::SvgDir}}) {
        // The folder is the single value after the mode's option. The two names left at the end,
        // once the other options have taken their values, are the input files.
        const CommandLine pages =
            parseCommandLine(args({option, "pages", "--kind", "circle", "--paper", "a5", "--answers", "a.txt", "b.txt"}));
        ASSERT_EQ(pages.mode, mode) << qPrintable(pages.error);
        EXPECT_EQ(pages.output, QStringLiteral("pages"));
        EXPECT_EQ(pages.kind, PuzzleKind::CircleFindAWord);
        EXPECT_EQ(pages.paper, QPageSize::A5);
        EXPECT_TRUE(pages.answers);
        EXPECT_EQ(pages.files.size(), 2);
    }

    // --export takes two values, the format and then the folder, so "site" is the output and only
    // "a.qvxtext" is left as input.
    const CommandLine web = parseCommandLine(args({"--export", "web", "site", "a.qvxtext"}));
    ASSERT_EQ(web.mode, CommandLine::Mode::Export) << qPrintable(web.error);
    EXPECT_EQ(web.exportFormat, ExportFormat::Web);
    EXPECT_EQ(web.output, QStringLiteral("site"));
    // Neither --best-layout nor --list-order was given, which leaves the layout at Usual.
    EXPECT_EQ(web.layout, CrosswordLayout::Usual);

    const CommandLine puz = parseCommandLine(args({"--best-layout", "--export", "puz", "out", "a.txt"}));
    ASSERT_EQ(puz.mode, CommandLine::Mode::Export) << qPrintable(puz.error);
    EXPECT_EQ(puz.exportFormat, ExportFormat::Puz);
    EXPECT_EQ(puz.layout, CrosswordLayout::Best);

    const CommandLine listOrder = parseCommandLine(args({"--pdf", "o.pdf", "--list-order", "a.txt"}));
    ASSERT_EQ(listOrder.mode, CommandLine::Mode::Pdf) << qPrintable(listOrder.error);
    EXPECT_EQ(listOrder.layout, CrosswordLayout::ListOrder);

    // The limit itself is still allowed: a title of exactly kLongestCommandLineTitle characters
    // must come back whole. The refusals further down try one that is over it. The list is built
    // by hand because args takes only literals, not a QString.
    const QString longest(kLongestCommandLineTitle, u'T');
    const CommandLine title = parseCommandLine({QStringLiteral("--pdf"), QStringLiteral("o.pdf"), QStringLiteral("--title"),
                                                longest, QStringLiteral("a.txt")});
    ASSERT_EQ(title.mode, CommandLine::Mode::Pdf) << qPrintable(title.error);
    EXPECT_EQ(title.title, longest);

    // --help and --version answer whatever else stands beside them.
    EXPECT_EQ(parseCommandLine(args({"--pdf", "x.pdf", "--help"})).mode, CommandLine::Mode::Help);
    EXPECT_EQ(parseCommandLine(args({"--version", "a.txt"})).mode, CommandLine::Mode::Version);
}

// The loops walk the parser's own tables, so a row added there is tried here without a change to
// the loops.
TEST(CommandLine, EveryKindAndPaperNameIsRead) {
    for (const auto& row : commandLineKinds()) {
        const CommandLine line = parseCommandLine(args({"--pdf", "o.pdf", "--kind", row.name, "in.txt"}));
        EXPECT_EQ(line.kind, row.value) << row.name;
    }
    for (const auto& row : commandLinePapers()) {
        const CommandLine line = parseCommandLine(args({"--pdf", "o.pdf", "--paper", row.name, "in.txt"}));
        EXPECT_EQ(line.paper, row.value) << row.name;
    }
    // A loop over an empty table would pass without checking a thing, so the number of kinds is
    // pinned. Adding or removing a named kind means changing this number and the list of names in
    // the next test.
    EXPECT_EQ(commandLineKinds().size(), 12u);
}

// --kind's names are the kinds' records' own, in the order --help lists them.
TEST(CommandLine, KindNamesComeFromTheRecordsInHelpOrder) {
    QStringList names;
    for (const auto& row : commandLineKinds()) {
        names << QLatin1String(row.name);
        const PuzzleKindDescriptor* record = findPuzzleKind(row.value);
        // Stops the test before the pointer is used below, since a null record would crash the run
        // instead of failing with the kind's name.
        ASSERT_TRUE(record) << row.name;
        // Compares the characters, not the pointers, so the table may hold its own copy of the
        // name.
        EXPECT_STREQ(record->commandLineName, row.name);
    }
    EXPECT_EQ(names, QStringList({"crossword", "no-peeky", "communicative", "clue-less", "find-a-word",
                                  "clue-find-a-word", "circle", "word-jumble", "clue-jumble", "word-match",
                                  "code-words", "definitions"}));
    // The names must stand in the help as one unbroken run, joined by a comma and a space.
    // Wrapping that list over two lines, or giving it another order, fails here.
    EXPECT_TRUE(commandLineHelp().contains(names.join(QStringLiteral(", "))));
    // A kind without a name (the cartoon jumble, the clue word scramble) is not one of them.
    EXPECT_FALSE(parseCommandLine(args({"--pdf", "o.pdf", "--kind", "cartoon-jumble", "in.txt"})).error.isEmpty());
}

TEST(CommandLine, RefusesWhatItCannotDoWithAMessage) {
    // One refused command line and the message it must give. The initializer_list does not own its
    // strings' array: that array lives as long as the cases table it was written in, so a Case
    // should be used in place, as the loop below does by reference, and not copied to outlive the
    // table.
    struct Case {
        std::initializer_list<const char*> args;
        // Compared as the start of the message, so a case may give the whole text or only its
        // opening. It must not be empty, as every message starts with an empty string.
        QString error;
    };
    // Several cases also pin which complaint wins. "--size 15 a.txt" is told that the option needs
    // a batch, not that the kind is wrong; with --pdf and no --kind, the same size is refused in
    // the name of "crossword", the default kind. "--export web" with --directions hears that the
    // option is for printing only. For sizes, "5" is below the 6 squares allowed, "15x21" is fine
    // across but one over the 20 allowed down, and "15x" lacks its second number. The overlong
    // title has 107 characters, the first number its message gives.
    const Case cases[] = {
        {{"--pdf", "o.pdf", "--kind", "sudoku", "in.txt"}, QStringLiteral("--kind sudoku: it must be one of:")},
        {{"--pdf", "o.pdf", "--paper", "a3", "in.txt"},
         QStringLiteral("--paper a3: it must be one of: letter, a4, a5, legal")},
        {{"--export", "pdf", "out", "in.txt"}, QStringLiteral("--export pdf: it must be one of: web, ipuz, puz")},
        {{"--best-layout", "a.txt"}, App::kCommandLineOptionWithoutBatch().arg(QStringLiteral("--best-layout"))},
        {{"--frobnicate"}, App::kCommandLineUnknownOption().arg(QStringLiteral("--frobnicate"))},
        {{"--answers=yes", "--pdf", "o.pdf", "in.txt"},
         App::kCommandLineUnknownOption().arg(QStringLiteral("--answers=yes"))},
        {{"--pdf"}, App::kCommandLineMissingValue().arg(QStringLiteral("--pdf"))},
        {{"--pdf", "o.pdf"}, App::kCommandLineNoInput()},
        {{"--pdf", "o.pdf", "a.txt", "b.txt"}, App::kCommandLineOneInput()},
        {{"--pdf", "o.pdf", "--pdf-dir", "out", "a.txt"}, App::kCommandLineOneBatch()},
        {{"--png", "out", "--svg", "out", "a.txt"}, App::kCommandLineOneBatch()},
        {{"--svg"}, App::kCommandLineMissingValue().arg(QStringLiteral("--svg"))},
        {{"--png", "out"}, App::kCommandLineNoInput()},
        {{"--kind", "circle", "a.txt"}, App::kCommandLineOptionWithoutBatch().arg(QStringLiteral("--kind"))},
        {{"--pdf", "o.pdf", "--paper", "a4", "--paper", "a5", "a.txt"},
         App::kCommandLineTwice().arg(QStringLiteral("--paper"))},
        {{"--export", "web", "out", "--kind", "find-a-word", "a.txt"},
         App::kCommandLinePrintOnly().arg(QStringLiteral("--kind"))},
        {{"--paper", "a5", "--export", "ipuz", "out", "a.txt"}, App::kCommandLinePrintOnly().arg(QStringLiteral("--paper"))},
        {{"--export", "puz", "out", "a.txt", "--answers"}, App::kCommandLinePrintOnly().arg(QStringLiteral("--answers"))},
        {{"--pdf", "o.pdf", "--best-layout", "--list-order", "a.txt"}, App::kCommandLineOneLayout()},
        {{"--list-order", "--pdf", "o.pdf", "--list-order", "a.txt"},
         App::kCommandLineTwice().arg(QStringLiteral("--list-order"))},
        // The word-search choices are those the kinds' options windows offer.
        {{"--pdf", "o.pdf", "--kind", "find-a-word", "--size", "26", "a.txt"},
         QStringLiteral("--size 26: a find-a-word grid is 6 to 25 squares across by 6 to 20 down")},
        {{"--pdf", "o.pdf", "--kind", "find-a-word", "--size", "5", "a.txt"}, QStringLiteral("--size 5: ")},
        {{"--pdf", "o.pdf", "--kind", "find-a-word", "--size", "15x21", "a.txt"}, QStringLiteral("--size 15x21: ")},
        {{"--pdf", "o.pdf", "--kind", "find-a-word", "--size", "15x", "a.txt"}, QStringLiteral("--size 15x: ")},
        {{"--pdf", "o.pdf", "--kind", "find-a-word", "--size", "big", "a.txt"}, QStringLiteral("--size big: ")},
        {{"--pdf", "o.pdf", "--kind", "circle", "--size", "15", "a.txt"},
         App::kCommandLineSizeKind().arg(QStringLiteral("circle"))},
        {{"--pdf", "o.pdf", "--size", "15", "a.txt"}, App::kCommandLineSizeKind().arg(QStringLiteral("crossword"))},
        {{"--pdf", "o.pdf", "--kind", "find-a-word", "--directions", "3", "a.txt"},
         QStringLiteral("--directions 3: it must be one of: 2, 4, 8")},
        {{"--pdf", "o.pdf", "--kind", "word-match", "--directions", "8", "a.txt"},
         App::kCommandLineDirectionsKind().arg(QStringLiteral("word-match"))},
        {{"--export", "web", "out", "--directions", "8", "a.txt"},
         App::kCommandLinePrintOnly().arg(QStringLiteral("--directions"))},
        {{"--size", "15", "a.txt"}, App::kCommandLineOptionWithoutBatch().arg(QStringLiteral("--size"))},
        // The thumbnail takes its size, one file and one picture, and nothing else.
        {{"--thumbnail", "0", "a.qvxtext", "a.png"}, App::kCommandLineThumbnailSize().arg(QStringLiteral("0")).arg(16).arg(1024)},
        {{"--thumbnail", "4096", "a.qvxtext", "a.png"}, QStringLiteral("--thumbnail 4096: ")},
        {{"--thumbnail", "256", "a.qvxtext"}, App::kCommandLineMissingValue().arg(QStringLiteral("--thumbnail"))},
        {{"--thumbnail", "256", "a.qvxtext", "a.png", "--kind", "circle"}, App::kCommandLineThumbnailAlone()},
        {{"--thumbnail", "256", "a.qvxtext", "a.png", "b.qvxtext"}, App::kCommandLineThumbnailAlone()},
        {{"--pdf", "o.pdf", "--thumbnail", "256", "a.qvxtext", "a.png"}, App::kCommandLineThumbnailAlone()},
        {{"--thumbnail", "256", "a.qvxtext", "a.png", "--pdf", "o.pdf"}, App::kCommandLineThumbnailAlone()},
        {{"--pdf", "o.pdf", "--title",
          "Week 3: the animals of the savanna, the rain forest, the desert, the polar ice and the deep sea, with clues", "a.txt"},
         App::kCommandLineTitleTooLong().arg(107).arg(kLongestCommandLineTitle)},
        {{"--lang", "xx"}, QStringLiteral("--lang xx: it must be one of: en, de, es, fr, it, nl, pl, pt, sv, tr")},
        {{"--lang", "../de"}, QStringLiteral("--lang ../de: it must be one of: en, ")},
        {{"--lang", "de", "--lang=fr"}, App::kCommandLineTwice().arg(QStringLiteral("--lang"))},
        {{"--lang"}, App::kCommandLineMissingValue().arg(QStringLiteral("--lang"))},
    };
    for (const Case& c : cases) {
        QStringList list;
        for (const char* a : c.args)
            list << QString::fromUtf8(a);
        const CommandLine line = parseCommandLine(list);
        // The joined arguments are printed on failure, as the row's position in the table would
        // not be shown otherwise.
        EXPECT_EQ(line.mode, CommandLine::Mode::Error) << qPrintable(list.join(u' '));
        EXPECT_TRUE(line.error.startsWith(c.error)) << qPrintable(line.error);
    }
}

TEST(CommandLine, ReadsTheWordSearchChoicesAndTheThumbnail) {
    // A single number stands for a square grid: "--size 15" sets both gridAcross and gridDown to
    // 15.
    const CommandLine square = parseCommandLine(args({"--pdf", "o.pdf", "--kind", "find-a-word", "--size", "15",
                                                      "--directions", "8", "in.txt"}));
    ASSERT_EQ(square.mode, CommandLine::Mode::Pdf) << qPrintable(square.error);
    EXPECT_EQ(square.gridAcross, 15);
    EXPECT_EQ(square.gridDown, 15);
    EXPECT_EQ(square.directions, 8);

    // With two numbers the first is across and the second down. 25x20 is the upper limit of both,
    // so it must pass, where 26 across or 21 down is refused above.
    const CommandLine widest = parseCommandLine(args({"--pdf", "o.pdf", "--kind", "find-a-word", "--size=25x20", "in.txt"}));
    ASSERT_EQ(widest.mode, CommandLine::Mode::Pdf) << qPrintable(widest.error);
    EXPECT_EQ(widest.gridAcross, 25);
    EXPECT_EQ(widest.gridDown, 20);
    // Zero means that --directions was not given; the values it accepts are 2, 4 and 8.
    EXPECT_EQ(widest.directions, 0);

    // These two kinds take --directions although their grids have a fixed size.
    for (const char* kind : {"clue-find-a-word", "circle"}) {
        const CommandLine line = parseCommandLine(args({"--pdf", "o.pdf", "--kind", kind, "--directions", "2", "in.txt"}));
        ASSERT_EQ(line.mode, CommandLine::Mode::Pdf) << qPrintable(line.error);
        EXPECT_EQ(line.directions, 2);
    }

    // --thumbnail is followed by three values: the size, the puzzle file and the picture. The
    // middle one lands in files and the last in output, so code that reads those fields finds them
    // where the other modes put theirs.
    const CommandLine thumbnail = parseCommandLine(args({"--thumbnail", "256", "in.qvxtext", "out.png"}));
    ASSERT_EQ(thumbnail.mode, CommandLine::Mode::Thumbnail) << qPrintable(thumbnail.error);
    EXPECT_EQ(thumbnail.thumbnailSize, 256);
    EXPECT_EQ(thumbnail.files, args({"in.qvxtext"}));
    EXPECT_EQ(thumbnail.output, QStringLiteral("out.png"));

    EXPECT_EQ(parseCommandLine(args({"--list"})).mode, CommandLine::Mode::List);
}

// --list names every kind once, with what its options window offers beyond paper, answers and
// title.
TEST(CommandLine, ListSaysWhatEachKindTakes) {
    const QStringList lines = commandLineKindList().split(u'\n');
    // Finds a kind's line with its column padding squeezed to single spaces, or returns an empty
    // string if there is none. The match is tied to the start of the line, so "find-a-word" does
    // not pick up the line of "clue-find-a-word", and the added space keeps a name from matching a
    // longer one that begins with it.
    auto lineOf = [&lines](const char* kind) {
        for (const QString& line : lines)
            if (line.simplified().startsWith(QLatin1String(kind) + u' '))
                return line.simplified();
        return QString();
    };
    for (const auto& row : commandLineKinds())
        EXPECT_FALSE(lineOf(row.name).isEmpty()) << row.name;
    // The same limits as in the refusals above, 6 to 25 across and 6 to 20 down, written as the
    // smallest and the largest grid. A change to them has to be made in both tests.
    EXPECT_EQ(lineOf("find-a-word"), QStringLiteral("find-a-word --size from 6x6 to 25x20 (20x20 when not given); "
                                                    "--directions 2, 4, 8"));
    EXPECT_EQ(lineOf("clue-find-a-word"), QStringLiteral("clue-find-a-word --directions 2, 4, 8; its grid is always 18x18"));
    EXPECT_EQ(lineOf("circle"), QStringLiteral("circle --directions 2, 4, 8; its grid is always 20x8"));
    EXPECT_EQ(lineOf("crossword"), QStringLiteral("crossword nothing more"));
    EXPECT_EQ(lineOf("word-match"), QStringLiteral("word-match nothing more"));
}

// --lang goes with every mode; it is read ahead of the rest, so what the reading says is in
// that language.
TEST(CommandLine, LangNamesTheLanguageOfTheRun) {
    // The language code is taken as the option's value, so "de" must not turn up among the files.
    const CommandLine window = parseCommandLine(args({"--lang", "de", "lesson.txt"}));
    EXPECT_EQ(window.mode, CommandLine::Mode::Window);
    EXPECT_EQ(window.language, "de");
    EXPECT_EQ(window.files, QStringList{"lesson.txt"});
    const CommandLine batch = parseCommandLine(args({"--pdf", "o.pdf", "--lang=tr", "in.txt"}));
    EXPECT_EQ(batch.mode, CommandLine::Mode::Pdf);
    EXPECT_EQ(batch.language, "tr");
    EXPECT_EQ(parseCommandLine(args({"--lang", "en", "--help"})).mode, CommandLine::Mode::Help);
    // No --lang leaves the language empty instead of filling in a default code.
    EXPECT_EQ(parseCommandLine(args({"in.txt"})).language, "");

    // commandLineLanguage works on the raw arguments, apart from the full parse, and has no way
    // here to report an error. A "--lang" without its value therefore gives an empty string, where
    // parseCommandLine refuses the same line. After "--" the words are file names, so "--lang de"
    // there sets nothing. Each row needs at least one argument, because the failure message prints
    // the first.
    const struct {
        std::initializer_list<const char*> args;
        const char* language;
    } asked[] = {
        {{"--lang", "de", "x.txt"}, "de"}, {{"x.txt", "--lang=sv"}, "sv"}, {{"--", "--lang", "de"}, ""},
        {{"x.txt"}, ""},                   {{"--lang"}, ""},
    };
    for (const auto& c : asked)
        EXPECT_EQ(commandLineLanguage(args(c.args)), QString::fromUtf8(c.language)) << *c.args.begin();
}

// Names are looked for anywhere in the help text, so this test does not fix their place or order.
TEST(CommandLine, HelpNamesEveryKindPaperAndFormat) {
    const QString help = commandLineHelp();
    for (const auto& row : commandLineKinds())
        EXPECT_TRUE(help.contains(QString::fromLatin1(row.name))) << row.name;
    for (const auto& row : commandLinePapers())
        EXPECT_TRUE(help.contains(QString::fromLatin1(row.name))) << row.name;
    for (const auto& row : commandLineExports())
        EXPECT_TRUE(help.contains(QString::fromLatin1(row.name))) << row.name;
    EXPECT_TRUE(help.contains(QStringLiteral("--best-layout")));
    EXPECT_TRUE(help.contains(QStringLiteral("--list-order")));
    EXPECT_TRUE(help.contains(QStringLiteral("--lang CODE")));
    // Like the kinds, the language codes must appear as one run with the same separator, not
    // broken over lines.
    EXPECT_TRUE(help.contains(commandLineLanguages().join(QStringLiteral(", "))));
    // The limits it states are the program's own.
    EXPECT_TRUE(help.contains(QStringLiteral("at most %1\n").arg(kLongestCommandLineTitle))) << qPrintable(help);
    // These two numbers are written out, unlike the title's limit, so a change to the list limits
    // must be made here as well.
    EXPECT_TRUE(help.contains(QStringLiteral("at most 200 words of a list, 199 of a list with clues"))) << qPrintable(help);
    // A "%1" left in the text would mean that a number or list was never filled in by arg().
    EXPECT_FALSE(help.contains(QStringLiteral("%1")));
}

// The endings --help and the manual list are those a file manager hands over (the installed
// file types) and the word lists and open formats the window reads besides; each is one the
// window opens.
TEST(CommandLine, HelpAndManualNameEveryEndingTheWindowOpens) {
    // These three are listed by hand; the rest are gathered from the installed file types below,
    // so an ending added to that XML must also reach the help, the manual and documentKindOf.
    QStringList endings = {QStringLiteral(".txt"), QStringLiteral(".ipuz"), QStringLiteral(".puz")};
    QFile types(QStringLiteral(QV_TEST_DATA_DIR "/../../desktop/org.example.Quorvane.mime.xml"));
    ASSERT_TRUE(types.open(QIODevice::ReadOnly));
    QXmlStreamReader xml(&types);
    // atEnd() also turns true when the reader meets an error, so a malformed file ends the loop
    // early. The hasError() check after it tells that apart from a complete read.
    while (!xml.atEnd()) {
        xml.readNext();
        // A glob's pattern has the form "*.abc"; removing the star leaves the ending ".abc" that
        // the checks below append and search for.
        if (xml.isStartElement() && xml.name() == QLatin1String("glob"))
            endings << xml.attributes().value(QLatin1String("pattern")).toString().remove(u'*');
    }
    ASSERT_FALSE(xml.hasError()) << qPrintable(xml.errorString());
    // With three endings put in by hand, at least nine must have come from the XML. Without this,
    // a file whose glob elements were not recognised would pass with hardly anything checked.
    ASSERT_GE(endings.size(), 12);
    QFile manual(QStringLiteral(QV_MANUAL_SOURCE));
    ASSERT_TRUE(manual.open(QIODevice::ReadOnly));
    const QString manualText = QString::fromUtf8(manual.readAll());
    const QString help = commandLineHelp();
    for (const QString& ending : endings) {
        // Only a made-up name such as "lesson.txt" is passed, so the kind has to follow from the
        // ending.
        EXPECT_NE(documentKindOf(QStringLiteral("lesson") + ending), DocumentKind::Unknown) << qPrintable(ending);
        // Escaping makes the dot literal, and the lookahead refuses a letter or digit after the
        // ending. So ".qvx" is not counted as named merely because ".qvxtext" is.
        const QRegularExpression named(QRegularExpression::escape(ending) + QStringLiteral("(?![A-Za-z0-9])"));
        EXPECT_TRUE(help.contains(named)) << "--help: " << qPrintable(ending);
        EXPECT_TRUE(manualText.contains(named)) << "manual: " << qPrintable(ending);
    }
}

// The manual's command-line section names every option --help lists (each one the program
// reads), and every kind, paper and export format those options take.
TEST(CommandLine, ManualNamesEveryOptionAndValueOfTheHelp) {
    QFile manual(QStringLiteral(QV_MANUAL_SOURCE));
    ASSERT_TRUE(manual.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(manual.readAll());
    // The leading newline ties the match to a heading at the start of a line. The heading's
    // wording is part of the test: renaming that section in the manual fails the check below.
    const qsizetype start = text.indexOf(QStringLiteral("\n## Printing from the command line"));
    ASSERT_GE(start, 0);
    // Searching from start + 1 steps past the section's own heading. Deeper headings such as "###"
    // do not match, as a space must follow the two signs, so subsections stay inside.
    const qsizetype end = text.indexOf(QStringLiteral("\n## "), start + 1);
    // When this is the manual's last section, end is -1 and the length of -1 makes mid() take
    // everything up to the end of the text.
    const QString section = text.mid(start, end < 0 ? -1 : end - start);
    // Looks for a name as a whole word, with the hyphen counted as part of a word. So "--pdf-dir"
    // does not stand in for "--pdf", nor "clue-find-a-word" for "find-a-word".
    auto named = [&section](const QString& name) {
        return section.contains(QRegularExpression(QStringLiteral("(?<![A-Za-z0-9-])") + QRegularExpression::escape(name) +
                                                   QStringLiteral("(?![A-Za-z0-9-])")));
    };

    QStringList options;
    // Takes the first option on each indented line of the help. The capture stops at the first
    // character that is not a small letter or a hyphen, so a line starting with "--lang CODE"
    // gives "--lang".
    const QRegularExpression optionLine(QStringLiteral("^\\s+(--[a-z-]+)"), QRegularExpression::MultilineOption);
    for (auto it = optionLine.globalMatch(commandLineHelp()); it.hasNext();)
        options << it.next().captured(1);
    // Guards against a change in the help's layout that keeps the pattern from matching, which
    // would leave the loop below with nothing to check.
    ASSERT_GE(options.size(), 10);
    for (const QString& option : options) {
        // An option given alone may still be refused, as "--pdf" is for its missing value. Only
        // the unknown-option message is ruled out, which shows that the parser knows the name.
        EXPECT_NE(parseCommandLine({option}).error, App::kCommandLineUnknownOption().arg(option)) << qPrintable(option);
        EXPECT_TRUE(named(option)) << qPrintable(option);
    }
    for (const auto& row : commandLineKinds())
        EXPECT_TRUE(named(QString::fromLatin1(row.name))) << row.name;
    for (const auto& row : commandLinePapers())
        EXPECT_TRUE(named(QString::fromLatin1(row.name))) << row.name;
    for (const auto& row : commandLineExports())
        EXPECT_TRUE(named(QString::fromLatin1(row.name))) << row.name;
}

} // namespace
} // namespace qv

/*
 * Turns the program's arguments into one CommandLine, and builds the help, kind list and language
 * texts from the same tables the parser checks against. parseCommandLine hands the arguments to a
 * Reader, whose loop matches each one to a row of an option table. The rows store values in the
 * result and note which mode and which batch options were asked for. Rules that join several
 * options wait until finish, since options may come in any order. Only the first error is kept,
 * and it turns the mode into Error. commandLineLanguage is a separate light scan that neither uses
 * the Reader nor reports errors.
 */
#include "shell/CommandLine.h"

#include "dictionary/ImportPreview.h"
#include "kinds/PuzzleKinds.h"
#include "kinds/SheetPictures.h"
#include "printoptions/FindAWordOptions.h"
#include "shell/Thumbnail.h"
#include "text/App.h"
#include "text/Catalogue.h"
#include "wordlists/ListText.h"

#include <algorithm>
#include <functional>
#include <optional>
#include <vector>

namespace qv {

namespace {

// The kinds --kind names, from the kinds' records: each record that has a command-line name,
// at its place in the list.
const std::vector<NamedValue<PuzzleKind>>& kindsByName() {
    // Built once, on the first call, and kept for the rest of the run: commandLineKinds hands out
    // a span over this vector, so it must not be rebuilt or changed later.
    static const std::vector<NamedValue<PuzzleKind>> kinds = [] {
        std::vector<const PuzzleKindDescriptor*> named;
        for (const PuzzleKindDescriptor& d : puzzleKindDescriptors())
            if (d.commandLineName)
                named.push_back(&d);
        // Stable, so kinds that share a place keep the order of their records. This order is what
        // the help, the error texts and --list show.
        std::ranges::stable_sort(named, {}, &PuzzleKindDescriptor::commandLinePlace);
        std::vector<NamedValue<PuzzleKind>> rows;
        for (const PuzzleKindDescriptor* d : named)
            rows.push_back({d->commandLineName, d->kind});
        return rows;
    }();
    return kinds;
}

constexpr NamedValue<QPageSize::PageSizeId> kPapers[] = {
    {"letter", QPageSize::Letter},
    {"a4", QPageSize::A4},
    {"a5", QPageSize::A5},
    {"legal", QPageSize::Legal},
};

constexpr NamedValue<ExportFormat> kExports[] = {
    {"web", ExportFormat::Web},
    {"ipuz", ExportFormat::Ipuz},
    {"puz", ExportFormat::Puz},
};

// Whether the kind prints a find-a-word grid, whose word directions can be chosen.
bool findsWords(PuzzleKind kind) {
    return kind == PuzzleKind::FindAWord || kind == PuzzleKind::ClueFindAWord || kind == PuzzleKind::CircleFindAWord;
}

// The numbers of directions the find-a-word kinds' windows offer, as --directions takes them.
QStringList directionCounts() {
    // Kept as text because --directions compares the argument itself: for an offered count of 8,
    // "8" matches while "08" or "+8" does not.
    QStringList counts;
    for (int count : kDirectionCounts)
        counts << QString::number(count);
    return counts;
}

// "15" or "15x12" read as a grid of that many squares across by down; nothing for anything else.
std::optional<QSize> gridOf(const QString& text) {
    // Even an empty text splits into one part, so parts[0] exists. "15x12x3" makes three parts and
    // is refused; "15X12" stays one part, which then fails to read as a number.
    const QStringList parts = text.split(u'x');
    if (parts.size() > 2)
        return std::nullopt;
    bool acrossOk = false;
    bool downOk = false;
    const int across = parts[0].toInt(&acrossOk);
    // A single number stands for both sides, so "15" gives 15 by 15.
    const int down = parts.size() == 2 ? parts[1].toInt(&downOk) : across;
    if (!acrossOk || (parts.size() == 2 && !downOk))
        return std::nullopt;
    // Only the form is checked here: "0" or "-3" still comes back as a grid, and the --size row
    // must test the range.
    return QSize(across, down);
}

template <typename T>
QString namesOf(std::span<const NamedValue<T>> table) {
    QStringList names;
    for (const auto& row : table)
        names << QString::fromLatin1(row.name);
    return names.join(QStringLiteral(", "));
}

// The match is exact, letter case included. The result points into the table itself, so it lasts
// only as long as the table does; the tables used here last for the whole run.
template <typename T>
const NamedValue<T>* findNamed(std::span<const NamedValue<T>> table, const QString& name) {
    for (const auto& row : table)
        if (name == QLatin1String(row.name))
            return &row;
    return nullptr;
}

// The name --kind gives a kind.
QString kindName(PuzzleKind kind) {
    for (const auto& row : commandLineKinds())
        if (row.value == kind)
            return QString::fromLatin1(row.name);
    // A kind without a command-line name gives a null text.
    return QString();
}

// Reads the arguments one option at a time; each option is one row of the table below.
class Reader {
public:
    // Keeps a reference to the list, not a copy, so the list must outlive the Reader.
    explicit Reader(const QStringList& args) : args_(args) {}

    CommandLine read() {
        struct Option {
            const char* name;
            bool takesValue;
            std::function<void(Reader&, const QString&)> take;
        };
        // The table is static and shared by every Reader, which is why the functions capture
        // nothing and are handed the Reader to work on; a captured `this` would tie them to the
        // first one.
        static const Option options[] = {
            {"--help", false, [](Reader& r, const QString&) { r.only(CommandLine::Mode::Help); }},
            {"--version", false, [](Reader& r, const QString&) { r.only(CommandLine::Mode::Version); }},
            {"--pdf", true, [](Reader& r, const QString& v) { r.batch(CommandLine::Mode::Pdf, v); }},
            {"--pdf-dir", true, [](Reader& r, const QString& v) { r.batch(CommandLine::Mode::PdfDir, v); }},
            {"--png", true, [](Reader& r, const QString& v) { r.batch(CommandLine::Mode::PngDir, v); }},
            {"--svg", true, [](Reader& r, const QString& v) { r.batch(CommandLine::Mode::SvgDir, v); }},
            {"--export", true,
             [](Reader& r, const QString& v) {
                 // Takes two arguments, as in "--export web folder": v is the format, and the
                 // folder is fetched from the arguments after it. An unknown format still takes
                 // its folder, but its error is already recorded and stays the one reported.
                 if (const auto* row = r.named(commandLineExports(), QStringLiteral("--export"), v))
                     r.out_.exportFormat = row->value;
                 const QString folder = r.value(QStringLiteral("--export"));
                 if (!folder.isNull())
                     r.batch(CommandLine::Mode::Export, folder);
             }},
            {"--kind", true,
             [](Reader& r, const QString& v) {
                 if (const auto* row = r.named(commandLineKinds(), QStringLiteral("--kind"), v))
                     r.out_.kind = row->value;
                 r.batchOnly(QStringLiteral("--kind"));
             }},
            {"--paper", true,
             [](Reader& r, const QString& v) {
                 if (const auto* row = r.named(commandLinePapers(), QStringLiteral("--paper"), v))
                     r.out_.paper = row->value;
                 r.batchOnly(QStringLiteral("--paper"));
             }},
            {"--title", true,
             [](Reader& r, const QString& v) {
                 // Kept apart from the text so that an empty title can be told from no title at
                 // all: the batch passes the title on only when this is set.
                 r.out_.hasTitle = true;
                 r.out_.title = v;
                 if (v.size() > kLongestCommandLineTitle)
                     r.fail(App::kCommandLineTitleTooLong().arg(v.size()).arg(kLongestCommandLineTitle));
                 r.batchOnly(QStringLiteral("--title"));
             }},
            {"--answers", false,
             [](Reader& r, const QString&) {
                 r.out_.answers = true;
                 r.batchOnly(QStringLiteral("--answers"));
             }},
            {"--best-layout", false,
             [](Reader& r, const QString&) { r.layout(CrosswordLayout::Best, QStringLiteral("--best-layout")); }},
            {"--list-order", false,
             [](Reader& r, const QString&) { r.layout(CrosswordLayout::ListOrder, QStringLiteral("--list-order")); }},
            {"--size", true,
             [](Reader& r, const QString& v) {
                 const std::optional<QSize> grid = gridOf(v);
                 // The two sides have limits of their own at the top and share the lowest one. A
                 // text that gridOf could not read gets the same message as one out of range.
                 if (!grid || grid->width() < kFindAWordSmallestSide || grid->width() > kFindAWordMostAcross ||
                     grid->height() < kFindAWordSmallestSide || grid->height() > kFindAWordMostDown)
                     r.fail(App::kCommandLineSizeRange().arg(v).arg(kFindAWordSmallestSide).arg(kFindAWordMostAcross)
                                .arg(kFindAWordMostDown));
                 else {
                     // Set only once both sides are in range. A gridAcross above zero is what
                     // finish and setUpPrintedKind take as a sign that a size was chosen.
                     r.out_.gridAcross = grid->width();
                     r.out_.gridDown = grid->height();
                 }
                 r.batchOnly(QStringLiteral("--size"));
             }},
            {"--directions", true,
             [](Reader& r, const QString& v) {
                 const QStringList counts = directionCounts();
                 if (!counts.contains(v))
                     r.fail(App::kCommandLineUnknownValue().arg(QStringLiteral("--directions"), v,
                                                                counts.join(QStringLiteral(", "))));
                 else
                     r.out_.directions = v.toInt();
                 r.batchOnly(QStringLiteral("--directions"));
             }},
            {"--list", false, [](Reader& r, const QString&) { r.only(CommandLine::Mode::List); }},
            {"--thumbnail", true,
             [](Reader& r, const QString& v) {
                 // Takes three arguments in order: the size, the input and the output. A text that
                 // is no number leaves ok false, so it is refused along with sizes out of range.
                 bool ok = false;
                 const int size = v.toInt(&ok);
                 if (!ok || size < kSmallestThumbnail || size > kLargestThumbnail)
                     r.fail(App::kCommandLineThumbnailSize().arg(v).arg(kSmallestThumbnail).arg(kLargestThumbnail));
                 r.out_.thumbnailSize = size;
                 const QString input = r.value(QStringLiteral("--thumbnail"));
                 // The output is fetched only if there was an input. When either is missing, value
                 // has recorded the error and no batch is started.
                 const QString output = input.isNull() ? QString() : r.value(QStringLiteral("--thumbnail"));
                 if (output.isNull())
                     return;
                 // The input joins the ordinary files, so a further file named elsewhere on the
                 // line brings the count to two and finish refuses it.
                 r.out_.files << input;
                 r.batch(CommandLine::Mode::Thumbnail, output);
             }},
            {"--lang", true,
             [](Reader& r, const QString& v) {
                 // Not passed to batchOnly, which would make finish demand a batch: a language may
                 // also be chosen for the window. A repeat is therefore found here, by the
                 // language already being set.
                 if (!commandLineLanguages().contains(v))
                     r.fail(App::kCommandLineUnknownValue().arg(QStringLiteral("--lang"), v,
                                                                commandLineLanguages().join(QStringLiteral(", "))));
                 else if (!r.out_.language.isEmpty())
                     r.fail(App::kCommandLineTwice().arg(QStringLiteral("--lang")));
                 r.out_.language = v;
             }},
            {"--default-settings", false,
             [](Reader& r, const QString&) {
                 r.out_.defaultSettings = true;
                 r.batchOnly(QStringLiteral("--default-settings"));
             }},
        };
        bool filesOnly = false;
        // Stops at the first error, so what follows a bad argument is not read.
        while (next_ < args_.size() && out_.error.isEmpty()) {
            const QString arg = args_[next_++];
            // A lone "-" counts as a file name. After "--" so does everything else, which lets a
            // file whose name begins with a dash be given.
            if (filesOnly || !arg.startsWith(u'-') || arg == QLatin1String("-")) {
                out_.files << arg;
                continue;
            }
            if (arg == QLatin1String("--")) {
                filesOnly = true;
                continue;
            }
            // --name=value is read as --name value.
            const qsizetype eq = arg.indexOf(u'=');
            // The argument begins with a dash, so eq is above zero whenever there is an equals
            // sign. Only the first one splits: "--title=a=b" gives the title "a=b".
            const QString name = eq > 0 ? arg.left(eq) : arg;
            const Option* option = nullptr;
            for (const Option& o : options)
                if (name == QLatin1String(o.name))
                    option = &o;
            // A value joined to an option that takes none, such as "--answers=yes", is refused
            // like an unknown option, with the whole argument in the message.
            if (!option || (eq > 0 && !option->takesValue)) {
                fail(App::kCommandLineUnknownOption().arg(arg));
                break;
            }
            QString v;
            if (option->takesValue) {
                // The following argument is taken as it stands, even if it looks like an option:
                // "--title --answers" sets the title to "--answers". With "--pdf=" the value is
                // empty but not null, so it passes here and finish reports the missing value.
                v = eq > 0 ? arg.mid(eq + 1) : value(name);
                if (v.isNull())
                    break;
            }
            option->take(*this, v);
        }
        // Run after an error too, since it is what sets the mode to Error.
        finish();
        return out_;
    }

private:
    // Later errors are dropped, so callers may carry on after a failure without hiding its cause.
    void fail(const QString& message) {
        if (out_.error.isEmpty())
            out_.error = message;
    }

    // The next argument as the value of `option`; a null text (and the error) when none is left.
    QString value(const QString& option) {
        if (next_ >= args_.size()) {
            fail(App::kCommandLineMissingValue().arg(option));
            return QString();
        }
        return args_[next_++];
    }

    // Null for an unknown name, with the error recorded and the allowed names listed in it.
    // Callers must test the result before reading the row.
    template <typename T>
    const NamedValue<T>* named(std::span<const NamedValue<T>> table, const QString& option, const QString& v) {
        const NamedValue<T>* row = findNamed(table, v);
        if (!row)
            fail(App::kCommandLineUnknownValue().arg(option, v, namesOf(table)));
        return row;
    }

    // The first of --help, --version and --list wins. It is held apart from batch_, so asking for
    // one beside a batch is no conflict.
    void only(CommandLine::Mode mode) {
        if (!asked_)
            asked_ = mode;
    }

    // Mode::Window in batch_ means that no batch was asked for yet. "--pdf a --png b" fails as two
    // batches, while a thumbnail beside any batch, another thumbnail included, gets its own
    // message. A refused call leaves the first batch and its output as they were.
    void batch(CommandLine::Mode mode, const QString& output) {
        if (batch_ == CommandLine::Mode::Thumbnail || (batch_ != CommandLine::Mode::Window &&
                                                       mode == CommandLine::Mode::Thumbnail)) {
            fail(App::kCommandLineThumbnailAlone());
            return;
        }
        if (batch_ != CommandLine::Mode::Window) {
            fail(App::kCommandLineOneBatch());
            return;
        }
        batch_ = mode;
        out_.output = output;
    }

    // An option of the printing given twice would leave one of its values unused.
    void batchOnly(const QString& option) {
        // Besides finding repeats, the list tells finish which options need a batch and which do
        // not go with an export.
        if (batchOptions_.contains(option))
            fail(App::kCommandLineTwice().arg(option));
        batchOptions_ << option;
    }

    // --best-layout and --list-order each name the one way the crossword is laid out.
    void layout(CrosswordLayout how, const QString& option) {
        // Catches the two different layouts only. The same option given twice passes this test and
        // is refused by batchOnly.
        if (out_.layout != CrosswordLayout::Usual && out_.layout != how)
            fail(App::kCommandLineOneLayout());
        out_.layout = how;
        batchOnly(option);
    }

    // The option that asked for a batch.
    static QString optionOf(CommandLine::Mode mode) {
        switch (mode) {
        case CommandLine::Mode::Pdf:
            return QStringLiteral("--pdf");
        case CommandLine::Mode::PdfDir:
            return QStringLiteral("--pdf-dir");
        case CommandLine::Mode::PngDir:
            return QStringLiteral("--png");
        case CommandLine::Mode::SvgDir:
            return QStringLiteral("--svg");
        // Stands for Export; a thumbnail does not reach this, as finish handles it in an earlier
        // branch.
        default:
            return QStringLiteral("--export");
        }
    }

    // The order matters: an error met while reading comes before --help, so "--help --bogus" is an
    // error. --help in turn comes before the checks on combinations, so "--help --size 15" still
    // shows the help though no batch was asked for.
    void finish() {
        if (!out_.error.isEmpty()) {
            out_.mode = CommandLine::Mode::Error;
            return;
        }
        // --help and --version answer whatever else was asked.
        if (asked_) {
            out_.mode = *asked_;
            return;
        }
        out_.mode = batch_;
        if (batch_ == CommandLine::Mode::Thumbnail) {
            // A file manager names one file and one picture; nothing else is printed.
            if (!batchOptions_.isEmpty() || out_.files.size() != 1)
                fail(App::kCommandLineThumbnailAlone());
        } else if (batch_ == CommandLine::Mode::Window && !batchOptions_.isEmpty())
            fail(App::kCommandLineOptionWithoutBatch().arg(batchOptions_.first()));
        else if (out_.batch() && out_.output.isEmpty())
            fail(App::kCommandLineMissingValue().arg(optionOf(batch_)));
        else if (out_.batch() && out_.files.isEmpty())
            fail(App::kCommandLineNoInput());
        else if ((batch_ == CommandLine::Mode::Pdf || batch_ == CommandLine::Mode::Export) && out_.files.size() > 1)
            fail(App::kCommandLineOneInput());
        // An export is always the crossword, as a file or page with no paper and no answer
        // sheet: a sheet's options would be dropped without a word.
        if (batch_ == CommandLine::Mode::Export)
            for (const char* printing : {"--kind", "--paper", "--answers", "--size", "--directions"})
                if (batchOptions_.contains(QLatin1String(printing)))
                    fail(App::kCommandLinePrintOnly().arg(QLatin1String(printing)));
        // The grid size and the directions are those a kind's options window offers.
        if (out_.gridAcross > 0 && !findAWordGridOffered(out_.kind))
            fail(App::kCommandLineSizeKind().arg(kindName(out_.kind)));
        // Tested at the end because --kind may follow --directions. Without --kind, the kind
        // CommandLine starts with is the one tested.
        if (out_.directions > 0 && !findsWords(out_.kind))
            fail(App::kCommandLineDirectionsKind().arg(kindName(out_.kind)));
        // The checks above only record an error, so the mode set from batch_ is replaced here,
        // once for all of them.
        if (!out_.error.isEmpty())
            out_.mode = CommandLine::Mode::Error;
    }

    const QStringList& args_;
    qsizetype next_ = 0;
    CommandLine out_;
    std::optional<CommandLine::Mode> asked_;
    CommandLine::Mode batch_ = CommandLine::Mode::Window;
    // In the order given, so the message about an option without a batch names the first one.
    QStringList batchOptions_;
};

} // namespace

// This span and the two below view tables that last for the whole run, so callers may keep them.
std::span<const NamedValue<PuzzleKind>> commandLineKinds() { return kindsByName(); }
std::span<const NamedValue<QPageSize::PageSizeId>> commandLinePapers() { return kPapers; }
std::span<const NamedValue<ExportFormat>> commandLineExports() { return kExports; }

CommandLine parseCommandLine(const QStringList& arguments) { return Reader(arguments).read(); }

QString commandLineKindList() {
    QStringList lines{App::kCommandLineListHeading()};
    // The same text for every kind that takes directions, so it is made once before the loop.
    const QString directions = App::kCommandLineListDirections().arg(directionCounts().join(QStringLiteral(", ")));
    for (const auto& row : commandLineKinds()) {
        QStringList takes;
        const QSize grid = findAWordOpeningGrid(row.value);
        if (findAWordGridOffered(row.value))
            takes << App::kCommandLineListSize()
                         .arg(kFindAWordSmallestSide)
                         .arg(kFindAWordMostAcross)
                         .arg(kFindAWordMostDown)
                         .arg(grid.width())
                         .arg(grid.height());
        if (findsWords(row.value))
            takes << directions;
        // Kinds that search for words on a grid whose size cannot be chosen tell that size instead
        // of a range.
        if (findsWords(row.value) && !findAWordGridOffered(row.value))
            takes << App::kCommandLineListFixedGrid().arg(grid.width()).arg(grid.height());
        if (takes.isEmpty())
            takes << App::kCommandLineListNothingMore();
        // The width of -18 pads the name on the right to 18 characters, so the second column lines
        // up; a longer name is not cut.
        lines << QStringLiteral("  %1 %2").arg(QString::fromLatin1(row.name), -18).arg(takes.join(QStringLiteral("; ")));
    }
    return lines.join(u'\n');
}

QStringList commandLineLanguages() { return QStringList{QStringLiteral("en")} + Catalogue::shippedLanguages(); }

// Gives the first --lang value unchecked, or a null text when there is none or nothing follows it.
// Telling a wrong or missing value is left to the --lang row of the Reader.
QString commandLineLanguage(const QStringList& arguments) {
    for (qsizetype i = 0; i < arguments.size() && arguments[i] != QLatin1String("--"); ++i) {
        if (arguments[i].startsWith(QLatin1String("--lang=")))
            return arguments[i].mid(7);
        if (arguments[i] == QLatin1String("--lang"))
            return i + 1 < arguments.size() ? arguments[i + 1] : QString();
    }
    return QString();
}

QString commandLineHelp() {
    // The six texts of the first call fill %1 to %6 in one pass, and each later arg fills the
    // lowest number left, %7 to %9. The second text is filled before it is joined on, so its
    // numbers start again at %1. A change of order here must be matched in the texts.
    return App::kCommandLineHelp().arg(namesOf(commandLineExports()), namesOf(commandLineKinds()),
                                       namesOf(commandLinePapers()), QString::number(kLongestCommandLineTitle),
                                       QString::number(kLoadlistMost), QString::number(kMaxImportedRows))
               .arg(kLongestListWord)
               .arg(kSheetPictureDotsPerInch)
               .arg(commandLineLanguages().join(QStringLiteral(", "))) +
           QStringLiteral("\n\n") +
           App::kCommandLineHelpChoices()
               .arg(kFindAWordSmallestSide)
               .arg(kFindAWordMostAcross)
               .arg(kFindAWordMostDown)
               .arg(findAWordOpeningGrid(PuzzleKind::FindAWord).width())
               .arg(findAWordOpeningGrid(PuzzleKind::FindAWord).height())
               .arg(directionCounts().join(QStringLiteral(", ")))
               .arg(kSmallestThumbnail)
               .arg(kLargestThumbnail);
}

} // namespace qv

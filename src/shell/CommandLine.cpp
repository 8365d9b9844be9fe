#include "shell/CommandLine.h"

#include "dictionary/ImportPreview.h"
#include "text/App.h"
#include "text/Catalogue.h"
#include "wordlists/ListText.h"

#include <functional>
#include <optional>

namespace qv {

namespace {

constexpr NamedValue<PuzzleKind> kKinds[] = {
    {"crossword", PuzzleKind::StandardCrossword},
    {"no-peeky", PuzzleKind::NoPeekyCrossword},
    {"communicative", PuzzleKind::CommunicativeCrossword},
    {"clue-less", PuzzleKind::CluelessCrossword},
    {"find-a-word", PuzzleKind::FindAWord},
    {"clue-find-a-word", PuzzleKind::ClueFindAWord},
    {"circle", PuzzleKind::CircleFindAWord},
    {"word-jumble", PuzzleKind::WordJumble},
    {"clue-jumble", PuzzleKind::ClueJumble},
    {"word-match", PuzzleKind::WordMatch},
    {"code-words", PuzzleKind::CodeWords},
    {"definitions", PuzzleKind::WordDefinitions},
};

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

template <typename T>
QString namesOf(std::span<const NamedValue<T>> table) {
    QStringList names;
    for (const auto& row : table)
        names << QString::fromLatin1(row.name);
    return names.join(QStringLiteral(", "));
}

template <typename T>
const NamedValue<T>* findNamed(std::span<const NamedValue<T>> table, const QString& name) {
    for (const auto& row : table)
        if (name == QLatin1String(row.name))
            return &row;
    return nullptr;
}

// Reads the arguments one option at a time; each option is one row of the table below.
class Reader {
public:
    explicit Reader(const QStringList& args) : args_(args) {}

    CommandLine read() {
        struct Option {
            const char* name;
            bool takesValue;
            std::function<void(Reader&, const QString&)> take;
        };
        static const Option options[] = {
            {"--help", false, [](Reader& r, const QString&) { r.only(CommandLine::Mode::Help); }},
            {"--version", false, [](Reader& r, const QString&) { r.only(CommandLine::Mode::Version); }},
            {"--pdf", true, [](Reader& r, const QString& v) { r.batch(CommandLine::Mode::Pdf, v); }},
            {"--pdf-dir", true, [](Reader& r, const QString& v) { r.batch(CommandLine::Mode::PdfDir, v); }},
            {"--export", true,
             [](Reader& r, const QString& v) {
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
            {"--lang", true,
             [](Reader& r, const QString& v) {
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
        while (next_ < args_.size() && out_.error.isEmpty()) {
            const QString arg = args_[next_++];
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
            const QString name = eq > 0 ? arg.left(eq) : arg;
            const Option* option = nullptr;
            for (const Option& o : options)
                if (name == QLatin1String(o.name))
                    option = &o;
            if (!option || (eq > 0 && !option->takesValue)) {
                fail(App::kCommandLineUnknownOption().arg(arg));
                break;
            }
            QString v;
            if (option->takesValue) {
                v = eq > 0 ? arg.mid(eq + 1) : value(name);
                if (v.isNull())
                    break;
            }
            option->take(*this, v);
        }
        finish();
        return out_;
    }

private:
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

    template <typename T>
    const NamedValue<T>* named(std::span<const NamedValue<T>> table, const QString& option, const QString& v) {
        const NamedValue<T>* row = findNamed(table, v);
        if (!row)
            fail(App::kCommandLineUnknownValue().arg(option, v, namesOf(table)));
        return row;
    }

    void only(CommandLine::Mode mode) {
        if (!asked_)
            asked_ = mode;
    }

    void batch(CommandLine::Mode mode, const QString& output) {
        if (batch_ != CommandLine::Mode::Window) {
            fail(App::kCommandLineOneBatch());
            return;
        }
        batch_ = mode;
        out_.output = output;
    }

    // An option of the printing given twice would leave one of its values unused.
    void batchOnly(const QString& option) {
        if (batchOptions_.contains(option))
            fail(App::kCommandLineTwice().arg(option));
        batchOptions_ << option;
    }

    // --best-layout and --list-order each name the one way the crossword is laid out.
    void layout(CrosswordLayout how, const QString& option) {
        if (out_.layout != CrosswordLayout::Usual && out_.layout != how)
            fail(App::kCommandLineOneLayout());
        out_.layout = how;
        batchOnly(option);
    }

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
        if (batch_ == CommandLine::Mode::Window && !batchOptions_.isEmpty())
            fail(App::kCommandLineOptionWithoutBatch().arg(batchOptions_.first()));
        else if (out_.batch() && out_.output.isEmpty())
            fail(App::kCommandLineMissingValue().arg(batch_ == CommandLine::Mode::PdfDir ? QStringLiteral("--pdf-dir")
                                                     : batch_ == CommandLine::Mode::Pdf ? QStringLiteral("--pdf")
                                                                                         : QStringLiteral("--export")));
        else if (out_.batch() && out_.files.isEmpty())
            fail(App::kCommandLineNoInput());
        else if ((batch_ == CommandLine::Mode::Pdf || batch_ == CommandLine::Mode::Export) && out_.files.size() > 1)
            fail(App::kCommandLineOneInput());
        // An export is always the crossword, as a file or page with no paper and no answer
        // sheet: a sheet's options would be dropped without a word.
        if (batch_ == CommandLine::Mode::Export)
            for (const char* printing : {"--kind", "--paper", "--answers"})
                if (batchOptions_.contains(QLatin1String(printing)))
                    fail(App::kCommandLinePrintOnly().arg(QLatin1String(printing)));
        if (!out_.error.isEmpty())
            out_.mode = CommandLine::Mode::Error;
    }

    const QStringList& args_;
    qsizetype next_ = 0;
    CommandLine out_;
    std::optional<CommandLine::Mode> asked_;
    CommandLine::Mode batch_ = CommandLine::Mode::Window;
    QStringList batchOptions_;
};

} // namespace

std::span<const NamedValue<PuzzleKind>> commandLineKinds() { return kKinds; }
std::span<const NamedValue<QPageSize::PageSizeId>> commandLinePapers() { return kPapers; }
std::span<const NamedValue<ExportFormat>> commandLineExports() { return kExports; }

CommandLine parseCommandLine(const QStringList& arguments) { return Reader(arguments).read(); }

QStringList commandLineLanguages() { return QStringList{QStringLiteral("en")} + Catalogue::shippedLanguages(); }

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
    return App::kCommandLineHelp().arg(namesOf(commandLineExports()), namesOf(commandLineKinds()),
                                       namesOf(commandLinePapers()), QString::number(kLongestCommandLineTitle),
                                       QString::number(kLoadlistMost), QString::number(kMaxImportedRows))
        .arg(kLongestListWord)
        .arg(commandLineLanguages().join(QStringLiteral(", ")));
}

} // namespace qv

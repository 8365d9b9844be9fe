#pragma once

#include "model/PuzzleKind.h"

#include <QPageSize>
#include <QString>
#include <QStringList>

#include <span>

namespace qv {

// The formats --export writes.
enum class ExportFormat { Web, Ipuz, Puz };

// What the program was asked to do on its command line. With no option it opens its window
// and hands the files named to the open-document handler; a batch option prints or exports
// with no window at all.
struct CommandLine {
    enum class Mode {
        Window,  // the window, with `files` to open
        Help,    // --help
        Version, // --version
        Pdf,     // --pdf OUT.pdf: one input to one PDF file
        PdfDir,  // --pdf-dir OUTDIR: each input to a PDF file of its own name in OUTDIR
        Export,  // --export FORMAT OUTDIR: one input exported into OUTDIR
        Error,   // a usage error: `error` says which
    };
    Mode mode = Mode::Window;
    QStringList files;
    QString output; // the PDF file or the output folder
    PuzzleKind kind = PuzzleKind::StandardCrossword;
    QPageSize::PageSizeId paper = QPageSize::Letter;
    bool answers = false;
    bool hasTitle = false;
    QString title;
    bool defaultSettings = false;
    // Lays the crossword out again with Best Layout before it is printed or exported.
    bool bestLayout = false;
    ExportFormat exportFormat = ExportFormat::Web;
    QString error;

    bool batch() const { return mode == Mode::Pdf || mode == Mode::PdfDir || mode == Mode::Export; }
};

// A value an option takes by name: the kinds, the papers and the export formats are tables,
// so a new one is one more row.
template <typename T>
struct NamedValue {
    const char* name;
    T value;
};

// The kinds --kind names, in the order --help lists them.
std::span<const NamedValue<PuzzleKind>> commandLineKinds();
// The papers --paper names.
std::span<const NamedValue<QPageSize::PageSizeId>> commandLinePapers();
// The formats --export names: a row is a format the program writes.
std::span<const NamedValue<ExportFormat>> commandLineExports();

// Reads the arguments after the program's name.
CommandLine parseCommandLine(const QStringList& arguments);

// The text of --help, with the tables' names filled in.
QString commandLineHelp();

} // namespace qv

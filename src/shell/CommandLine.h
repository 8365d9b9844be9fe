#pragma once

#include "model/PuzzleKind.h"

#include <QPageSize>
#include <QString>
#include <QStringList>

#include <span>

namespace qv {

// The formats --export writes.
enum class ExportFormat { Web, Ipuz, Puz };

// How the crossword that a run prints or exports, or makes its other kind from, is laid out.
enum class CrosswordLayout {
    // Best Layout for what is laid out afresh (a word list, another program's crossword): it
    // places the most words it can find room for, the same on every run. A saved puzzle keeps
    // the layout it was saved with, which may have been placed by hand.
    Usual,
    Best,      // --best-layout: Best Layout whatever was read, a saved puzzle too
    ListOrder, // --list-order: a list laid out in its order, as the window lays it out on opening
};

// The longest title --title takes. A sheet prints a title too wide for its paper smaller, and
// then on up to three lines: at this length even the widest letters fit on the smallest paper.
constexpr int kLongestCommandLineTitle = 100;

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
        PngDir,  // --png OUTDIR: each page of each input to a PNG picture in OUTDIR
        SvgDir,  // --svg OUTDIR: the same as SVG drawings
        Export,  // --export FORMAT OUTDIR: one input exported into OUTDIR
        Thumbnail, // --thumbnail SIZE INPUT OUTPUT: a file manager's picture of a puzzle's grid
        List,    // --list: the kinds and the choices each takes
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
    CrosswordLayout layout = CrosswordLayout::Usual;
    ExportFormat exportFormat = ExportFormat::Web;
    // --size: the find-a-word's grid, across by down; 0 by 0 when not given.
    int gridAcross = 0;
    int gridDown = 0;
    // --directions: 2, 4 or 8 word directions; 0 when not given.
    int directions = 0;
    // --thumbnail: the picture's longest side in pixels.
    int thumbnailSize = 0;
    QString language; // --lang: the interface language asked for, empty when not given
    QString error;

    bool batch() const {
        return mode == Mode::Pdf || mode == Mode::PdfDir || mode == Mode::PngDir || mode == Mode::SvgDir ||
               mode == Mode::Export;
    }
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

// The codes --lang takes: "en" and every language with a translation table.
QStringList commandLineLanguages();
// The language --lang names, read before the rest, so that what the reading says is in that
// language already; empty when none is named.
QString commandLineLanguage(const QStringList& arguments);

// The text of --help, with the tables' names filled in.
QString commandLineHelp();
// The text of --list: each kind with the choices it takes beyond those every kind takes.
QString commandLineKindList();

} // namespace qv

#pragma once

#include "kinds/PuzzleKinds.h"

#include <QByteArray>
#include <QPageLayout>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace qv {

// The current puzzle's sheets as files of their own: each page a picture (PNG), a drawing
// whose text stays text (SVG), or the printed PDF. Every page is drawn by the print report
// itself, on the paper given, as File > Print would print it.
enum class SheetFormat { Png, Svg, Pdf };

// Which of the pages: the puzzle sheet, the answer sheet, or both.
enum class SheetPages { Puzzle, Answers, All };

// A PNG page holds this many pixels an inch, and says so in the file.
constexpr int kSheetPictureDotsPerInch = 300;

// The file ending of a format, without its dot: "png", "svg", "pdf".
QString sheetFormatSuffix(SheetFormat format);

// The chosen pages of the puzzle of `g` as its own kind, each a file's bytes; a PDF is one
// file of every page chosen. Empty when nothing printed. Runs the report as a print does (its
// preparation included) and leaves the answer-sheet setting as it found it.
std::vector<QByteArray> drawSheets(Globals& g, SheetFormat format, SheetPages pages, const QPageLayout& layout,
                                   PuzzleKindTable kinds = puzzleKindDescriptors());

// How the pages are named after the file: the name itself for one page and the name with
// "-1", "-2"… before its ending for several, or numbered however many there are.
enum class SheetNaming { NumberedWhenSeveral, AlwaysNumbered };

// The names `count` pages are written under.
QStringList sheetFileNames(const QString& file, int count, SheetNaming naming = SheetNaming::NumberedWhenSeveral);

// What writing the sheets came to: nothing written, with the file that stopped it.
struct SheetWriteFailure {
    enum Reason { NothingPrinted, FileExists, WriteFailed } reason;
    QString file;
};

// Writes each file whole under its name, one after the other. A failed write leaves the file
// that stood there as it was and takes back the files written before it (what stood at their
// names stands there again); it gives the name that failed. Nothing on success.
std::optional<QString> writeDrawnSheets(const QStringList& names, const std::vector<QByteArray>& files);

// Draws the chosen pages and writes each whole into its file (sheetFileNames of `file`). A
// name that exists already is refused before anything is written: nothing is written over.
// A failed write is as writeDrawnSheets tells. Nothing on success.
std::optional<SheetWriteFailure> writeSheets(Globals& g, const QString& file, SheetFormat format, SheetPages pages,
                                             const QPageLayout& layout,
                                             SheetNaming naming = SheetNaming::NumberedWhenSeveral,
                                             PuzzleKindTable kinds = puzzleKindDescriptors());

} // namespace qv

#pragma once

#include "kinds/SheetPictures.h"

#include <QDialog>
#include <QPageSize>

#include <functional>

class QComboBox;
class QWidget;

namespace qv {

class Globals;

// The window's choice of what File > Export > Sheet writes: which pages, on which paper.
class SheetExportDialog : public QDialog {
    Q_OBJECT
public:
    explicit SheetExportDialog(QWidget* parent = nullptr);
    SheetPages pages() const;
    QPageSize::PageSizeId paper() const;
    QComboBox* pagesBox() const { return pages_; }
    QComboBox* paperBox() const { return paper_; }

    // Runs the dialog modally and tells whether it was accepted; another runner can answer in
    // its place.
    using Runner = std::function<bool(SheetExportDialog&)>;
    static void setRunner(Runner runner);
    static bool run(SheetExportDialog& dialog);

private:
    QComboBox* pages_;
    QComboBox* paper_;
};

// The handlers of the sheet commands, rows of the window's command table. The window's sheets
// are the crossword's of `g`, as File > Print prints them.
namespace sheetCommands {
// File > Export > Sheet as PNG, SVG or PDF: the pages chosen, into the file chosen.
bool exportSheet(Globals& g, QWidget* window, SheetFormat format);
// Edit > Copy Sheet: the puzzle sheet's first page on the clipboard, as a picture and as SVG.
bool copySheet(Globals& g);
} // namespace sheetCommands

} // namespace qv

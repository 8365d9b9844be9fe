// What the placement engine reports to the main window: the two word lists and their tab
// captions, the entry and clue fields, the grid view, the focus and the pointer.
#include "mainwindow/ui/MainWindow.h"

#include "gridview/ui/GridCanvas.h"
#include "model/Globals.h"
#include "model/WordListEdits.h"
#include "text/PrintOrder.h"
#include "text/WritingDirection.h"

#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QTabWidget>

#include <algorithm>

namespace qv {

namespace {
// A Hebrew or Arabic word or clue stands at the right, where its reader starts.
Qt::Alignment alignmentFor(const QString& text) {
    return (isRightToLeftWord(text) ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter;
}

QListWidgetItem* rowFor(const QString& text) {
    auto* item = new QListWidgetItem(text);
    item->setTextAlignment(alignmentFor(text));
    return item;
}
} // namespace

void MainWindow::setTabCaption(int tab, const QString& caption) {
    if (tab == 0 || tab == 1)
        tabPanel_->setTabText(tab, caption);
    scheduleMenuRefresh();
}

void MainWindow::redrawTabs() {
    tabPanel_->update();
    placedList_->update();
    unusedList_->update();
}

// Rows hold the bare word, so a row always matches its table entry.
void MainWindow::clearPlacedRows() {
    placedList_->clear();
    scheduleMenuRefresh();
}

void MainWindow::appendPlacedRow(const QString& text) {
    placedList_->addItem(rowFor(text));
    scheduleMenuRefresh();
}

void MainWindow::removePlacedRow(int row) {
    if (row >= 0 && row < placedList_->count())
        delete placedList_->takeItem(row);
    scheduleMenuRefresh();
}

void MainWindow::selectLastPlacedRow() { selectLastRow(); }

void MainWindow::focusPlacedList() { placedList_->setFocus(); }

void MainWindow::clearUnusedRows() { unusedList_->clear(); }

void MainWindow::appendUnusedRow(const QString& text) { unusedList_->addItem(rowFor(text)); }

void MainWindow::insertUnusedRowAtSelection(const QString& text) {
    const int selected = unusedList_->currentRow();
    if (selected >= 0 && selected <= unusedList_->count())
        unusedList_->insertItem(selected, rowFor(text));
    else
        unusedList_->addItem(rowFor(text));
}

int MainWindow::unusedRowCount() const { return unusedList_->count(); }

void MainWindow::sortUnusedRows() {
    QStringList rows;
    for (int i = 0; i < unusedList_->count(); ++i)
        rows << unusedList_->item(i)->text();
    // In the order the printed word lists follow, so an accented word stands with its plain letter.
    sortForPrint(rows, state_.PrintLanguage);
    for (int i = 0; i < rows.size(); ++i) {
        unusedList_->item(i)->setText(rows[i]);
        unusedList_->item(i)->setTextAlignment(alignmentFor(rows[i]));
    }
}

void MainWindow::deselectUnusedRows() {
    unusedList_->clearSelection();
    unusedList_->setCurrentRow(-1);
}

void MainWindow::clearWordEntry() { efHelp_->clear(); }

void MainWindow::focusWordEntry() { efHelp_->setFocus(); }

void MainWindow::showCurrentClue(const QString& clue) {
    currentClue_->setText(clue);
    currentClue_->setAlignment(alignmentFor(clue));
    currentClue_->setCursorPosition(0); // a clue longer than the field shows its start
}

void MainWindow::highlightWord() { gridView_.highlightword(); }

void MainWindow::showWaitCursor() {
    if (waitCursorShown_)
        return;
    waitCursorShown_ = true;
    QApplication::setOverrideCursor(Qt::WaitCursor);
}

void MainWindow::showStandardCursor() {
    if (!waitCursorShown_)
        return;
    waitCursorShown_ = false;
    QApplication::restoreOverrideCursor();
}

void MainWindow::makeCursorVisible() {}

void MainWindow::enableExportCommands() { setWordsToExport(true); }

void MainWindow::Display(const QListWidget* list) {
    if (list) {
        placedList_->clear();
        countPlacedRows(state_, list->count());
        for (int i = 0; i < list->count(); ++i)
            placedList_->addItem(rowFor(list->item(i)->text()));
    }
    show();
}

} // namespace qv

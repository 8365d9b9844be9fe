// What the placement engine reports to the main window: the two word lists and their tab
// captions, the entry and clue fields, the grid view, the focus and the pointer.
#include "mainwindow/ui/MainWindow1.h"

#include "gridview/ui/GridCanvas.h"
#include "model/Globals.h"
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

void MainWindow1::setTabCaption(int tab, const QString& caption) {
    if (tab == 0 || tab == 1)
        tabPanel_->setTabText(tab, caption);
    scheduleMenuRefresh();
}

void MainWindow1::redrawTabs() {
    tabPanel_->update();
    placedList_->update();
    unusedList_->update();
}

// Rows hold the bare word, so a row always matches its table entry.
void MainWindow1::clearPlacedRows() {
    placedList_->clear();
    scheduleMenuRefresh();
}

void MainWindow1::appendPlacedRow(const QString& text) {
    placedList_->addItem(rowFor(text));
    scheduleMenuRefresh();
}

void MainWindow1::removePlacedRow(int row) {
    if (row >= 0 && row < placedList_->count())
        delete placedList_->takeItem(row);
    scheduleMenuRefresh();
}

void MainWindow1::selectLastPlacedRow() { selectLastRow(); }

void MainWindow1::focusPlacedList() { placedList_->setFocus(); }

void MainWindow1::clearUnusedRows() { unusedList_->clear(); }

void MainWindow1::appendUnusedRow(const QString& text) { unusedList_->addItem(rowFor(text)); }

void MainWindow1::insertUnusedRowAtSelection(const QString& text) {
    const int selected = unusedList_->currentRow();
    if (selected >= 0 && selected <= unusedList_->count())
        unusedList_->insertItem(selected, rowFor(text));
    else
        unusedList_->addItem(rowFor(text));
}

int MainWindow1::unusedRowCount() const { return unusedList_->count(); }

void MainWindow1::sortUnusedRows() {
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

void MainWindow1::deselectUnusedRows() {
    unusedList_->clearSelection();
    unusedList_->setCurrentRow(-1);
}

void MainWindow1::clearWordEntry() { efHelp_->clear(); }

void MainWindow1::focusWordEntry() { efHelp_->setFocus(); }

void MainWindow1::showCurrentClue(const QString& clue) {
    currentClue_->setText(clue);
    currentClue_->setAlignment(alignmentFor(clue));
    currentClue_->setCursorPosition(0); // a clue longer than the field shows its start
}

void MainWindow1::highlightWord() { gridView_.highlightword(); }

void MainWindow1::showWaitCursor() {
    if (waitCursorShown_)
        return;
    waitCursorShown_ = true;
    QApplication::setOverrideCursor(Qt::WaitCursor);
}

void MainWindow1::showStandardCursor() {
    if (!waitCursorShown_)
        return;
    waitCursorShown_ = false;
    QApplication::restoreOverrideCursor();
}

void MainWindow1::makeCursorVisible() {}

void MainWindow1::enableExportCommands() { setNoexportselected(true); }

void MainWindow1::Display(const QListWidget* list) {
    if (list) {
        placedList_->clear();
        state_.totalwords = list->count();
        for (int i = 0; i < list->count(); ++i)
            placedList_->addItem(rowFor(list->item(i)->text()));
    }
    show();
}

} // namespace qv

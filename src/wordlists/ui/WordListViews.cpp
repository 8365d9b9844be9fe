/*
 * Connects two list widgets, placed words and unused words, to the puzzle document. Signals and
 * event filters turn a row or key into a selection note or a model edit, and optional callbacks
 * then report the finished step. Rows of the unused list are taken out of the widget here, while
 * the placed list's rows are left to other code. A word leaves the unused list for the grid by a
 * mouse drag or by Return, and both go through takeRow().
 */
#include "wordlists/ui/WordListViews.h"

#include "model/ManualPlacement.h"
#include "wordlists/ui/DeleteWnd.h"
#include "model/Globals.h"
#include "model/Selection.h"
#include "model/WordEntries.h"
#include "model/WordListEdits.h"
#include "text/App.h"

#include <QApplication>
#include <QDrag>
#include <QKeyEvent>
#include <QListWidget>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QTabWidget>

#include <vector>

namespace qv {

namespace {

// Lightness runs from 0 to 255, so the lower half counts as dark.
bool isDark(const QWidget* w) { return w->palette().color(QPalette::Window).lightness() < 128; }

// Ignores case, so "Cat" and "CAT" count as one word when removeSelected() numbers duplicates.
bool same(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

} // namespace

// Row 0 is white, or grey in dark mode, for both lists. The list makes a difference only on odd
// rows in dark mode; in light mode row 1 is the same pale blue in either.
QColor RowColours::background(bool placedList, bool dark, int row) {
    if (row % 2 == 0)
        return dark ? QColor(80, 80, 80) : QColor(255, 255, 255);
    if (!dark)
        return QColor(182, 211, 243);
    return placedList ? QColor(42, 75, 129) : QColor(80, 115, 170);
}

QColor RowColours::placedText(bool dark) { return dark ? QColor(220, 220, 220) : QColor(0, 0, 0); }

RowColourDelegate::RowColourDelegate(bool placedList, QObject* parent) : AccentRoomDelegate(parent), placed_(placedList) {}

void RowColourDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const {
    const bool dark = option.widget ? isDark(option.widget) : false;
    // Filled before the base class paints; in the other order the fill would cover the text.
    painter->fillRect(option.rect, RowColours::background(placed_, dark, index.row()));
    // The option is const, so the palette is changed on a copy, which lasts for this one row.
    QStyleOptionViewItem opt(option);
    if (placed_) {
        opt.palette.setColor(QPalette::Text, RowColours::placedText(dark));
        opt.palette.setColor(QPalette::WindowText, RowColours::placedText(dark));
    }
    QStyledItemDelegate::paint(painter, opt, index);
}

// ---- Placed words ---------------------------------------------------------------------

PlacedListController::PlacedListController(Globals& state, QListWidget* list, QTabWidget* tabs, QObject* parent)
    : QObject(parent), state_(state), list_(list), tabs_(tabs) {
    // The answer is read from the prompt after ask() has returned; it is empty when the close box
    // was used.
    askDelete = [this] {
        DeleteWnd* prompt = DeleteWnd::instance();
        prompt->ask(state_);
        return prompt->Buttonpressed;
    };
    // setItemDelegate() does not take ownership, so the list is also made the delegate's parent
    // and frees it.
    list_->setItemDelegate(new RowColourDelegate(true, list_));
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    list_->setDragEnabled(false);
    list_->installEventFilter(this);
    connect(list_, &QListWidget::currentRowChanged, this, [this] { PlacedList_Change(); });
    connect(list_, &QListWidget::itemDoubleClicked, this, [this] { PlacedList_DoubleClick(); });
}

void PlacedListController::PlacedList_Change() {
    PuzzleDocument& g = state_;
    // currentRow() is -1 when no row is current, and it is passed on as it is. The clue is then
    // looked up by g.pick, not by the row.
    noteSelection(g, SelectionEvent::PlacedRowChosen, list_->currentRow());
    g.observer().showCurrentClue(g.clist(g.pick));
    g.observer().highlightWord();
    list_->viewport()->update();
}

void PlacedListController::PlacedList_KeyDown_Backspace() {
    PuzzleDocument& g = state_;
    // With no askDelete set the answer is empty, which deletes nothing.
    const QString answer = askDelete ? askDelete() : QString();
    // Noted whatever the answer was, so a cancelled prompt also passes through here before the
    // return below.
    noteSelection(g, SelectionEvent::PlacedRowChosen, list_->currentRow());
    if (answer != QLatin1String("Continue"))
        return;
    removePlacedWord(g, g.pick);
    noteSelection(g, SelectionEvent::NewestPlaced);
    g.observer().clearWordEntry();
    g.observer().focusWordEntry();
    g.observer().highlightWord();
    list_->scrollToBottom();
    list_->repaint();
    // This count comes from the document's totalwords, while the unused tab counts the rows of its
    // widget.
    if (tabs_)
        tabs_->setTabText(0, App::kWordList() + QStringLiteral(" (") + QString::number(g.totalwords) + u')');
    // Called last, when the document, the list view and the tab title have been brought up to
    // date, because the handler records the step.
    if (deleted)
        deleted("kDeleteWord");
}

void PlacedListController::PlacedList_DoubleClick() {
    if (!openEditor)
        return; // no word-list editor in this build
    noteSelection(state_, SelectionEvent::PlacedRowChosen, list_->currentRow());
    openEditor();
}

namespace {
// The key that removes a list's selected word: Backspace, or Delete, the key a PC keyboard
// has where a Mac one has Backspace.
bool isRemoveKey(const QEvent* e) {
    if (e->type() != QEvent::KeyPress)
        return false;
    const int key = static_cast<const QKeyEvent*>(e)->key();
    return key == Qt::Key_Backspace || key == Qt::Key_Delete;
}
} // namespace

bool PlacedListController::eventFilter(QObject* watched, QEvent* e) {
    if (watched == list_ && isRemoveKey(e)) {
        PlacedList_KeyDown_Backspace();
        // The list's own handling of the key goes on.
    }
    return QObject::eventFilter(watched, e);
}

// ---- Unused words ---------------------------------------------------------------------

UnusedListController::UnusedListController(PuzzleDocument& doc, QListWidget* list, QTabWidget* tabs, QObject* parent)
    : QObject(parent), doc_(doc), list_(list), viewport_(list->viewport()), tabs_(tabs) {
    list_->setItemDelegate(new RowColourDelegate(false, list_));
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    // Drags are started here, with the word as plain text.
    list_->setDragEnabled(false);
    // Keys arrive at the list but mouse events at its viewport, so the filter has to sit on both.
    list_->installEventFilter(this);
    viewport_->installEventFilter(this);
    connect(list_, &QListWidget::itemDoubleClicked, this, [this] { removeSelected(); });
}

void UnusedListController::removeSelected() {
    PuzzleDocument& g = doc_;
    const int row = list_->currentRow();
    noteSelection(g, SelectionEvent::UnusedRowInHand, row);
    // Without a usable row nothing is removed, and the focus goes to the word entry field.
    if (row < 0 || g.ucnt <= 0 || row > g.ucnt || row >= list_->count()) {
        g.observer().focusWordEntry();
        return;
    }
    const QString word = list_->item(row)->text();
    // The table entries that belong to this row: its occurrence among the rows of the same
    // word, in the unused table; among the entries no placed copy stands for, in the word list.
    int nth = 1;
    // Counts from 1: for rows CAT, DOG, cat with row 2 selected, row 0 matches and nth becomes 2.
    for (int r = 0; r < row; ++r)
        nth += same(list_->item(r)->text(), word) ? 1 : 0;
    removeUnusedWord(g, word, nth);
    // takeItem() gives the item up to the caller, so it is deleted here. If it was row 0, the row
    // in hand becomes -1.
    delete list_->takeItem(row);
    // The row before the removed one is the unused row in hand.
    noteSelection(g, SelectionEvent::UnusedRowInHand, row - 1);
    if (tabs_) {
        tabs_->setTabText(1, App::kUnused() + QStringLiteral(" (") + QString::number(list_->count()) + u')');
        tabs_->update();
    }
    if (removed)
        removed("kStepRemoveWord");
}

void UnusedListController::UnusedList_DragRow(int row) {
    if (!takeRow(row))
        return;
    // The drag owns the mime data, and Qt deletes the drag when it is over, so neither is freed
    // here.
    auto* drag = new QDrag(list_);
    auto* data = new QMimeData;
    data->setText(doc_.manualtext);
    drag->setMimeData(data);
    drag->exec(Qt::CopyAction);
}

void UnusedListController::placeRowByKeys(int row) {
    // The take must come first, since the drop works on the word taken; if it fails, the drop is
    // skipped.
    if (takeRow(row) && dropOnGrid)
        dropOnGrid();
}

bool UnusedListController::takeRow(int row) {
    PuzzleDocument& g = doc_;
    if (row < 0 || row >= list_->count())
        return false;
    // Copied before a waiting word is put back, because that can change which row holds which
    // word.
    const QString word = list_->item(row)->text();
    if (g.waitingword.armed) {
        // A word still waiting for its click goes back to the list first; the dragged row
        // is found again among the rows that gives.
        int nth = 0;
        // Counts from 0 and compares exactly, unlike removeSelected(). For CAT, DOG, CAT and row
        // 2, nth is 1: in the search below the first CAT lowers it to 0 and the second one is
        // chosen. DOG leaves it alone, as nth-- runs only on a match.
        for (int r = 0; r < row; ++r)
            nth += list_->item(r)->text() == word ? 1 : 0;
        cancelManualPlacementAsStep(g, g.observer());
        row = -1;
        for (int r = 0; r < list_->count() && row < 0; ++r)
            if (list_->item(r)->text() == word && nth-- == 0)
                row = r;
        if (row < 0)
            return false;
    }
    takeUnusedWordForPlacement(g, word, row);
    return true;
}

bool UnusedListController::eventFilter(QObject* watched, QEvent* e) {
    if (watched == list_ && isRemoveKey(e)) {
        removeSelected();
        return QObject::eventFilter(watched, e);
    }
    if (watched == list_ && e->type() == QEvent::KeyPress) {
        const auto* key = static_cast<const QKeyEvent*>(e);
        // An item can be current without being selected, so both are checked. Returning true keeps
        // the key from the list itself.
        if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) && key->modifiers() == Qt::NoModifier &&
            list_->currentItem() && list_->currentItem()->isSelected()) {
            placeRowByKeys(list_->currentRow());
            return true;
        }
    }
    if (watched == viewport_) {
        if (e->type() == QEvent::MouseButtonPress) {
            auto* m = static_cast<QMouseEvent*>(e);
            pressPos_ = m->position().toPoint();
            const QListWidgetItem* item = list_->itemAt(pressPos_);
            // A press on empty space stores -1, which keeps later moves from starting a drag.
            pressRow_ = item ? list_->row(item) : -1;
        } else if (e->type() == QEvent::MouseMove) {
            auto* m = static_cast<QMouseEvent*>(e);
            // The distance is the sum of both axes: from (10, 10) to (16, 15) it is 6 + 5 = 11,
            // enough for a start distance of 10.
            if ((m->buttons() & Qt::LeftButton) && pressRow_ >= 0 &&
                (m->position().toPoint() - pressPos_).manhattanLength() >= QApplication::startDragDistance()) {
                // Cleared before the drag starts, because exec() runs its own event loop and the
                // release may not reach this filter; a leftover row could start a second drag.
                const int row = std::exchange(pressRow_, -1);
                UnusedList_DragRow(row);
                return true;
            }
        } else if (e->type() == QEvent::MouseButtonRelease) {
            pressRow_ = -1;
        }
    }
    return QObject::eventFilter(watched, e);
}

} // namespace qv

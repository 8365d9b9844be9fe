#pragma once

#include "controls/ui/AccentRoom.h"

#include <QColor>
#include <QObject>
#include <QPoint>

#include <functional>

class QListWidget;
class QTabWidget;

namespace qv {

class Globals;
class PuzzleDocument;
class Window;

// The row colours of the two word lists by appearance and row parity; the placed list's
// text colour (the unused list keeps its own).
struct RowColours {
    static QColor background(bool placedList, bool dark, int row);
    static QColor placedText(bool dark);
};

// Paints a list's rows in its alternating colours, the selected row with the list's own
// highlight over them, each tall enough for a capital's accent.
class RowColourDelegate : public AccentRoomDelegate {
public:
    RowColourDelegate(bool placedList, QObject* parent);
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    bool placed_;
};

// The placed-word list: selecting a row makes its word current; Backspace deletes the
// current word from the word list after the delete prompt and lays the puzzle out again; a
// double-click opens the word-list editor.
class PlacedListController : public QObject {
    Q_OBJECT
public:
    PlacedListController(Globals& state, QListWidget* list, QTabWidget* tabs, QObject* parent = nullptr);

    // The delete prompt: returns its answer ("Continue", "Cancel" or empty). The default is
    // the delete-word prompt window.
    std::function<QString()> askDelete;
    // Opens the word-list editor in edit mode on the current word list; none leaves the
    // double-click idle.
    std::function<void()> openEditor;
    // Told once a word was deleted and the puzzle laid out again, with the step's caption.
    std::function<void(const char* caption)> deleted;

    void PlacedList_Change();
    void PlacedList_KeyDown_Backspace();
    void PlacedList_DoubleClick();

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    Globals& state_;
    QListWidget* list_;
    QTabWidget* tabs_;
};

// The unused-word list: Backspace or a double-click removes the selected word from the word
// list at once; dragging a row out hands its word to manual placement, and so does Return on
// the chosen row, for a teacher without a mouse.
class UnusedListController : public QObject {
    Q_OBJECT
public:
    UnusedListController(PuzzleDocument& doc, QListWidget* list, QTabWidget* tabs, QObject* parent = nullptr);

    void removeSelected(); // Backspace and double-click
    // Told once a word was removed, with the step's caption.
    std::function<void(const char* caption)> removed;
    // The start of a drag of `row`: the word waits for manual placement.
    void UnusedList_DragRow(int row);
    // Return on `row`: the row is taken as a drag takes it and dropped on the grid at once.
    void placeRowByKeys(int row);
    // Drops the word taken on the grid view, as letting a drag go over it does.
    std::function<void()> dropOnGrid;

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    // Readies `row`'s word for manual placement as a drag of it starts; false when there is
    // no such row.
    bool takeRow(int row);

    PuzzleDocument& doc_;
    QListWidget* list_;
    QWidget* viewport_; // kept, so events met while the list goes away need not ask it
    QTabWidget* tabs_;
    QPoint pressPos_;
    int pressRow_ = -1;
};

} // namespace qv

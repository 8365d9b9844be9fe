#pragma once

#include "controls/ui/SelectAllField.h"
#include "dialogs/ui/GridLock.h"
#include "dialogs/ui/ManualWnd.h"
#include "dialogs/ui/SetSizeWnd.h"
#include "dialogs/ui/ShapeWnd.h"
#include "gridview/ui/GridCanvas.h"
#include "mainwindow/ui/MainWindowFixture.h"
#include "wordlists/ui/WordListViews.h"
#include "wordlists/ui/WordListsAttach.h"

#include <QComboBox>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QLabel>
#include <QMimeData>
#include <QMouseEvent>
#include <QUrl>

namespace qv::test {

// The real main window with the grid editing windows wired in as the program wires them;
// the other parts stay recorded stand-ins.
class GridEditingTest : public MainWindowTest {
protected:
    GridEditingTest() {
        for (const char* entry : {"showSetSizeWnd", "showManualWnd", "showShapeWnd", "Clearshape", "LaunchShape"})
            fakes.standsFor.remove(entry);
        showActive();
    }

    static ShapeWnd* editor() { return ShapeWnd::exists() ? ShapeWnd::instance() : nullptr; }
    static SetSizeWnd* sizeWnd() { return SetSizeWnd::exists() ? SetSizeWnd::instance() : nullptr; }
    static ManualWnd* manualWnd() { return ManualWnd::exists() ? ManualWnd::instance() : nullptr; }

    // Lets deferred deletions of closed windows run.
    static void settle() {
        QApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QApplication::processEvents();
    }

    // The editor's grid, drawn once so that its cells have their size.
    static GridLock* shownGrid() {
        ShapeWnd* e = editor();
        if (!e)
            return nullptr;
        e->ShapeGrid()->grab(); // draws it
        return e->ShapeGrid();
    }

    static void send(QWidget* w, QEvent::Type type, const QPoint& at, Qt::MouseButton button, Qt::MouseButtons held) {
        QMouseEvent e(type, QPointF(at), QPointF(w->mapToGlobal(at)), button, held, Qt::NoModifier);
        QApplication::sendEvent(w, &e);
    }
    // A press at `from`, drag events through `through`, and the release at the last point.
    static void drag(QWidget* w, const QPoint& from, const QList<QPoint>& through) {
        send(w, QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
        for (const QPoint& p : through)
            send(w, QEvent::MouseMove, p, Qt::NoButton, Qt::LeftButton);
        send(w, QEvent::MouseButtonRelease, through.isEmpty() ? from : through.last(), Qt::LeftButton, Qt::NoButton);
    }
    static void press(QWidget* w, const QPoint& at) { drag(w, at, {}); }

    // The centre of editor cell (row, column) on a grid of 20 by 24 pixel cells.
    static QPoint cellCentre(int row, int column) { return QPoint((column - 1) * 20 + 10, (row - 1) * 24 + 12); }

    // Colours whole rows from the top by dragging across them, then `extra` cells of the
    // next row one click at a time.
    static void colourCells(GridLock* grid, int wholeRows, int extra) {
        for (int row = 1; row <= wholeRows; ++row) {
            QList<QPoint> across;
            for (int column = 2; column <= 25; ++column)
                across << cellCentre(row, column);
            drag(grid, cellCentre(row, 1), across);
        }
        for (int c = 1; c <= extra; ++c)
            press(grid, cellCentre(wholeRows + 1, c));
    }

    // Drops files on a widget, as a file manager does.
    static void dropFiles(QWidget* target, const QStringList& files) {
        QMimeData data;
        QList<QUrl> urls;
        for (const QString& f : files)
            urls << QUrl::fromLocalFile(f);
        data.setUrls(urls);
        const QPoint at(5, 5);
        QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &enter);
        QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &drop);
        QApplication::processEvents();
    }

    // Drags the unused row holding `word` onto the grid view, as the user does.
    void dragToGrid(const QString& word) {
        const int row = static_cast<int>(unusedRows().indexOf(word));
        ASSERT_GE(row, 0) << word.toStdString();
        mainWindowWordLists()->unused()->UnusedList_DragRow(row); // finishes at once offscreen
        QMimeData data;
        data.setText(word);
        const QPoint at(5, 5);
        QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(w->PuzzleGrid(), &enter);
        QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(w->PuzzleGrid(), &drop);
        QApplication::processEvents();
    }

    // Clicks grid view cell (column, row) as the user does.
    void clickCell(int column, int row) {
        w->rebuildGridPicture();
        const GridScreen& screen = w->gridView().screen();
        const QPoint at(screen.gridx(column, row) + screen.xbox / 2, screen.gridy(column, row) + screen.ybox / 2);
        QTest::mouseClick(w->PuzzleGrid(), Qt::LeftButton, {}, at);
    }

    static QStringList unusedWords() {
        QStringList out;
        for (int k = 1; k <= globals().ucnt; ++k)
            out << globals().ulist(k);
        return out;
    }
    static QStringList clueList() {
        QStringList out;
        for (int k = 1; k <= globals().wcnt; ++k)
            out << globals().clues(k);
        return out;
    }

    // The alerts shown so far as "message / explanation".
    QStringList alertTexts() const {
        QStringList out;
        for (const AlertSpec& a : alerts.shown)
            out << a.message + " / " + a.explanation;
        return out;
    }
};

} // namespace qv::test

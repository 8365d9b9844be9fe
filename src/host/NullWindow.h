#pragma once

#include "host/DocumentRoutines.h"
#include "host/Window.h"

#include <QGuiApplication>
#include <QPalette>

namespace qv {

// A window with nothing behind it: every call is accepted and answers a neutral value (the
// save-changes prompt answers Cancel), and its colours are the application palette's, as the
// main window's are. Work that runs with no window at all (printing from the command line)
// hands the parts one of these, overriding what it needs; it stands for the document routines
// too, which do nothing here.
class NullWindow : public Window, public DocumentRoutines {
public:
    QString title() const override { return QString(); }
    void setTitle(const QString&) override {}
    QString sizeField() const override { return QString(); }
    void setSizeField(const QString&) override {}
    void setPictureInGrid(bool) override {}
    void setPuzzleToExport(bool) override {}
    void setWordsToExport(bool) override {}
    int oldwcnt() const override { return 0; }
    void setoldwcnt(int) override {}
    void scheduleMenuRefresh() override {}
    void resetgrid() override {}
    void clearPlacedSelection() override {}
    void repaintTabsLater() override {}
    void activate() override {}
    void initwindow() override {}
    void quitProgram() override {}
    QSize canvasSize() const override { return QSize(508, 464); }
    int windowWidth() const override { return 800; }
    void clearCanvasTip() override {}
    void redrawGrid() override {}
    void SetGraphicLocation() override {}
    bool darkMode() const override { return QGuiApplication::palette().color(QPalette::Window).lightness() < 128; }
    QColor highlightColour() const override { return QGuiApplication::palette().color(QPalette::Highlight); }
    QColor darkBevelColour() const override { return QGuiApplication::palette().color(QPalette::Dark); }
    int selectedTab() const override { return 0; }
    void repaintListLater(int) override {}
    QStringList placedRows() const override { return {}; }
    void showPlacedList() override {}
    void repaintWindow() override {}
    void bringToFront() override {}
    void showSaveNotice() override {}
    QString choosePictureFile(const QString&, const QString&, const QString&) override { return QString(); }
    bool exportPicture(const QImage&) override { return false; }
    SaveAnswer showSaveChanges(SaveMoment) override { return SaveAnswer::Cancel; }
    void closeSaveChanges() override {}
    bool SaveFW() override { return false; }
    bool savecancel() const override { return false; }
    void setSavecancel(bool) override {}
    void newfw() override {}
    void OpenFW(const QString&) override {}
    void Launchlist(const QString&) override {}
    void ImportOpenFormat(const QString&) override {}
    void startEditHistory(bool) override {}
    void markDocumentSaved() override {}
    const DocumentState* recordedPuzzle() const override { return nullptr; }
    void showShapeEditor() override {}
    void Clearshape() override {}
    void LaunchShape(const QString&) override {}
};

} // namespace qv

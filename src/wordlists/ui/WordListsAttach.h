#pragma once

#include "wordlists/WordListHost.h"

namespace qv {

class MainWindow1;
class PlacedListController;
class UnusedListController;
struct Subsystems;

// The word and clue lists' side of the main window: the window as the list routines' host,
// and the behaviours attached to its entry field and word lists.
class MainWindowWordLists : public WordListHost {
public:
    explicit MainWindowWordLists(MainWindow1& window);

    PlacedListController* placed() const { return placed_; }
    UnusedListController* unused() const { return unused_; }

    void newfw() override;
    void setTitle(const QString& title) override;
    void setnohtmlselected(bool on) override;
    void setnoexportselected(bool on) override;
    void setoldwcnt(int count) override;
    void redrawGrid() override;
    QStringList placedRows() const override;
    void bringToFront() override;
    bool saveChangesStep() override;
    void showImportPreview() override;
    void SetFwords() override;
    void SetCWords() override;

private:
    MainWindow1& window_;
    PlacedListController* placed_ = nullptr;
    UnusedListController* unused_ = nullptr;
};

// The lists' part of the main window for the run; null before the window attached it.
MainWindowWordLists* mainWindowWordLists();

// Fills the word lists' entry points of the main window.
void installWordLists(Subsystems& s);

} // namespace qv

#pragma once

#include "dictionary/DictionaryLoading.h"

#include <QDialog>
#include <QStringList>

#include <atomic>
#include <memory>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QThread;
class QPushButton;
class QRadioButton;
class QTreeWidget;

namespace qv {

class Globals;
class Window;
class Workspace;

// What the dictionary search window and the extra-words window share: the same controls at
// the same places, the language pop-up that loads each language's database, the opening
// sequence and the pattern search. Each window adds the buttons and the action of its own.
class DictionaryWindow : public QDialog {
    Q_OBJECT
public:
    ~DictionaryWindow() override;

    // The controls, by the names the other handlers know them by.
    QLineEdit* EFMaxWords = nullptr;
    QLineEdit* inData = nullptr;
    QPushButton* UseButton = nullptr;
    QPushButton* CancelButton = nullptr;
    QPushButton* OpenButton = nullptr;   // the search window only
    QPushButton* FindButton = nullptr;
    QTreeWidget* FoundList = nullptr;
    QLabel* SearchPatternLabel = nullptr;
    QLabel* MaxWordsLabel = nullptr;
    QLabel* SearchEntryLabel = nullptr;
    QLabel* SearchPatternTitle = nullptr;
    QPushButton* SaveList = nullptr;     // the search window only
    QLabel* ImageWell1 = nullptr;
    QGroupBox* ShowGBox = nullptr;
    QRadioButton* WRadioBtn = nullptr;
    QRadioButton* WCRadioBtn = nullptr;
    QComboBox* LanguagePopup = nullptr;
    QLabel* DictionaryLabel = nullptr;
    QLabel* PatternExamplesText = nullptr;
    // Shown over the found list while a language's database is read.
    QProgressBar* LoadProgress = nullptr;
    QLabel* LoadLabel = nullptr;

    int cnt = 0;
    int DictIn = 0;

    // The texts of the found list's rows, top row first.
    QStringList foundRows() const;

    void CancelButton_Action();
    void FindButton_Action();
    void FoundList_LostFocus();
    void LanguagePopup_Change();
    void LanguagePopup_Open();
    void Event_Open();
    // Writes the found list to a file the user names; does nothing while there is no list
    // to save.
    void SaveDictList();
    // Whether Save has a found list to write: words a search listed, not since emptied by a
    // language change.
    bool hasListToSave() const;

    // Whether a language's database is being read.
    bool isLoading() const { return loadThread_ != nullptr; }
    // Returns once the language being read is in use (or reported), keeping the window live.
    // False when the window was closed meanwhile (Cancel or its close box): what waited
    // for the words is not to go on.
    bool waitForDictionary();
    // OK waits for the words it takes; Cancel and the close box stop the read instead.
    void done(int result) override;

    // Builds the window's instance over `mainWindow` and runs its open handlers; the caller
    // then shows it modally.
    virtual void UseButton_Action() = 0;

protected:
    enum class Flavour { Search, ExtraWords };
    DictionaryWindow(Flavour flavour, QWidget* mainWindow, Globals& state, Workspace& files, Window& host);
    bool eventFilter(QObject* watched, QEvent* event) override;

    // Opens the window modally: the pop-up's open handler, then the window's, then the wait.
    void openModally();

    Globals& state_;
    Workspace& files_;
    Window& host_;
    QWidget* mainWindow_;
    Flavour flavour_;

private:
    void showPatternControls(bool shown);
    // Loads a language's database: at once when it needs no read, else off the interface
    // thread with the progress shown, the window staying live.
    void startLanguageLoad(const QString& fileName);
    void finishLanguageLoad();
    // Ends the read under way without taking its words; the next opening reads again.
    void stopLanguageLoad();
    void showLoading(const QString& language);
    // The once-per-run notice naming the language, shown once the window is up and no
    // read is under way, so it never hides the progress of one.
    void showOpeningNotice();

    bool closed_ = false;
    QThread* loadThread_ = nullptr;
    DictionaryLanguageLoad load_;
    std::shared_ptr<DictionaryRead> loadResult_;
    std::shared_ptr<std::atomic<bool>> loadDone_;
    std::shared_ptr<std::atomic<bool>> loadStop_;
};

} // namespace qv

#pragma once

#include "dictionary/ImportPreview.h"
#include "model/Globals.h"

#include <QDialog>
#include <QRect>

#include <vector>

class QLabel;
class QPushButton;
class QTextEdit;
class QTreeWidget;

namespace qv {

class DocumentRoutines;
class Window;
class Workspace;

// Shows the rows of an imported word/clue list before they become the word list. It is
// window-modal on the main window: the list it imports replaces the word list, so nothing
// may change that list while the preview is open.
class ImportPreviewWnd : public QDialog {
    Q_OBJECT
public:
    // Shows the preview over `mainWindow` and returns at once; when one is open already it
    // only comes to the front with its rows. `window` is the main window as the rest of the
    // program sees it: the word count kept when the import started comes back from it, and an
    // import enables its exports and repaints its grid. An OK that replaces the puzzle makes a
    // new document of `documents`, the window's document routines. The lines the word/clue
    // reader left in `state` are read by `separator`, the one the reader found in them.
    static void showPreview(QWidget* mainWindow, Globals& state, Workspace& files, Window& window,
                            DocumentRoutines& documents, int separator);
    static ImportPreviewWnd* existing();

    // The controls, by the names the handlers know them by.
    QTreeWidget* PreviewList = nullptr;
    QPushButton* OKBtn = nullptr;
    QPushButton* CancelBtn = nullptr;
    QLabel* IntroText = nullptr;
    QLabel* FormatExamplesText = nullptr;
    QLabel* WcountST = nullptr;
    QLabel* ImageWell1 = nullptr;
    QTextEdit* RawTA = nullptr;
    QLabel* ImportFileLabel = nullptr;
    QTextEdit* TextAreaHidden = nullptr;
    QLabel* FiletypeLabel = nullptr;
    QPushButton* ReadSQLBtn = nullptr;
    QPushButton* SaveSQLBtn = nullptr;
    QPushButton* OpenButton = nullptr;
    QPushButton* SaveDictBtn1 = nullptr;

    void OKBtn_Action();
    void CancelBtn_Action();
    void OpenButton_Action();
    void Event_Open();
    // Writes the waiting lines as a dictionary text file the user names.
    void SaveDict();
    // Builds an encrypted dictionary database from the waiting lines.
    void SaveSQLEncrypted();
    // Reads the English dictionary database into the preview.
    void ReadSQLEncrypted();
    void ProcessTextfile();
    void ProcessRawTA();
    // The colon reading of the waiting lines into an emptied list.
    void ProcessRawEncrypt();

    // The rows the list shows, top row first.
    const std::vector<PreviewRow>& rows() const { return rows_; }
    // What OK does to the puzzle before it takes the rows.
    Globals::ImportReplaces replaces() const { return replaces_; }
    // The separator the waiting lines are read by.
    int separator() const { return separator_; }

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void reject() override;

private:
    ImportPreviewWnd(QWidget* mainWindow, Globals& state, Workspace& files, Window& window, DocumentRoutines& documents,
                     int separator);
    ~ImportPreviewWnd() override;

    // Adds a reading's rows, updates the labels, warns once and sorts the list.
    void takeReading(const PreviewReading& reading, const QString& formatLabel);
    void showRows();
    // Ends the preview without an import: importfile 0, the old word count back.
    void endWithoutImport();
    // importfile 0 and the old word count back, once, unless OK imported the list.
    void giveCountBack();

    struct Anchored {
        QWidget* widget;
        QRect frame;
        int edges;
    };
    void anchor(QWidget* w, int edges);

    Globals& state_;
    Workspace& files_;
    Window& window_;
    DocumentRoutines& documents_;
    // kTabSeparator or kColonSeparator; -1 when the reader found none, and nothing is read.
    int separator_;
    std::vector<PreviewRow> rows_;
    std::vector<Anchored> anchored_;
    bool ended_ = false;
    // The refusal OK shows: empty unless the reading refused the list.
    QString aborted_;
    // What OK does to the puzzle before it takes the rows, as the import that opened the
    // preview asked.
    Globals::ImportReplaces replaces_ = Globals::ImportReplaces::Nothing;
};

} // namespace qv

#pragma once

#include "dictionary/ImportPreview.h"

#include <QDialog>
#include <QRect>

#include <functional>
#include <vector>

class QLabel;
class QPushButton;
class QTextEdit;
class QTreeWidget;

namespace qv {

// What the import preview needs of the main window it belongs to.
struct ImportPreviewHost {
    // The word count kept when the import started; ending without an import gives it back.
    std::function<int()> oldwcnt;
    // Enables the web page and word/clue list export items.
    std::function<void()> enableExports;
    // Redraws the grid view.
    std::function<void()> redraw;
};

// Shows the rows of an imported word/clue list before they become the word list. It is
// window-modal on the main window: the list it imports replaces the word list, so nothing
// may change that list while the preview is open.
class ImportPreviewWnd : public QDialog {
    Q_OBJECT
public:
    // Shows the preview over `mainWindow` and returns at once; when one is open already it
    // only comes to the front with its rows.
    static void showPreview(QWidget* mainWindow, ImportPreviewHost host);
    static ImportPreviewWnd* existing();

    // The controls, by the names the handlers know them by.
    QTreeWidget* ListBox1 = nullptr;
    QPushButton* OKBtn = nullptr;
    QPushButton* PushButton2 = nullptr;
    QLabel* StaticText1 = nullptr;
    QLabel* StaticText2 = nullptr;
    QLabel* WcountST = nullptr;
    QLabel* ImageWell1 = nullptr;
    QTextEdit* RawTA = nullptr;
    QLabel* Label1 = nullptr;
    QTextEdit* TextAreaHidden = nullptr;
    QLabel* FiletypeLabel = nullptr;
    QPushButton* ReadSQLBtn = nullptr;
    QPushButton* SaveSQLBtn = nullptr;
    QPushButton* OpenButton = nullptr;
    QPushButton* SaveDictBtn1 = nullptr;

    void OKBtn_Action();
    void PushButton2_Action();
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

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void reject() override;

private:
    ImportPreviewWnd(QWidget* mainWindow, ImportPreviewHost host);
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

    ImportPreviewHost host_;
    std::vector<PreviewRow> rows_;
    std::vector<Anchored> anchored_;
    bool ended_ = false;
};

} // namespace qv

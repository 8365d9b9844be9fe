#pragma once

#include "documents/Workspace.h"
#include "host/Parts.h"
#include "webexport/WebExportOptions.h"

namespace qv {

class Globals;

// The program's parts as the main window calls them: every entry point runs the part's own
// routine or opens its window.
class ProgramParts : public Parts {
public:
    // The state every part works on, handed over where the program is assembled.
    explicit ProgramParts(Globals& state) : state_(state) {}

    // The session's files and folders and its web page choices, made with the parts: the
    // parts and the window built on them share them for the run.
    Workspace workspace;
    WebExportOptions webPages;

    void Instruct() override;
    void fillletters() override;
    void newfw() override;
    void LoadFW() override;
    void OpenFW(const QString& file) override;
    void ImportOpenFormat(const QString& file) override;
    bool SaveFW() override;
    bool SaveFWAs() override;
    bool SavePQV2() override;
    void LoadQVOld() override;

    void ClipboardImport() override;
    std::optional<int> LoadWordClue() override;
    void ExportWordClueList(int separator) override;
    void ExportList() override;
    void ExportFormattedClues() override;
    void PrintClipboardClues() override;
    void showClueEntry() override;
    void Launchlist(const QString& file) override;

    void showPrintWnd(QWidget* window) override;
    void showPrintClipWnd(QWidget* window) override;
    void showPrintHTMLWnd(int htmltype, QWidget* window) override;

    void showAutoWnd(QWidget* parent, Window& window, DocumentRoutines& documents) override;
    void showCreateWnd(QWidget* parent, Window& window, WordListEditorMode mode) override;
    void showMenuWnd(QWidget* parent, Window& window, DocumentRoutines& documents) override;
    void showSetSizeWnd(QWidget* parent, Window& window) override;
    void showManualWnd(QWidget* parent, Window& window) override;
    void showShapeWnd(QWidget* parent, Window& window, DocumentRoutines& documents) override;
    void Clearshape(QWidget* parent, Window& window, DocumentRoutines& documents) override;
    void LaunchShape(QWidget* parent, Window& window, DocumentRoutines& documents, const QString& file) override;
    void showDictExtraWordsWnd(QWidget* parent, Window& window) override;
    void showImportPreview(QWidget* parent, Window& window, DocumentRoutines& documents, int separator) override;
    void showPreferenceWnd(QWidget* parent, Window& window) override;

private:
    Globals& state_;
};

} // namespace qv

#pragma once

#include "app/DocumentHost.h"

#include <QMainWindow>

namespace qv {

// The main window: the hub every command, list and view of the program hangs on.
class MainWindow1 : public QMainWindow, public DocumentHost {
    Q_OBJECT
public:
    // The single instance, created as the program's default window on first use.
    static MainWindow1* instance();
    // The instance if one exists, else nullptr.
    static MainWindow1* existingInstance();
    ~MainWindow1() override;

    // Places the window from the position file, or by default on the main screen.
    void initwindow();

    // DocumentHost
    void showSaveChanges() override;
    void closeSaveChanges() override;
    bool SaveFW() override;
    void newfw() override;
    void OpenFW(const QString& file) override;
    void showShapeEditor() override;
    void Clearshape() override;
    void LaunchShape(const QString& file) override;
    void Launchlist(const QString& file) override;

    // The print command of the print options windows: prints the current puzzle through the
    // system print dialog. The preview hook does nothing.
    void PrintGPage();
    void PrintPreviewPuzzle() {}

    bool savecancel = false;

protected:
    void closeEvent(QCloseEvent* e) override;
    void dragEnterEvent(QDragEnterEvent* e) override;
    void dropEvent(QDropEvent* e) override;

private:
    MainWindow1();
    void buildMenus();
    void Event_Open();
    // Tells the user that a document kind has no reader in this build.
    void notAvailable();
};

} // namespace qv

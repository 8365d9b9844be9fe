#pragma once

// Folder shell/: The program's start: the application object, the main window's construction
// (the only place outside mainwindow/ that builds it) and the installation of every part.
// Folders are layered; it may use platform, text, model, report, controls, host, gridview,
// render, documents, dictionary, wordlists, printoptions, preferences, dialogs, webexport,
// mainwindow (tests/Layering_test.cpp keeps the order).

#include "platform/ui/ScreenFit.h"

#include <QApplication>
#include <QStringList>

namespace qv {

// The program's application object: starts the program, shows the main window and hands
// documents given by the system (file paths on the command line, file-open events) to
// the open-document handler.
class Application : public QApplication {
    Q_OBJECT
public:
    // `files` are opened once the window shows, as documents handed over by the system.
    Application(int& argc, char** argv, const QStringList& files = {});
    ~Application() override;

    // Raised once the event loop runs: shows the main window and opens the documents
    // named on the command line.
    void Event_Open();
    void Event_OpenDocument(const QString& file);
    // The documents opened once the window shows, in place of those given at construction.
    void setPendingFiles(const QStringList& files) { pending_ = files; }

protected:
    bool event(QEvent* e) override;

private:
    QStringList pending_;
    bool printWarmedUp_ = false; // the first print's fonts are loaded after the first frame, once
    bool recoveryOffered_ = false; // copies left behind are offered at the first showing only
    ScreenFit screenFit_; // every window fits the screen it shows on
};

// The name of the program's menu entry (its .desktop file, without the ending).
inline constexpr char kDesktopEntry[] = "org.example.Quorvane";

// The sizes of the installed icon that the program's windows carry.
inline constexpr int kWindowIconSides[] = {16, 22, 24, 32, 48, 64};

// Ties the running program to its menu entry and gives its windows the program's icon, so
// the title bar, the task bar and the window switcher show Quorvane and not a blank window.
void nameDesktopEntry();

int runApplication(int argc, char** argv);

} // namespace qv

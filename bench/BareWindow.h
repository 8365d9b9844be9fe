#pragma once

// The floor the program's start-up is measured against: a bare Qt main window with a menu bar,
// a toolbar and a label. Shared by the start-up bench's own child and by quorvane_bare, the
// program of its own that the bench starts from exec.

#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QStyle>
#include <QToolBar>

namespace qv::bench {

// Fills `window`; a size of 0 x 0 leaves the window its own size.
inline void buildBareWindow(QMainWindow& window, int width, int height) {
    QMenu* file = window.menuBar()->addMenu(QStringLiteral("File"));
    file->addAction(QStringLiteral("New"));
    file->addAction(QStringLiteral("Open..."));
    file->addAction(QStringLiteral("Quit"));
    window.menuBar()->addMenu(QStringLiteral("Edit"))->addAction(QStringLiteral("Copy"));
    QToolBar* tools = window.addToolBar(QStringLiteral("Tools"));
    tools->addAction(qApp->style()->standardIcon(QStyle::SP_FileIcon), QStringLiteral("New"));
    tools->addAction(qApp->style()->standardIcon(QStyle::SP_DirOpenIcon), QStringLiteral("Open"));
    window.setCentralWidget(new QLabel(QStringLiteral("A bare main window")));
    if (width > 0 && height > 0)
        window.resize(width, height);
}

} // namespace qv::bench

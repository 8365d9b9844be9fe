#pragma once

#include "dialogs/ui/AutoWnd.h"
#include "dialogs/ui/CreateWnd.h"
#include "mainwindow/ui/MainWindowFixture.h"
#include "support/ScriptedFileDialogs.h"

#include <QFile>
#include <QTemporaryDir>

namespace qv::test {

// The real main window with the word-list editor and the auto-create window wired in as
// the program wires them; the other parts stay recorded stand-ins.
class CreationTest : public MainWindowTest {
protected:
    CreationTest() {
        fakes.standsFor.remove("showCreateWnd");
        fakes.standsFor.remove("showAutoWnd");
        showActive();
    }
    ~CreationTest() override {
        if (CreateWnd* e = CreateWnd::existing())
            e->close();
        if (AutoWnd* a = AutoWnd::existing())
            a->close();
        settle();
    }

    static void settle() {
        QApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QApplication::processEvents();
    }

    // Fresh shared state and session files for the next case of a table, still watched by
    // the window.
    void fresh() {
        resetGlobals();
        files = Workspace();
        globals().applyStartValues();
        globals().setObserver(w);
    }

    // Places the words as the entry field does.
    void place(const QStringList& words) {
        for (const QString& word : words)
            type(word, word.toLower() + QStringLiteral(" clue"));
    }

    QString write(const QString& name, const QByteArray& data) {
        const QString path = dir.filePath(name);
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(data);
        return path;
    }
    static QByteArray read(const QString& path) {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
    }

    static QStringList rows(const CreateWnd* e) {
        QStringList out;
        for (int i = 0; i < e->myListbox()->count(); ++i)
            out << e->myListbox()->item(i)->text();
        return out;
    }
    static QStringList clueList() {
        QStringList out;
        for (int k = 1; k <= globals().wcnt; ++k)
            out << globals().clues(k);
        return out;
    }

    ScriptedFileDialogs dialogs;
    QTemporaryDir dir;
};

} // namespace qv::test

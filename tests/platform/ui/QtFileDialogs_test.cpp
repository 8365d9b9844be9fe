#include "platform/ui/QtFileDialogs.h"

#include <QFile>
#include <QFileSystemModel>
#include <QListView>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>

using namespace qv;

TEST(QtFileDialogsTest, FilterPatternsMatchAnyLetterCase) {
    const FileFilter filter{"Quorvane File", {".qvxtext", ".qv5"}};
    EXPECT_EQ(QtFileDialogs::nameFilter(filter), "Quorvane File (*.[qQ][vV][xX][tT][eE][xX][tT] *.[qQ][vV]5)");
}

TEST(QtFileDialogsTest, OpenDialogListsOnlyItsTypeInAnyCaseAndStartsAtTheFile) {
    QTemporaryDir dir;
    for (const char* name : {"a.qvxtext", "B.QVXTEXT", "c.Qv5", "d.txt", "e.qvytext"}) {
        QFile f(dir.filePath(QString::fromLatin1(name)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    FileDialogRequest request;
    request.title = "Open Crossword";
    request.prompt = "Open Quorvane Puzzle";
    request.start = dir.filePath("a.qvxtext"); // a file: the dialog opens in its folder
    request.filter = FileFilter{"Quorvane File", {".qvxtext", ".qv5", ".qvx", ".qv6"}};
    std::unique_ptr<QFileDialog> dialog(QtFileDialogs::build(request, QFileDialog::AcceptOpen, nullptr));
    EXPECT_EQ(dialog->windowTitle(), "Open Crossword");
    EXPECT_EQ(dialog->labelText(QFileDialog::LookIn), "Open Quorvane Puzzle");
    EXPECT_EQ(QDir(dialog->directory()).canonicalPath(), QDir(dir.path()).canonicalPath());
    auto* model = dialog->findChild<QFileSystemModel*>();
    ASSERT_NE(model, nullptr);
    QSignalSpy loaded(model, &QFileSystemModel::directoryLoaded);
    dialog->open();
    const QModelIndex root = model->index(dir.path());
    QTRY_VERIFY(model->rowCount(root) > 0 && loaded.count() > 0);
    QStringList listed;
    for (int row = 0; row < model->rowCount(root); ++row)
        listed << model->index(row, 0, root).data().toString();
    listed.sort();
    EXPECT_EQ(listed, QStringList({"B.QVXTEXT", "a.qvxtext", "c.Qv5"}));
    dialog->reject();
}

TEST(QtFileDialogsTest, SaveDialogSuggestsTheNameAndAppendsTheEnding) {
    QTemporaryDir dir;
    FileDialogRequest request;
    request.title = "Save As...";
    request.start = dir.path();
    request.suggestedName = "Untitled.qvxtext";
    request.filter = FileFilter{"Quorvane File", {".qvxtext", ".qv5"}};
    std::unique_ptr<QFileDialog> dialog(QtFileDialogs::build(request, QFileDialog::AcceptSave, nullptr));
    EXPECT_EQ(dialog->acceptMode(), QFileDialog::AcceptSave);
    EXPECT_EQ(dialog->defaultSuffix(), "qvxtext");
    EXPECT_EQ(QDir(dialog->directory()).canonicalPath(), QDir(dir.path()).canonicalPath());
    EXPECT_EQ(QFileInfo(dialog->selectedFiles().value(0)).fileName(), "Untitled.qvxtext");
}

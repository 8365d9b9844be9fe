/*
 * Builds file dialogs from a FileDialogRequest with QtFileDialogs::build, plus the picture dialog,
 * and checks what they show and which file they settle on. Each dialog is owned by a unique_ptr
 * and opened without blocking, so a test can drive it and read it back. Tests that look up the
 * name field or the type box first set DontUseNativeDialog, because those child widgets belong to
 * Qt's own dialog. Saving is driven by filling the name field and invoking accept, after which
 * result, visibility and selectedFiles tell what happened.
 */
#include "platform/ui/QtFileDialogs.h"
#include "documents/FileTypes.h"

#include "gridview/ui/GridDialogs.h"
#include "webexport/WebExport.h"

#include <QApplication>
#include <QComboBox>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QDir>
#include <QFile>
#include <QFileSystemModel>
#include <QLineEdit>
#include <QListView>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace qv;

TEST(QtFileDialogsTest, FilterPatternsMatchAnyLetterCase) {
    const FileFilter filter{"Quorvane File", {".qvxtext", ".qv5"}};
    // Each letter becomes a pair in brackets, so the pattern matches either case even where file
    // names are case sensitive. A digit has no case and stays as it is: ".qv5" gives
    // "*.[qQ][vV]5".
    EXPECT_EQ(QtFileDialogs::nameFilter(filter), "Quorvane File (*.[qQ][vV][xX][tT][eE][xX][tT] *.[qQ][vV]5)");
}

TEST(QtFileDialogsTest, OpenDialogListsOnlyItsTypeInAnyCaseAndStartsAtTheFile) {
    QTemporaryDir dir;
    // Three names carry a wanted ending in differing case. "d.txt" is of another type, and
    // "e.qvytext" misses a wanted ending by one letter, so a loose match would let it in.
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
    // Both sides are made canonical because the temporary folder may be reached through a symbolic
    // link, which would make equal folders compare as different paths.
    EXPECT_EQ(QDir(dialog->directory()).canonicalPath(), QDir(dir.path()).canonicalPath());
    auto* model = dialog->findChild<QFileSystemModel*>();
    ASSERT_NE(model, nullptr);
    // The spy is connected before the dialog opens, so a load reported as soon as events run is
    // still counted.
    QSignalSpy loaded(model, &QFileSystemModel::directoryLoaded);
    dialog->open();
    const QModelIndex root = model->index(dir.path());
    // QFileSystemModel reads folders in a thread of its own and delivers the rows through the
    // event loop. Reading at once could find an empty folder, so the wait asks for both a row and
    // a finished load.
    ASSERT_TRUE(QTest::qWaitFor([&] { return model->rowCount(root) > 0 && loaded.count() > 0; }));
    QStringList listed;
    for (int row = 0; row < model->rowCount(root); ++row)
        listed << model->index(row, 0, root).data().toString();
    // The sort goes by character code, capitals first, so "B.QVXTEXT" comes before "a.qvxtext".
    // That makes the expected list independent of the order the model holds its rows in.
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
    // Qt keeps the default suffix without its dot, so the filter's first ending ".qvxtext" reads
    // back as "qvxtext".
    EXPECT_EQ(dialog->defaultSuffix(), "qvxtext");
    EXPECT_EQ(QDir(dialog->directory()).canonicalPath(), QDir(dir.path()).canonicalPath());
    // value(0) gives an empty string when nothing is selected, so a missing suggestion fails the
    // comparison instead of stopping the program.
    EXPECT_EQ(QFileInfo(dialog->selectedFiles().value(0)).fileName(), "Untitled.qvxtext");
}

// A name typed with a dot in it ("Mr. Smith", "Week 3.2") still gets the type's ending, so the
// file shows in the open dialogs and opens when dropped; a name with one of the type's endings,
// in any case, keeps it; a folder's name is gone into, not saved to.
TEST(QtFileDialogsTest, SaveDialogGivesEveryTypedNameItsEnding) {
    QTemporaryDir dir;
    // The folder's name has a dot too, so it could pass for a file name with an ending. It must
    // exist on disk before the name is accepted, or it would count as a new file.
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("Term 1.2")));
    const struct {
        const char* typed;
        const char* saved; // empty: the dialog does not take it as a file to save
    } cases[] = {
        {"Mr. Smith's class", "Mr. Smith's class.qvxtext"},
        {"Week 3.2 Fractions", "Week 3.2 Fractions.qvxtext"},
        {"Pond Life", "Pond Life.qvxtext"},
        {"Pond Life.QVXTEXT", "Pond Life.QVXTEXT"},
        {"Pond Life.qv5", "Pond Life.qv5"},
        {"Pond Life.txt", "Pond Life.txt.qvxtext"},
        {"Période 2.1 – révisions", "Période 2.1 – révisions.qvxtext"},
        {"Term 1.2", ""},
    };
    // Qt adds its default suffix only to names without a dot, so the dotted names are the telling
    // cases: "Week 3.2 Fractions" must still gain ".qvxtext". "Pond Life.qv5" keeps the filter's
    // second ending, while ".txt" is not in the filter and gets an ending after it. Each case has
    // a new dialog, so no folder or result carries over.
    for (const auto& c : cases) {
        FileDialogRequest request;
        request.title = "Save As...";
        request.start = dir.path();
        request.suggestedName = "Untitled.qvxtext";
        request.filter = FileFilter{"Quorvane File", {".qvxtext", ".qv5"}};
        std::unique_ptr<QFileDialog> dialog(QtFileDialogs::build(request, QFileDialog::AcceptSave, nullptr));
        dialog->setOption(QFileDialog::DontUseNativeDialog, true);
        dialog->open();
        auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        ASSERT_NE(name, nullptr);
        name->setText(QString::fromUtf8(c.typed));
        // QFileDialog declares accept as protected, so it is called by name through the
        // meta-object. The call is direct within one thread, so the outcome can be read on the
        // next line.
        QMetaObject::invokeMethod(dialog.get(), "accept"); // the Save button
        if (*c.saved == '\0') {
            EXPECT_TRUE(dialog->isVisible()) << c.typed;
            dialog->reject();
            continue;
        }
        EXPECT_EQ(dialog->result(), QDialog::Accepted) << c.typed;
        EXPECT_EQ(dialog->selectedFiles().value(0), dir.filePath(QString::fromUtf8(c.saved))) << c.typed;
    }
}

// The question about replacing a file asks about the file the ending names, and "No" keeps it.
TEST(QtFileDialogsTest, SaveDialogAsksBeforeReplacingTheFileTheEndingNames) {
    QTemporaryDir dir;
    const QString existing = dir.filePath(QStringLiteral("Mr. Smith.qvxtext"));
    {
        QFile f(existing);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    FileDialogRequest request;
    request.title = "Save As...";
    request.start = dir.path();
    request.filter = FileFilter{"Quorvane File", {".qvxtext"}};
    std::unique_ptr<QFileDialog> dialog(QtFileDialogs::build(request, QFileDialog::AcceptSave, nullptr));
    dialog->setOption(QFileDialog::DontUseNativeDialog, true);
    dialog->open();
    dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(QStringLiteral("Mr. Smith"));
    QString asked;
    // accept does not return until the question is answered, so the answer is queued beforehand.
    // The timer fires inside the question's own event loop, where the box is the active modal
    // widget; queued after accept, it would come too late and the test would hang.
    QTimer::singleShot(0, [&asked] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        asked = box->text();
        box->button(QMessageBox::No)->click();
    });
    QMetaObject::invokeMethod(dialog.get(), "accept"); // the Save button
    EXPECT_TRUE(asked.contains(QStringLiteral("Mr. Smith.qvxtext"))) << asked.toStdString();
    EXPECT_TRUE(dialog->isVisible()) << "the file is not replaced";
    EXPECT_NE(dialog->result(), QDialog::Accepted);
    dialog->reject();
}

// The list of file types names each type; no raw pattern shows, whatever the dialog.
TEST(QtFileDialogsTest, TypeListsNameTheTypesWithoutPatterns) {
    FileDialogRequest request;
    request.title = "Open Crossword";
    request.filter = FileFilter{"Quorvane File", {".qvxtext", ".qv5"}};
    std::vector<std::unique_ptr<QFileDialog>> dialogs;
    dialogs.emplace_back(QtFileDialogs::build(request, QFileDialog::AcceptOpen, nullptr));
    dialogs.emplace_back(QtFileDialogs::build(request, QFileDialog::AcceptSave, nullptr));
    // The picture dialog comes from a builder of its own and not from a FileDialogRequest, so it
    // is checked for MIME names such as those starting with "image/" as well as for patterns.
    dialogs.emplace_back(buildPictureFileDialog(nullptr, QDir::tempPath(), "Add Graphic", "Choose a picture"));
    for (const auto& dialog : dialogs) {
        dialog->setOption(QFileDialog::DontUseNativeDialog, true);
        auto* types = dialog->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
        ASSERT_NE(types, nullptr);
        // An empty list would let the loop below pass without checking a single name.
        ASSERT_GT(types->count(), 0);
        for (int i = 0; i < types->count(); ++i) {
            EXPECT_FALSE(types->itemText(i).contains(u'*')) << types->itemText(i).toStdString();
            EXPECT_FALSE(types->itemText(i).contains(QLatin1String("image/"))) << types->itemText(i).toStdString();
        }
    }
    EXPECT_EQ(dialogs[0]->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"))->itemText(0), "Quorvane File");
}

// The list and web page dialogs name their types in plain words, never by a MIME name that the
// list of types cuts off.
TEST(QtFileDialogsTest, TextAndWebPageTypesHavePlainNames) {
    const struct {
        FileFilter filter;
        const char* shown;
    } cases[] = {
        {textFilesFilter(), "Text files"},
        {textOrRtfFilesFilter(), "Text or rich text files"},
        {webPageFilter(), "Web pages"},
    };
    for (const auto& c : cases) {
        FileDialogRequest request;
        request.title = "Open";
        request.filter = c.filter;
        std::unique_ptr<QFileDialog> dialog(QtFileDialogs::build(request, QFileDialog::AcceptOpen, nullptr));
        dialog->setOption(QFileDialog::DontUseNativeDialog, true);
        auto* types = dialog->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
        ASSERT_NE(types, nullptr);
        // With exactly one entry, the name at index 0 is all the box has to offer.
        ASSERT_EQ(types->count(), 1);
        EXPECT_EQ(types->itemText(0), c.shown);
        EXPECT_FALSE(c.filter.name.contains(u'/'));
    }
    // The comparison includes the order of the endings, so moving ".rtf" to the front would fail
    // here.
    EXPECT_EQ(textOrRtfFilesFilter().extensions, QStringList({".txt", ".text", ".rtf"}));
    EXPECT_TRUE(textFilesFilter().matches("List.TXT"));
}

// The box of types is wide enough for its longest name: "Text or rich text files" is not
// cut short in the import's open dialog.
TEST(QtFileDialogsTest, TheTypeBoxShowsItsNameWhole) {
    for (const FileFilter& filter : {textOrRtfFilesFilter(), textFilesFilter()}) {
        FileDialogRequest request;
        request.title = "Import";
        request.filter = filter;
        std::unique_ptr<QFileDialog> dialog(QtFileDialogs::build(request, QFileDialog::AcceptOpen, nullptr));
        dialog->setOption(QFileDialog::DontUseNativeDialog, true);
        dialog->show();
        // The pending layout has to run first, since the box has its final width only after that.
        QApplication::processEvents();
        auto* types = dialog->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
        ASSERT_NE(types, nullptr);
        QStyleOptionComboBox option;
        option.initFrom(types);
        // The edit field is the part of the box left for text, without the frame and the arrow.
        // Its width is compared with the name's width in the box's own font; the whole box's width
        // would pass even with the end of the name cut off.
        const QRect text = types->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, types);
        EXPECT_GE(text.width(), types->fontMetrics().horizontalAdvance(filter.name)) << filter.name.toStdString();
        // The picture is for looking at and decides nothing. Both passes write the same file, so
        // the one for textFilesFilter remains.
        dialog->grab().save(QDir::temp().filePath("quorvane-filedialog-types.png"));
        dialog->hide();
    }
}

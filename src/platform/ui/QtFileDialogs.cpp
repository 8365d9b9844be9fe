#include "platform/ui/QtFileDialogs.h"

#include <QApplication>
#include <QComboBox>
#include <QFileInfo>
#include <QLineEdit>
#include <QPointer>

namespace qv {

namespace {
// A dialog whose save names end in one of its type's endings. The dialog's own default ending
// goes only on a name with no dot at all, so "Mr. Smith" or "Week 3.2 Fractions" was saved
// without it, and the file then neither showed in the open dialogs nor opened when dropped.
// The ending goes on before the dialog takes the name, so its question about replacing a
// file asks about the file that is written.
class EndingDialog : public QFileDialog {
public:
    EndingDialog(QWidget* parent, FileFilter filter) : QFileDialog(parent), filter_(std::move(filter)) {}

    void accept() override {
        auto* name = findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        if (acceptMode() == AcceptSave && !filter_.isEmpty() && name) {
            const QString typed = name->text();
            if (!typed.isEmpty() && !filter_.matches(typed) && !QFileInfo(directory(), typed).isDir())
                name->setText(typed + filter_.extensions.first());
        }
        QFileDialog::accept();
    }

private:
    FileFilter filter_;
};
} // namespace

QString QtFileDialogs::nameFilter(const FileFilter& filter) {
    QStringList patterns;
    for (const QString& ending : filter.extensions) {
        QString pattern = QStringLiteral("*");
        for (QChar c : ending) {
            const QChar lower = c.toLower();
            const QChar upper = c.toUpper();
            if (lower != upper)
                pattern += QLatin1Char('[') + lower + upper + QLatin1Char(']');
            else
                pattern += c;
        }
        patterns << pattern;
    }
    return filter.name + QStringLiteral(" (") + patterns.join(QLatin1Char(' ')) + QLatin1Char(')');
}

QFileDialog* QtFileDialogs::build(const FileDialogRequest& request, QFileDialog::AcceptMode mode, QWidget* parent) {
    auto* dialog = new EndingDialog(parent, request.filter);
    dialog->setAttribute(Qt::WA_DeleteOnClose, false);
    dialog->setWindowTitle(request.title);
    dialog->setAcceptMode(mode);
    dialog->setFileMode(mode == QFileDialog::AcceptSave ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    if (!request.prompt.isEmpty())
        dialog->setLabelText(QFileDialog::LookIn, request.prompt);
    if (!request.filter.isEmpty()) {
        // The list of types shows the type's name; its patterns only do the filtering.
        dialog->setOption(QFileDialog::HideNameFilterDetails, true);
        dialog->setNameFilter(nameFilter(request.filter));
        // The box of types is as wide as its longest name, so no name is cut short.
        if (auto* types = dialog->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"))) {
            types->setSizeAdjustPolicy(QComboBox::AdjustToContents);
            types->setMinimumWidth(types->sizeHint().width());
        }
        if (mode == QFileDialog::AcceptSave)
            dialog->setDefaultSuffix(request.filter.extensions.first().mid(1));
    }
    QString folder = documentsFolder();
    if (!request.start.isEmpty()) {
        const QFileInfo start(request.start);
        folder = start.isDir() ? start.absoluteFilePath() : start.absolutePath();
    }
    dialog->setDirectory(folder);
    if (mode == QFileDialog::AcceptSave && !request.suggestedName.isEmpty())
        dialog->selectFile(request.suggestedName);
    if (parent)
        dialog->setWindowModality(Qt::WindowModal);
    return dialog;
}

QString QtFileDialogs::run(QFileDialog* dialog) {
    QPointer<QFileDialog> guard(dialog);
    const int result = dialog->exec();
    QString chosen;
    if (guard && result == QDialog::Accepted)
        chosen = dialog->selectedFiles().value(0);
    delete guard.data();
    return chosen;
}

QString QtFileDialogs::chooseOpenFile(const FileDialogRequest& request) {
    return run(build(request, QFileDialog::AcceptOpen, QApplication::activeWindow()));
}

QString QtFileDialogs::chooseSaveFile(const FileDialogRequest& request) {
    return run(build(request, QFileDialog::AcceptSave, QApplication::activeWindow()));
}

} // namespace qv

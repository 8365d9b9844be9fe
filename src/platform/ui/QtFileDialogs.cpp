#include "platform/ui/QtFileDialogs.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>

namespace qv {

namespace {
QStringList filters(const QList<FileType>& types) {
    QStringList out;
    for (const FileType& t : types) {
        QStringList globs;
        for (const QString& e : t.extensions) {
            // Match the ending in any letter case.
            QString g = QStringLiteral("*.");
            for (QChar c : e)
                g += c.isLetter() ? QStringLiteral("[%1%2]").arg(c.toLower()).arg(c.toUpper()) : QString(c);
            globs << g;
        }
        out << QStringLiteral("%1 (%2)").arg(t.name, globs.join(u' '));
    }
    return out;
}

QString run(const FileDialogSpec& spec, QFileDialog::AcceptMode mode) {
    QFileDialog dlg(QApplication::activeWindow(), spec.title, dialogStartFolder(spec.startAt));
    dlg.setAcceptMode(mode);
    dlg.setFileMode(mode == QFileDialog::AcceptSave ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    if (!spec.types.isEmpty())
        dlg.setNameFilters(filters(spec.types));
    if (!spec.prompt.isEmpty())
        dlg.setLabelText(QFileDialog::LookIn, spec.prompt);
    if (mode == QFileDialog::AcceptSave && !spec.suggestedName.isEmpty())
        dlg.selectFile(spec.suggestedName);
    if (dlg.exec() != QDialog::Accepted || dlg.selectedFiles().isEmpty())
        return {};
    return dlg.selectedFiles().constFirst();
}
} // namespace

QString QtFileDialogs::openFile(const FileDialogSpec& spec) { return run(spec, QFileDialog::AcceptOpen); }

QString QtFileDialogs::saveFile(const FileDialogSpec& spec) { return run(spec, QFileDialog::AcceptSave); }

} // namespace qv

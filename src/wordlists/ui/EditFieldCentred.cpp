#include "wordlists/ui/EditFieldCentred.h"

#include "host/ui/Menu.h"
#include "text/App.h"
#include "wordlists/WordEntry.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>

namespace qv {

EditFieldCentred::EditFieldCentred(QWidget* parent) : QLineEdit(parent) {
    setAlignment(Qt::AlignCenter);
    setMaxLength(25);
}

void EditFieldCentred::keyPressEvent(QKeyEvent* e) {
    if ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) && host_ && doc_ && alignment() & Qt::AlignHCenter) {
        QString typed = text();
        // The entry empties the field itself through the window.
        if (WordEntry::enterWord(*doc_, *host_, typed)) {
            e->accept();
            return;
        }
    }
    if (e == QKeySequence::Paste) {
        pasteChecked();
        e->accept();
        return;
    }
    QLineEdit::keyPressEvent(e);
}

void EditFieldCentred::focusInEvent(QFocusEvent* e) {
    QLineEdit::focusInEvent(e);
    // The "Enter Words Here" prompt is selected at start so that the first word typed takes
    // its place. Any other trip of the focus (the menu bar, a window opened and closed) takes
    // that selection away, and a word typed on returning would join the prompt; a click
    // empties the field, so only the keyboard comes back to it. Until the user edits it, the
    // prompt is selected again whenever the field takes the focus.
    if (!isModified() && text() == App::kEnterWordsHere())
        selectAll();
}

void EditFieldCentred::pasteChecked() {
    const QString text = QGuiApplication::clipboard()->text();
    if (text.isEmpty() || WordEntry::pasteRefused(text))
        return;
    insert(WordEntry::pastedText(text));
}

void EditFieldCentred::enableMenuItems(Menu& menu) {
    if (QAction* all = menu.findItem(QStringLiteral("EditSelectAll")))
        all->setEnabled(!text().isEmpty());
    if (QAction* paste = menu.findItem(QStringLiteral("EditPaste")))
        paste->setEnabled(!QGuiApplication::clipboard()->text().isEmpty());
}

bool EditFieldCentred::menuCommand(const QString& name) {
    if (name == QLatin1String("EditPaste")) {
        pasteChecked();
        return true;
    }
    if (name == QLatin1String("EditCut")) {
        cut();
        return true;
    }
    if (name == QLatin1String("EditCopy")) {
        copy();
        return true;
    }
    if (name == QLatin1String("EditSelectAll")) {
        setSelection(0, static_cast<int>(text().size()));
        return false; // the window's own Select All runs after it
    }
    return false;
}

} // namespace qv

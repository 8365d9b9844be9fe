/*
 * Lets the user build or edit a word list in a sheet, with the list box mirroring the rows held by
 * a WordListEditor. A command changes the editor first, and the list box is then brought in line
 * with it, so the editor's rows are the ones that count. The commands may write into the puzzle
 * while the sheet is open, so a snapshot is taken at construction and put back on closing unless
 * Apply was pressed. Selecting a row copies its word into the text field, which is why several
 * commands empty the field as their last step.
 */
#include "dialogs/ui/CreateWnd.h"
#include "controls/ui/AccentRoom.h"

#include "host/Pictures.h"
#include "dialogs/ui/ModalSheet.h"
#include "documents/Workspace.h"
#include "host/Window.h"
#include "model/Globals.h"
#include "platform/Alerts.h"
#include "platform/FileDialogs.h"
#include "platform/ReadFile.h"
#include "platform/TextLines.h"
#include "platform/ui/SingleWindow.h"
#include "platform/ui/WindowText.h"
#include "text/App.h"
#include "text/Messages.h"
#include "wordlists/ListText.h"
#include "wordlists/WordLists.h"

#include <QCloseEvent>
#include <QFile>
#include <QFileInfo>
#include <QFrame>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QTimer>

#include <functional>

namespace qv {

namespace {

// The waste-bin icon beside the text field: a click empties the field.
class ClearTextIcon : public QWidget {
public:
    // `pressed` must hold a function, because a click calls it without a check. The icon takes no
    // focus, so clicking it doesn't pull the cursor out of the text field.
    ClearTextIcon(QWidget* parent, std::function<void()> pressed) : QWidget(parent), pressed_(std::move(pressed)) {
        setFocusPolicy(Qt::NoFocus);
        setToolTip(App::kClearText());
    }

protected:
    // The picture is stretched to the whole widget whatever its own proportions. When it can't be
    // found nothing is drawn, but the area still reacts to clicks.
    void paintEvent(QPaintEvent*) override {
        const QImage picture = namedPicture(QStringLiteral("trash_can"));
        if (picture.isNull())
            return;
        QPainter p(this);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.drawImage(rect(), picture);
    }
    // Reacts to the press of any mouse button, not to its release.
    void mousePressEvent(QMouseEvent*) override { pressed_(); }

private:
    std::function<void()> pressed_;
};

// The lines of a word list file, read as the main window's list readers read them: each
// line UTF-8 when it is, else Windows-1252, the usual encoding of older lists (read as UTF-8
// alone, an accented letter of such a list turned into a replacement mark in the word).
bool readLines(const QString& path, QStringList& lines) {
    // Lines are appended to whatever `lines` already holds, and false is returned only when the
    // file can't be opened, in which case `lines` is untouched.
    QFile f(path);
    if (!openToRead(f))
        return false;
    TextLineReader reader(f);
    QString line;
    while (reader.next(line))
        lines << line;
    return true;
}

} // namespace

CreateWnd::CreateWnd(QWidget* mainWindow, Globals& state, Workspace& files, Window& host, WordListEditorMode mode)
    : QDialog(mainWindow), state_(state), files_(files), host_(host), editor_(state, mode) {
    makeModalSheet(*this, App::kCreateEditWordlistWnd(), QSize(460, 435));
    // Must come before any command can run, since closeEvent restores exactly this state when the
    // edit is given up.
    atOpening_.take(state_);
    CreateControls();
    Event_Open();
}

CreateWnd::~CreateWnd() { SingleWindow<CreateWnd>::forget(this); }

// The mode and the references take effect only when a new editor is created; an editor already
// open keeps its own and just has its list shown afresh.
void CreateWnd::open(QWidget* mainWindow, Globals& state, Workspace& files, Window& host, WordListEditorMode mode) {
    CreateWnd* w =
        SingleWindow<CreateWnd>::obtain([&] { return new CreateWnd(mainWindow, state, files, host, mode); });
    bringForward(*w);
    w->Display();
}

CreateWnd* CreateWnd::existing() { return SingleWindow<CreateWnd>::existing(); }

void CreateWnd::CreateControls() {
    QFont twelve = font();
    setPixelSize(twelve, 12);

    myListbox_ = new QListWidget(this);
    myListbox_->setObjectName(QStringLiteral("myListbox"));
    myListbox_->setGeometry(20, 14, 420, 270);
    myListbox_->setFont(twelve);
    giveRowsAccentRoom(myListbox_);
    myListbox_->setSelectionMode(QAbstractItemView::SingleSelection);
    myListbox_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    myListbox_->setDragEnabled(false);

    auto button = [&](const QString& caption, const char* name, int x, int y, int width) {
        auto* b = new QPushButton(caption, this);
        b->setObjectName(QLatin1String(name));
        b->setGeometry(x, y, width, 22);
        b->setFont(twelve);
        b->setAutoDefault(false);
        return b;
    };
    // The buttons have autoDefault off, so focus on one of them doesn't make it the default. Add
    // stays the default button, and Return in the text field adds the typed word.
    addBtn_ = button(App::kAddWord(), "addBtn", 350, 338, 90);
    addBtn_->setDefault(true);
    removeBtn_ = button(App::kRemove(), "removeBtn", 20, 338, 75);
    removeBtn_->setEnabled(false);
    changeBtn_ = button(App::kChange(), "changeBtn", 107, 338, 75);
    changeBtn_->setEnabled(false);
    clearBtn_ = button(App::kClearAll(), "ClearBtn", 194, 338, 99);
    clearBtn_->setEnabled(false);

    separator1_ = new QFrame(this);
    separator1_->setObjectName(QStringLiteral("Separator1"));
    separator1_->setGeometry(22, 372, 416, 4);
    separator1_->setFrameShape(QFrame::HLine);
    separator1_->setFrameShadow(QFrame::Sunken);

    appendBtn_ = button(App::kFileOpen(), "AppendBtn", 20, 393, 90);
    cancelBtn_ = button(App::kCancel(), "CancelBtn", 248, 393, 90);
    saveBtn_ = button(App::kSave(), "SaveBtn", 122, 393, 90);
    applyBtn_ = button(App::kApply(), "ApplyBtn", 348, 393, 90);

    // Counts from the window's creation; nothing restarts it.
    timer1_ = new QTimer(this);
    timer1_->setObjectName(QStringLiteral("Timer1"));
    timer1_->setSingleShot(true);
    // The delay lets open() finish Display() first, so in edit mode the word picked by
    // Timer1_Action replaces the last row that Display() selected.
    timer1_->setInterval(500);
    connect(timer1_, &QTimer::timeout, this, &CreateWnd::Timer1_Action);
    timer1_->start();

    myEditField_ = new QLineEdit(this);
    myEditField_->setObjectName(QStringLiteral("myEditField"));
    myEditField_->setGeometry(20, 302, 298, 22);
    // The list and the field carry no label; a screen reader names them in the main window's
    // words.
    myListbox_->setAccessibleName(App::kWordList());
    myEditField_->setAccessibleName(App::kEnterWordsHere());

    clearIcon_ = new ClearTextIcon(this, [this] { ClearIcon_MouseDown(); });
    clearIcon_->setObjectName(QStringLiteral("Canvas1"));
    clearIcon_->setGeometry(340, 296, 30, 30);

    // The controls must all exist by now. Neighbours are linked in pairs, so the ten entries give
    // nine links, with the text field last.
    QWidget* order[] = {myListbox_, addBtn_, removeBtn_, changeBtn_, clearBtn_, appendBtn_,
                        cancelBtn_, saveBtn_, applyBtn_, myEditField_};
    for (std::size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);

    connect(myListbox_, &QListWidget::itemSelectionChanged, this, &CreateWnd::myListbox_Change);
    connect(addBtn_, &QPushButton::clicked, this, &CreateWnd::addBtn_Action);
    connect(removeBtn_, &QPushButton::clicked, this, &CreateWnd::removeBtn_Action);
    connect(changeBtn_, &QPushButton::clicked, this, &CreateWnd::changeBtn_Action);
    connect(clearBtn_, &QPushButton::clicked, this, &CreateWnd::ClearBtn_Action);
    connect(appendBtn_, &QPushButton::clicked, this, &CreateWnd::AppendBtn_Action);
    connect(saveBtn_, &QPushButton::clicked, this, &CreateWnd::SaveBtn_Action);
    connect(applyBtn_, &QPushButton::clicked, this, &CreateWnd::ApplyBtn_Action);
    connect(cancelBtn_, &QPushButton::clicked, this, &CreateWnd::CancelBtn_Action);
}

void CreateWnd::Event_Open() {
    if (QWidget* main = parentWidget()) {
        const QRect m = main->geometry();
        // Centred across the main window and 50 pixels below its top. With the main window at x =
        // 100 and 1000 wide, and this sheet 460 wide, x becomes 100 + 540 * 0.5 = 370.
        move(m.x() + static_cast<int>((m.width() - width()) * 0.5), m.y() + 50);
    }
    const Globals& g = state_;
    clearBtn_->setEnabled(g.totalwords != 0);
    if (editor_.editing()) {
        // `cpick` counts from 1, with 0 or less meaning no row; Timer1_Action uses it to find the
        // row to select.
        editor_.cpick = g.wcnt;
        appendBtn_->setText(App::kAppend2());
    }
}

// Selects the last row; an empty list gives 0 - 1 = -1, which selects nothing. The field is
// cleared after showRows() because the selection handler has just put the selected word into it.
void CreateWnd::Display() {
    editor_.Display();
    showRows(static_cast<int>(editor_.rows().size()) - 1);
    if (myListbox_->count() > 0)
        myListbox_->scrollToBottom();
    myEditField_->clear();
    myEditField_->setFocus();
}

// Brings the list in line with the editor's rows and selects row `select` (none when -1);
// the selection handler then runs as for the user's own selection.
void CreateWnd::showRows(int select) {
    const QStringList& rows = editor_.rows();
    {
        // Signals stay off while rows are rebuilt, otherwise the handler would run for passing
        // selections and overwrite the text field. It is called once by hand at the end.
        const QSignalBlocker quiet(myListbox_);
        // Starts over when the list box has more rows than the editor or its last row no longer
        // matches the editor's row at that place. With 3 rows shown and 5 held, matching at index
        // 2 keeps the 3 and only adds indexes 3 and 4. Passing this test also guarantees that the
        // loop below never reads past the end of `rows`.
        if (myListbox_->count() > rows.size() ||
            (myListbox_->count() > 0 && myListbox_->item(myListbox_->count() - 1)->text() !=
                                            rows.value(myListbox_->count() - 1))) {
            myListbox_->clear();
        }
        for (int i = 0; i < myListbox_->count(); ++i)
            if (myListbox_->item(i)->text() != rows[i])
                myListbox_->item(i)->setText(rows[i]);
        for (qsizetype i = myListbox_->count(); i < rows.size(); ++i)
            myListbox_->addItem(rows[i]);
        myListbox_->clearSelection();
        myListbox_->setCurrentRow(-1);
        if (select >= 0 && select < myListbox_->count()) {
            myListbox_->setCurrentRow(select);
            myListbox_->scrollToItem(myListbox_->item(select));
        }
    }
    myListbox_Change();
}

void CreateWnd::setEditButtons(bool on) {
    changeBtn_->setEnabled(on);
    removeBtn_->setEnabled(on);
    clearBtn_->setEnabled(on);
}

// Clearing the selection turns the buttons off but leaves the text field alone, so a caller that
// wants it empty has to clear it.
void CreateWnd::myListbox_Change() {
    const QList<QListWidgetItem*> chosen = myListbox_->selectedItems();
    setEditButtons(!chosen.isEmpty());
    if (!chosen.isEmpty())
        myEditField_->setText(chosen.first()->text());
}

// Fires once, half a second after creation, and matters only in edit mode. `cpick` is read now
// rather than when the timer started, and a value outside 1 to the row count is ignored; 3 selects
// row 2.
void CreateWnd::Timer1_Action() {
    if (!editor_.editing())
        return;
    const int c = editor_.cpick;
    if (c < 1 || c > myListbox_->count())
        return;
    // Set directly because a row that is already selected sends no selection signal, so the
    // handler wouldn't fill the field.
    myEditField_->setText(myListbox_->item(c - 1)->text());
    if (myListbox_->currentRow() != c - 1 || !myListbox_->item(c - 1)->isSelected())
        myListbox_->setCurrentRow(c - 1);
    setEditButtons(true);
}

void CreateWnd::ClearIcon_MouseDown() {
    myEditField_->clear();
    myEditField_->setFocus();
}

// A word that was added is selected, which copies it into the field, and the field is then emptied
// for the next one. A word already present or an empty entry also clears the field but leaves the
// list alone. At the limit the handler returns early, so the typed word is kept.
void CreateWnd::addBtn_Action() {
    switch (editor_.add(myEditField_->text())) {
    case WordListEditor::AddResult::Added:
        showRows(editor_.cpick - 1);
        break;
    case WordListEditor::AddResult::LimitReached:
        alerts().showPlainMessage(App::kWordLimitReached());
        return;
    case WordListEditor::AddResult::Present:
    case WordListEditor::AddResult::Empty:
        break;
    }
    myEditField_->clear();
}

void CreateWnd::removeBtn_Action() {
    // A row can be current without being selected, so both are checked; this keeps the command
    // from acting on a row the user doesn't see as chosen.
    const int row = myListbox_->currentRow();
    if (row < 0 || !myListbox_->item(row)->isSelected())
        return;
    editor_.remove(row);
    {
        // takeItem() hands the item over to the caller, hence the delete. Signals are off because
        // removing the current row can move the selection to a neighbour.
        const QSignalBlocker quiet(myListbox_);
        delete myListbox_->takeItem(row);
    }
    showRows(-1);
    myEditField_->clear();
}

void CreateWnd::changeBtn_Action() {
    const int row = myListbox_->currentRow();
    if (row < 0 || !myListbox_->item(row)->isSelected())
        return;
    // When the editor refuses the change the row stays as it is. Otherwise the text comes from the
    // editor, not from the field, so the list shows what is really stored.
    if (editor_.change(row, myEditField_->text()))
        myListbox_->item(row)->setText(editor_.rows()[row]);
}

void CreateWnd::ClearBtn_Action() {
    // Asks for no confirmation; until Apply is pressed, Cancel still brings the words back from
    // the snapshot.
    editor_.removeAll();
    showRows(-1);
    myEditField_->clear();
    clearBtn_->setEnabled(false);
}

void CreateWnd::AppendBtn_Action() {
    const QString file = fileDialogs().chooseOpenFile(
        {App::kOpenBtn(), App::kAutoInstruct2(), files_.currentdir, QString(),
         FileFilter{App::kTextFiles(), {QStringLiteral(".txt")}}});
    if (!file.isEmpty()) {
        // The folder is remembered before the file is checked, so even a refused file moves the
        // starting folder of the next dialog.
        files_.rememberFolderOf(file);
        // Compares the last three characters of the name in upper case, so both "list.rtf" and
        // "LIST.RTF" are refused. The return skips the lines below, leaving the text field and the
        // button caption as they were.
        if (QFileInfo(file).fileName().right(3).toUpper() == QStringLiteral("RTF")) {
            MessageOk(App::kErrorAlert(), App::kErrorAlert1(), QString());
            return;
        }
        QStringList lines;
        if (readLines(file, lines)) {
            // The row is noted before the import so that it can be made current again; a row that
            // was current but not selected isn't restored.
            const int selected = myListbox_->currentRow();
            const bool wasSelected = selected >= 0 && myListbox_->item(selected)->isSelected();
            const WordListEditor::ImportResult r = editor_.importLines(lines);
            {
                // The new rows go below the others; the selection stays as it was.
                const QSignalBlocker quiet(myListbox_);
                for (qsizetype i = myListbox_->count(); i < editor_.rows().size(); ++i)
                    myListbox_->addItem(editor_.rows()[i]);
                if (wasSelected)
                    myListbox_->setCurrentRow(selected);
            }
            // Reaching the limit doesn't undo the import: the words that fitted stay, and the
            // count shown next tells how many were added.
            if (r.limitReached)
                alerts().showPlainMessage(App::kWordLimitReached());
            MessageOk(App::kAlertInput(), QString::number(r.added) + u' ' + App::kAlertInput1(), QString());
        }
        appendBtn_->setText(App::kAppend2());
    }
    myEditField_->clear();
    myEditField_->setFocus();
}

// Writes the editor's rows to a file and nothing more. It doesn't mark them as applied, so closing
// with Cancel afterwards still restores the puzzle.
void CreateWnd::SaveBtn_Action() {
    FileDialogRequest request;
    request.suggestedName = App::kUntitled() + QStringLiteral(".txt");
    const QString file = fileDialogs().chooseSaveFile(request);
    if (file.isEmpty())
        return;
    // Written whole or not at all; a failed write says so and leaves an older file as it was.
    writeListFile(file, editor_.rows());
}

void CreateWnd::ApplyBtn_Action() {
    // The editor goes first; the rebuild then runs on its rows.
    WordListEditor rows = editor_;
    Window& host = host_;
    // Has to be set before close(), which runs closeEvent at once; otherwise the snapshot would be
    // restored over the edited words. The editor is copied and the host taken beforehand so that
    // the last step needs nothing from this window.
    applied_ = true;
    close();
    rows.apply(host);
}

void CreateWnd::CancelBtn_Action() { close(); }

void CreateWnd::reject() {
    // Escape presses Cancel.
    cancelBtn_->click();
}

// Cancel, Escape and the close box all end up here, as does Apply, so this is the one place that
// decides whether the edits are kept.
void CreateWnd::closeEvent(QCloseEvent* e) {
    // Only OK changes the puzzle: whatever the commands wrote into the word list and the
    // placed words goes back as it was when the editor opened.
    if (!applied_)
        atOpening_.restore(state_);
    SingleWindow<CreateWnd>::forget(this);
    e->accept();
}

} // namespace qv

/*
 * Edits the clues of the placed words one at a time. ClueEntry holds the current answer, clue,
 * position and result text; the window copies them into its fields and hands the clue area's text
 * back on Next, Previous and OK. Closing records the edits as a step of the puzzle's history, and
 * OK delays that step until its own text has been handed over. A flag tells clues put in by the
 * program from typing, so that only typing is held to the length limit. Controls are laid out on
 * design rectangles, from which each resize works out their places.
 */
#include "wordlists/ui/ClueEntryWnd.h"
#include "documents/FileTypes.h"

#include "model/Globals.h"
#include "platform/Alerts.h"
#include "platform/FileDialogs.h"
#include "platform/TextLines.h"
#include "platform/ui/SingleWindow.h"
#include "platform/ui/TextRoom.h"
#include "platform/ui/WindowText.h"
#include "text/App.h"
#include "wordlists/WordLists.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextCursor>

#include <algorithm>

namespace qv {

namespace {
// The constructor's rectangles are drawn for this size: the lowest right button ends at x 604 and
// y 354, which leaves margins of 26 and 22.
constexpr int kWidth = 630;
constexpr int kHeight = 376;
constexpr int kClueLimit = 1000; // characters the user can type or paste into a clue

// The window's picture: a speech bubble with a question mark.
QPixmap cluePicture() {
    QPixmap pm(75, 75);
    // A new pixmap's content is undefined, so it is cleared before the bubble is drawn on it.
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(QColor(182, 211, 243));
    p.setPen(QPen(QColor(42, 75, 129), 3));
    p.drawRoundedRect(QRectF(6, 6, 63, 48), 12, 12);
    const QPointF tail[3] = {QPointF(20, 53), QPointF(16, 68), QPointF(34, 53)};
    p.drawPolygon(tail, 3);
    QFont f(QStringLiteral("Arial"));
    f.setPixelSize(34);
    f.setBold(true);
    p.setFont(f);
    p.setPen(QColor(42, 75, 129));
    p.drawText(QRectF(6, 6, 63, 48), Qt::AlignCenter, QStringLiteral("?"));
    return pm;
}

QFont arial12() {
    QFont f(QStringLiteral("Arial"));
    setPixelSize(f, 12);
    return f;
}
} // namespace

ClueEntryWnd* ClueEntryWnd::existing() { return SingleWindow<ClueEntryWnd>::existing(); }

ClueEntryWnd* ClueEntryWnd::open(QWidget* parent, Globals& state, Workspace& files, Window& host) {
    // A new clue entry takes the place of the one open: that one closes (its deletion is
    // deferred), and is forgotten at once so the new one is the window from now on.
    if (ClueEntryWnd* open = SingleWindow<ClueEntryWnd>::existing()) {
        // close() runs closeEvent at once, so the old window's history step is recorded before the
        // new window is built on the same puzzle.
        open->close();
        SingleWindow<ClueEntryWnd>::forget(open);
    }
    auto* w = SingleWindow<ClueEntryWnd>::obtain([&] { return new ClueEntryWnd(parent, state, files, host); });
    w->setAttribute(Qt::WA_DeleteOnClose);
    // Fills the fields and sets the place over the parent before the window is first shown.
    w->Event_Open();
    w->show();
    return w;
}

ClueEntryWnd::ClueEntryWnd(QWidget* parent, Globals& state, Workspace& files, Window& host)
    : QDialog(parent, Qt::Dialog | Qt::WindowCloseButtonHint | Qt::WindowMinMaxButtonsHint), state_(state),
      files_(files), host_(host), entry_(state) {
    setObjectName(QStringLiteral("ClueEntryWnd"));
    setWindowTitle(App::kClueEntryTitle());
    setWindowModality(Qt::ApplicationModal);
    resize(kWidth, kHeight);
    setMinimumSize(420, 320);
    setMaximumSize(660, 500);

    auto label = [&](const char* name, const QString& text, const QRect& r, Anchor how, bool bold) {
        auto* l = new QLabel(text, this);
        l->setObjectName(QLatin1String(name));
        QFont f = arial12();
        f.setBold(bold);
        l->setFont(f);
        // Only the two tall texts wrap, the 70 pixel title and the 36 pixel hint; labels 20 or 22
        // high have room for one line.
        l->setWordWrap(r.height() > 30);
        anchor(l, r, how);
        return l;
    };
    label("StaticText1", App::kClueEntryTitle2(), QRect(108, 23, 495, 70), StretchWidth, true)
        ->setAlignment(Qt::AlignCenter);
    auto* well = new QLabel(this);
    well->setObjectName(QStringLiteral("ImageWell1"));
    well->setPixmap(cluePicture());
    anchor(well, QRect(20, 17, 75, 75), TopLeft);
    QLabel* numberLabel = label("StaticText4", App::kClue2(), QRect(20, 106, 51, 22), TopLeft, true);
    clueNumEF_ = new QLineEdit(this);
    clueNumEF_->setObjectName(QStringLiteral("ClueNumEF"));
    clueNumEF_->setFont(arial12());
    anchor(clueNumEF_, QRect(77, 106, 81, 22), TopLeft);
    label("StaticText5", App::kClueEntryTitle1(), QRect(170, 105, 434, 36), StretchWidth, false);
    QLabel* answerLabel = label("StaticText2", App::kClueEntryTitle3(), QRect(20, 144, 51, 20), TopLeft, true);
    answerEF_ = new QLineEdit(this);
    answerEF_->setObjectName(QStringLiteral("AnswerEF"));
    answerEF_->setFont(arial12());
    anchor(answerEF_, QRect(77, 144, 268, 24), TopLeft);
    label("StaticText6", App::kClues1000CharactersMax(), QRect(365, 161, 208, 20), TopLeft, false)
        ->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    QLabel* clueLabel = label("StaticText3", App::kClueEntryTitle4(), QRect(20, 184, 51, 20), TopLeft, true);
    clueEF_ = new QPlainTextEdit(this);
    clueEF_->setObjectName(QStringLiteral("ClueEF"));
    setPixelSize(clueEF_, 12); // the system font
    // Without this, Tab would put a tab character into the clue instead of moving to the next
    // field.
    clueEF_->setTabChangesFocus(true);
    clueEF_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    anchor(clueEF_, QRect(77, 184, 527, 68), StretchWidth);
    // The signal comes for the program's own changes too; limitClue tells the two apart by
    // clueFromProgram_.
    connect(clueEF_, &QPlainTextEdit::textChanged, this, [this] { limitClue(); });
    // The fields have no text of their own: a screen reader names each by its label.
    numberLabel->setBuddy(clueNumEF_);
    answerLabel->setBuddy(answerEF_);
    clueLabel->setBuddy(clueEF_);
    resultST_ = new QLabel(this);
    resultST_->setObjectName(QStringLiteral("ResultST"));
    QFont italic = arial12();
    italic.setItalic(true);
    resultST_->setFont(italic);
    resultST_->setAlignment(Qt::AlignCenter);
    anchor(resultST_, QRect(77, 266, 522, 23), StretchBottom);

    button(QStringLiteral("SearchAllBtn"), App::kSearchAll(), QRect(77, 299, 90, 22), App::kSearchAllTip());
    button(QStringLiteral("PreviousBtn"), App::kPrevious(), QRect(179, 299, 85, 22));
    button(QStringLiteral("OpenButton1"), App::kOpenDictBtn(), QRect(290, 299, 125, 22), App::kOpenDictTip());
    QPushButton* next = button(QStringLiteral("NextBtn"), App::kNext(), QRect(427, 299, 85, 22));
    next->setDefault(true);
    button(QStringLiteral("SearchBtn"), App::kSearch(), QRect(524, 299, 80, 22), App::kSearchTip());
    button(QStringLiteral("ClearAllBtn"), App::kClearAll(), QRect(77, 332, 90, 22), App::kClearAllTip());
    button(QStringLiteral("ExportBtn"), App::kFileExport(), QRect(179, 332, 85, 22), App::kFileExportTip());
    QPushButton* ascii = button(QStringLiteral("PushButton1"), QStringLiteral("ASCII"), QRect(303, 333, 80, 20));
    ascii->setVisible(false);
    ascii->setEnabled(false);
    button(QStringLiteral("CancelBtn"), App::kCancel(), QRect(427, 332, 85, 22));
    button(QStringLiteral("ContinueBtn"), App::kManualOK(), QRect(524, 332, 80, 22));

    // Finds each button by its object name, so a name here must match the one given to button()
    // above. A name that matches nothing leaves its button without an action.
    auto bind = [&](const char* name, void (ClueEntryWnd::*action)()) {
        connect(findChild<QPushButton*>(QLatin1String(name)), &QPushButton::clicked, this,
                [this, action] { (this->*action)(); });
    };
    bind("SearchAllBtn", &ClueEntryWnd::SearchAllBtn_Action);
    bind("PreviousBtn", &ClueEntryWnd::PreviousBtn_Action);
    bind("OpenButton1", &ClueEntryWnd::OpenButton1_Action);
    bind("NextBtn", &ClueEntryWnd::NextBtn_Action);
    bind("SearchBtn", &ClueEntryWnd::SearchBtn_Action);
    bind("ClearAllBtn", &ClueEntryWnd::ClearAllBtn_Action);
    bind("ExportBtn", &ClueEntryWnd::ExportBtn_Action);
    bind("CancelBtn", &ClueEntryWnd::CancelBtn_Action);
    bind("ContinueBtn", &ClueEntryWnd::ContinueBtn_Action);

    clueEF_->installEventFilter(this);
    clueNumEF_->installEventFilter(this);
    // Without an explicit order Tab would follow creation, which is number, answer, clue; this
    // starts at the clue.
    setTabOrder(clueEF_, answerEF_);
    setTabOrder(answerEF_, clueNumEF_);

    // Where the interface language's texts need more room, the controls take it; the places
    // they then have are the design the window resizes from.
    design_ = makeRoomForTexts(this);
    // Takes the rectangles again, because makeRoomForTexts may have moved controls since anchor()
    // noted them. With the old ones, the first resize would put the controls back where the longer
    // texts do not fit.
    for (Placed& p : placed_)
        p.design = p.widget->geometry();
}

QPushButton* ClueEntryWnd::button(const QString& name, const QString& text, const QRect& r, const QString& tip) {
    auto* b = new QPushButton(text, this);
    b->setObjectName(name);
    b->setFont(arial12());
    // Push buttons in a dialog are auto-default unless told otherwise, and the one with the focus
    // would then take the default look from Next.
    b->setAutoDefault(false);
    if (!tip.isEmpty())
        b->setToolTip(tip);
    anchor(b, r, BottomRight);
    return b;
}

// Places the control and notes it for resizeEvent. A control that does not come through here keeps
// its place when the window is resized.
void ClueEntryWnd::anchor(QWidget* w, const QRect& design, Anchor how) {
    w->setGeometry(design);
    placed_.append({w, design, how});
}

// Works from the design rectangles and not from the present geometry, so repeated resizes add up
// no error. With a design of 630 by 376, a window of 660 by 400 gives dx 30 and dy 24: the clue
// area widens from 527 to 557, and the Search button moves from (524, 299) to (554, 323).
void ClueEntryWnd::resizeEvent(QResizeEvent* e) {
    QDialog::resizeEvent(e);
    const int dx = width() - design_.width();
    const int dy = height() - design_.height();
    for (const Placed& p : placed_) {
        QRect r = p.design;
        switch (p.how) {
        case TopLeft: break;
        case StretchWidth: r.setWidth(r.width() + dx); break;
        case BottomRight: r.translate(dx, dy); break;
        case StretchBottom:
            r.setWidth(r.width() + dx);
            r.translate(0, dy);
            break;
        }
        p.widget->setGeometry(r);
    }
}

void ClueEntryWnd::Event_Open() {
    if (QWidget* main = parentWidget()) {
        const QRect frame = main->frameGeometry();
        // Centred across the parent and 50 pixels below its top: over a frame at left 100 and 1000
        // wide, a 630 wide window goes to 100 + 185 = 285.
        move(frame.left() + static_cast<int>((frame.width() - width()) * 0.5), frame.top() + 50);
    }
    entry_.open();
    resultST_->clear();
    showCurrent();
    clueEF_->setFocus();
}

void ClueEntryWnd::showCurrent() {
    answerEF_->setText(entry_.answer());
    showClue(entry_.clue());
    clueNumEF_->setText(entry_.position());
    resultST_->setText(entry_.result);
}

void ClueEntryWnd::NextBtn_Action() {
    // The text is handed over before the move, while entry_ still stands on the word it belongs
    // to; showCurrent then overwrites the clue area.
    entry_.next(clueEF_->toPlainText());
    showCurrent();
}

void ClueEntryWnd::PreviousBtn_Action() {
    entry_.previous(clueEF_->toPlainText());
    showCurrent();
}

void ClueEntryWnd::ClearAllBtn_Action() {
    if (state_.totalwords > 0)
        entry_.clearAll();
    // This runs without clueFromProgram_, so limitClue sees an ordinary edit down to length 0, and
    // the plain limit holds again even if a longer clue was shown before.
    clueEF_->clear();
    resultST_->clear();
}

void ClueEntryWnd::ExportBtn_Action() {
    // Hidden and not closed: close() would record a history step and delete the window.
    hide();
    wordlists::ExportFormattedClues(state_, files_, host_);
    show();
}

void ClueEntryWnd::CancelBtn_Action() { close(); }

// The order matters. continuing_ keeps closeEvent from recording, so that the step is recorded
// after ok() has the last text and includes it. Members can still be used after close(), because
// WA_DeleteOnClose defers the deletion to the event loop.
void ClueEntryWnd::ContinueBtn_Action() {
    const QString text = clueEF_->toPlainText();
    continuing_ = true;
    close();
    continuing_ = false;
    entry_.ok(text);
    host_.recordEdit("kStepEditClues", EditStep::Change);
}

void ClueEntryWnd::closeEvent(QCloseEvent* e) {
    QDialog::closeEvent(e);
    // Cancel, Escape and the title bar's close button come here as well, so they also record a
    // step; the text still in the clue area is not handed to entry_.
    if (!continuing_)
        host_.recordEdit("kStepEditClues", EditStep::Change);
}

void ClueEntryWnd::SearchBtn_Action() {
    // When the search fails, the clue area keeps what the user has typed; the result line changes
    // either way.
    if (entry_.search())
        showClue(entry_.clue());
    resultST_->setText(entry_.result);
}

void ClueEntryWnd::SearchAllBtn_Action() {
    entry_.searchAll();
    resultST_->setText(entry_.result);
    showClue(entry_.clue());
}

void ClueEntryWnd::showClue(const QString& clue) {
    clueFromProgram_ = true;
    clueEF_->setPlainText(clue);
    clueFromProgram_ = false;
    // Measured in the clue area, as limitClue does, so both compare like with like. This length
    // lets a clue over the limit stay whole.
    clueLength_ = static_cast<int>(clueEF_->toPlainText().size());
}

void ClueEntryWnd::limitClue() {
    const int length = static_cast<int>(clueEF_->toPlainText().size());
    if (clueFromProgram_) {
        clueLength_ = length;
        return;
    }
    // A longer clue from the puzzle may be shortened but not lengthened; what went over the
    // limit is taken back just before the caret, where it was typed or pasted.
    const int allowed = std::max(kClueLimit, clueLength_);
    if (length > allowed) {
        QTextCursor c = clueEF_->textCursor();
        const int end = c.position();
        // A character of two halves (an emoji) is taken back whole: its first half alone
        // would stay in the clue as a broken character.
        c.setPosition(static_cast<int>(wholeCharacterCut(clueEF_->toPlainText(), std::max(0, end - (length - allowed)))));
        c.setPosition(end, QTextCursor::KeepAnchor);
        // Removing the text emits textChanged and enters this method again; the flag makes that
        // inner call just note the length and return.
        clueFromProgram_ = true;
        c.removeSelectedText();
        clueFromProgram_ = false;
        clueEF_->setTextCursor(c);
    }
    clueLength_ = static_cast<int>(clueEF_->toPlainText().size());
}

void ClueEntryWnd::OpenButton1_Action() {
    FileDialogRequest request;
    request.title = App::kOpenDictBtn();
    request.prompt = App::kOpenDictBtn3();
    request.start = QCoreApplication::applicationDirPath();
    request.filter = textFilesFilter();
    entry_.openDictionary(fileDialogs().chooseOpenFile(request));
}

// Sees keys before the fields do, and returning true keeps them from the field. In the clue area
// Return therefore adds no line, and Left and Right change the word instead of moving the caret,
// whatever modifiers are held.
bool ClueEntryWnd::eventFilter(QObject* watched, QEvent* e) {
    if (e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        if (watched == clueEF_) {
            switch (k->key()) {
            case Qt::Key_Return:
            case Qt::Key_Enter:
            case Qt::Key_Right:
                NextBtn_Action();
                return true;
            case Qt::Key_Left:
                PreviousBtn_Action();
                return true;
            default:
                // Tab and Backtab only move the focus, so they do not count as typing.
                if (k->key() != Qt::Key_Tab && k->key() != Qt::Key_Backtab)
                    entry_.typed();
                break;
            }
        } else if (watched == clueNumEF_ && (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter)) {
            alerts().beep();
            return true;
        }
    }
    return QDialog::eventFilter(watched, e);
}

// QDialog's own handler is not called, so Return in the answer field does not press the default
// button.
void ClueEntryWnd::keyPressEvent(QKeyEvent* e) {
    // Escape is the Cancel button; every other key that reaches the window stops here.
    if (e->key() == Qt::Key_Escape)
        CancelBtn_Action();
    e->accept();
}

} // namespace qv

/*
 * Builds the controls of the print options windows and gives those windows shared helpers for
 * loading values and reacting to changes. The control maker creates each control under a Qt
 * parent, which owns it, and positions it from window coordinates, so a group box must be in place
 * before the controls inside it. The text area holds typing to a limit while letting the program
 * put in longer text. The remaining helpers tie buttons and pop-ups to values; checking a button
 * or selecting a row through them emits the same Qt signals as a user's change, so handlers
 * already connected run.
 */
#include "printoptions/ui/OptionControls.h"

#include "controls/ui/SelectAllField.h"
#include "model/Globals.h"
#include "platform/TextLines.h"
#include "platform/ui/WindowText.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTextCursor>

#include <algorithm>

namespace qv {

// An empty family name takes the application's own font.
QFont optionFont(const QString& family, int size, bool bold) {
    QFont f = family.isEmpty() ? QApplication::font() : QFont(family);
    setPixelSize(f, size);
    // Set outright, so a bold group box caption does not make its controls bold.
    f.setBold(bold);
    f.setItalic(false);
    return f;
}

// Turns window coordinates into parent coordinates by subtracting the position of every ancestor
// below the window. A check box meant for (42, 226) inside a group box at (20, 174) is set at (22,
// 52). The ancestors must have their final positions by now, as moving one later carries the
// control along.
void placeInWindow(QWidget* control, int left, int top, int width, int height) {
    QPoint origin;
    for (QWidget* p = control->parentWidget(); p && !p->isWindow(); p = p->parentWidget())
        origin += p->pos();
    control->setGeometry(left - origin.x(), top - origin.y(), width, height);
}

namespace {

template <typename T>
T* named(T* control, const char* name) {
    control->setObjectName(QLatin1String(name));
    return control;
}

template <typename T>
T* placed(T* control, const char* name, const QFont& font, const QRect& bounds) {
    named(control, name)->setFont(font);
    placeInWindow(control, bounds.x(), bounds.y(), bounds.width(), bounds.height());
    return control;
}

} // namespace

ControlMaker::ControlMaker(QWidget* holder, const QFont& plain, const QFont& bold)
    : holder_(holder), plain_(plain), bold_(bold) {}

QGroupBox* ControlMaker::group(const char* name, const QString& caption, const QRect& bounds) const {
    return group(name, caption, bold_, bounds);
}

QGroupBox* ControlMaker::group(const char* name, const QString& caption, const QFont& font, const QRect& bounds) const {
    return placed(new QGroupBox(caption, holder_), name, font, bounds);
}

QPushButton* ControlMaker::button(const char* name, const QString& caption, const QRect& bounds) const {
    auto* b = new QPushButton(caption, holder_);
    // In a dialog, an auto-default button would answer Enter whenever it had the focus; without
    // this, Enter stays with the button set as default.
    b->setAutoDefault(false);
    return placed(b, name, plain_, bounds);
}

QLabel* ControlMaker::label(const char* name, const QString& text, const QFont& font, const QRect& bounds) const {
    return label(holder_, name, text, font, bounds);
}

QLabel* ControlMaker::label(QWidget* parent, const char* name, const QString& text, const QFont& font,
                            const QRect& bounds) const {
    auto* s = new QLabel(text, parent);
    s->setTextInteractionFlags(Qt::NoTextInteraction);
    return placed(s, name, font, bounds);
}

QCheckBox* ControlMaker::check(QWidget* parent, const char* name, const QString& caption, const QRect& bounds) const {
    return check(parent, name, caption, plain_, bounds);
}

QCheckBox* ControlMaker::check(QWidget* parent, const char* name, const QString& caption, const QFont& font,
                               const QRect& bounds) const {
    return placed(new QCheckBox(caption, parent), name, font, bounds);
}

QRadioButton* ControlMaker::radio(QWidget* parent, const char* name, const QString& caption,
                                  const QRect& bounds) const {
    return placed(new QRadioButton(caption, parent), name, plain_, bounds);
}

QFrame* ControlMaker::separator(QWidget* parent, const char* name, QFrame::Shape shape, const QRect& bounds) const {
    auto* f = named(new QFrame(parent), name);
    f->setFrameShape(shape);
    f->setFrameShadow(QFrame::Sunken);
    placeInWindow(f, bounds.x(), bounds.y(), bounds.width(), bounds.height());
    return f;
}

QComboBox* ControlMaker::popup(QWidget* parent, const char* name, const QStringList& rows, const QRect& bounds) const {
    auto* p = new QComboBox(parent);
    named(p, name)->setFont(plain_);
    // Adding rows to an empty combo box makes the first one current and signals the change, so a
    // handler connected earlier would run here.
    p->addItems(rows);
    placeInWindow(p, bounds.x(), bounds.y(), bounds.width(), bounds.height());
    return p;
}

SelectAllField* ControlMaker::field(const char* name, int maxLength, const QRect& bounds) const {
    auto* f = new SelectAllField(holder_);
    named(f, name)->setFont(plain_);
    f->setMaxLength(maxLength);
    placeInWindow(f, bounds.x(), bounds.y(), bounds.width(), bounds.height());
    return f;
}

LimitedTextArea* ControlMaker::textArea(const char* name, int limit, const QRect& bounds) const {
    return placed(new LimitedTextArea(limit, holder_), name, plain_, bounds);
}

LimitedTextArea::LimitedTextArea(int limit, QWidget* parent) : QTextEdit(parent), limit_(limit) {
    setLineWrapMode(QTextEdit::WidgetWidth);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setTabChangesFocus(true);
    setAcceptRichText(true);
    // A selection in an inactive area is painted in the ordinary text colours, so it does not show
    // there.
    QPalette p = palette();
    p.setColor(QPalette::Inactive, QPalette::Highlight, p.color(QPalette::Inactive, QPalette::Base));
    p.setColor(QPalette::Inactive, QPalette::HighlightedText, p.color(QPalette::Inactive, QPalette::Text));
    setPalette(p);
    connect(this, &QTextEdit::textChanged, this, &LimitedTextArea::enforceLimit);
}

// The flag makes the change signal, which arrives during setPlainText, only record the length, so
// a text over the limit stays whole. The text is read back from the area because Qt may normalise
// it, such as its line ends, and typedByUser must compare like with like.
void LimitedTextArea::setTextFromProgram(const QString& text) {
    programChange_ = true;
    setPlainText(text);
    programChange_ = false;
    lastLength_ = static_cast<int>(toPlainText().size());
    programText_ = toPlainText();
}

// Compares contents, so an edit the user has undone by hand does not count as typed.
bool LimitedTextArea::typedByUser() const { return toPlainText() != programText_; }

void LimitedTextArea::enforceLimit() {
    const int length = static_cast<int>(toPlainText().size());
    if (programChange_) {
        lastLength_ = length;
        return;
    }
    // The user may shorten a longer text the program put in, but not make any text longer
    // than the limit: what went over it is taken back just before the cursor.
    const int allowed = std::max(limit_, lastLength_);
    if (length > allowed) {
        QTextCursor c = textCursor();
        const int over = length - allowed;
        const int end = c.position();
        // A character of two halves (an emoji) is taken back whole: its first half alone
        // would stay in the text as a broken character.
        c.setPosition(static_cast<int>(wholeCharacterCut(toPlainText(), std::max(0, end - over))));
        c.setPosition(end, QTextCursor::KeepAnchor);
        // Removing text signals another change and re-enters this method; the flag makes that
        // inner call record the length and return.
        programChange_ = true;
        c.removeSelectedText();
        programChange_ = false;
        setTextCursor(c);
    }
    lastLength_ = static_cast<int>(toPlainText().size());
}

// A radio button also signals when it loses the selection; only the gain runs the handler. The
// connection ends when the context object is destroyed.
void onSelected(QAbstractButton* button, QObject* context, const std::function<void()>& handler) {
    QObject::connect(button, &QAbstractButton::toggled, context, [handler](bool on) {
        if (on)
            handler();
    });
}

// A button's place in the list is the value it writes, starting at 0, so checkHintButton needs the
// same order. The options are held by reference and must outlive the connections.
void onHintChosen(PrintJob& options, QObject* context, std::initializer_list<QRadioButton*> buttons) {
    int hints = 0;
    for (QRadioButton* b : buttons) {
        onSelected(b, context, [&options, hints] { options.hints = hints; });
        ++hints;
    }
}

// A row out of range leaves the current choice alone, where setCurrentIndex would clear it.
void selectRow(QComboBox* popup, int row) {
    if (row >= 0 && row < popup->count())
        popup->setCurrentIndex(row);
}

// When no pair holds the value, the selection stays as it was.
void checkButtonFor(int value, std::initializer_list<std::pair<int, QRadioButton*>> buttons) {
    for (const auto& [v, button] : buttons) {
        if (v == value) {
            button->setChecked(true);
            return;
        }
    }
}

void chainTabOrder(std::initializer_list<QWidget*> controls) {
    QWidget* const* c = controls.begin();
    for (size_t i = 1; i < controls.size(); ++i)
        QWidget::setTabOrder(c[i - 1], c[i]);
}

void checkHintButton(int hints, std::initializer_list<QRadioButton*> buttons) {
    if (hints >= 0 && hints < static_cast<int>(buttons.size()))
        buttons.begin()[hints]->setChecked(true);
}

} // namespace qv

#pragma once

#include <functional>
#include <initializer_list>
#include <utility>

#include <QAbstractButton>

#include <QFont>
#include <QFrame>
#include <QRect>
#include <QTextEdit>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QWidget;

namespace qv {

struct PrintJob;

class LimitedTextArea;
class SelectAllField;

// The fonts of the option windows. Their layouts are measured in points of a 72-per-inch
// screen, so a font of n points there is n pixels here; size 0 is the application's own size.
QFont optionFont(const QString& family, int size, bool bold = false);

// Places a control by its bounds in window coordinates, also when it sits in a group box.
void placeInWindow(QWidget* control, int left, int top, int width, int height);

// Makes the controls of one option window (or one page of it): each named, in the plain font
// (group captions in the bold one) unless another is given, and placed by its bounds in window
// coordinates. Controls made without a parent argument go on `holder`.
class ControlMaker {
public:
    ControlMaker(QWidget* holder, const QFont& plain, const QFont& bold);

    QGroupBox* group(const char* name, const QString& caption, const QRect& bounds) const;
    QGroupBox* group(const char* name, const QString& caption, const QFont& font, const QRect& bounds) const;
    // A button that Return presses only when it is made the default.
    QPushButton* button(const char* name, const QString& caption, const QRect& bounds) const;
    QLabel* label(const char* name, const QString& text, const QFont& font, const QRect& bounds) const;
    QLabel* label(QWidget* parent, const char* name, const QString& text, const QFont& font, const QRect& bounds) const;
    QCheckBox* check(QWidget* parent, const char* name, const QString& caption, const QRect& bounds) const;
    QCheckBox* check(QWidget* parent, const char* name, const QString& caption, const QFont& font,
                     const QRect& bounds) const;
    QRadioButton* radio(QWidget* parent, const char* name, const QString& caption, const QRect& bounds) const;
    // A sunken line, across or down as `shape` says.
    QFrame* separator(QWidget* parent, const char* name, QFrame::Shape shape, const QRect& bounds) const;
    QComboBox* popup(QWidget* parent, const char* name, const QStringList& rows, const QRect& bounds) const;
    // A one-line field taking at most `maxLength` characters.
    SelectAllField* field(const char* name, int maxLength, const QRect& bounds) const;
    LimitedTextArea* textArea(const char* name, int limit, const QRect& bounds) const;

    const QFont& plain() const { return plain_; }
    const QFont& bold() const { return bold_; }

private:
    QWidget* holder_;
    QFont plain_;
    QFont bold_;
};

// Runs `handler` of `window` each time the box's value changes, whoever changed it.
template <typename W>
void onToggled(QAbstractButton* box, W* window, void (W::*handler)()) {
    QObject::connect(box, &QAbstractButton::toggled, window, [window, handler] { (window->*handler)(); });
}

// Runs `handler` of `window` each time the button becomes the selected one, whoever selected it.
template <typename W>
void onSelected(QAbstractButton* button, W* window, void (W::*handler)()) {
    QObject::connect(button, &QAbstractButton::toggled, window, [window, handler](bool on) {
        if (on)
            (window->*handler)();
    });
}

// The same with any handler, which lives as long as `context`.
void onSelected(QAbstractButton* button, QObject* context, const std::function<void()>& handler);

// Sets the hint mode of `options` from the hint button the user selects; the buttons come in
// the order of the modes: none, first letters, vowels, other letters.
void onHintChosen(PrintJob& options, QObject* context, std::initializer_list<QRadioButton*> buttons);

// Shows row `row` of the pop-up; a row it does not have leaves it as it is.
void selectRow(QComboBox* popup, int row);

// Checks the button that stands for `value`; any other value leaves the buttons as they are.
void checkButtonFor(int value, std::initializer_list<std::pair<int, QRadioButton*>> buttons);

// Tab moves through the controls in the order given.
void chainTabOrder(std::initializer_list<QWidget*> controls);

// Checks the hint button of a hint mode: none, first letters, vowels, other letters, in
// that order. An unknown mode leaves the buttons as they are.
void checkHintButton(int hints, std::initializer_list<QRadioButton*> buttons);

// The instructions area of the option windows: wraps its text, shows no scroll bars, moves
// the focus on Tab and takes at most `limit` characters from the user (a text the program
// puts in is shown whole). Its selection is hidden while another control has the focus.
class LimitedTextArea : public QTextEdit {
    Q_OBJECT
public:
    explicit LimitedTextArea(int limit, QWidget* parent = nullptr);

    int limit() const { return limit_; }
    // Shows the text as given, without the user's limit.
    void setTextFromProgram(const QString& text);
    // Whether the text is no longer what the program last put in: the user typed in it.
    bool typedByUser() const;

private:
    void enforceLimit();

    int limit_;
    int lastLength_ = 0;
    bool programChange_ = false;
    QString programText_;
};

} // namespace qv

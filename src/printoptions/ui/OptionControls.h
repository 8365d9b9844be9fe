#pragma once

#include <initializer_list>

#include <QFont>
#include <QTextEdit>

class QGroupBox;
class QRadioButton;
class QWidget;

namespace qv {

// The fonts of the option windows. Their layouts are measured in points of a 72-per-inch
// screen, so a font of n points there is n pixels here; size 0 is the application's own size.
QFont optionFont(const QString& family, int size, bool bold = false);

// Places a control by its bounds in window coordinates, also when it sits in a group box.
void placeInWindow(QWidget* control, int left, int top, int width, int height);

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

private:
    void enforceLimit();

    int limit_;
    int lastLength_ = 0;
    bool programChange_ = false;
};

} // namespace qv

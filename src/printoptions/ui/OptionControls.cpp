#include "printoptions/ui/OptionControls.h"

#include "platform/ui/WindowText.h"

#include <QRadioButton>

#include <QApplication>
#include <QGroupBox>
#include <QTextCursor>

#include <algorithm>

namespace qv {

QFont optionFont(const QString& family, int size, bool bold) {
    QFont f = family.isEmpty() ? QApplication::font() : QFont(family);
    setPixelSize(f, size);
    // Set outright, so a bold group box caption does not make its controls bold.
    f.setBold(bold);
    f.setItalic(false);
    return f;
}

void placeInWindow(QWidget* control, int left, int top, int width, int height) {
    QPoint origin;
    for (QWidget* p = control->parentWidget(); p && !p->isWindow(); p = p->parentWidget())
        origin += p->pos();
    control->setGeometry(left - origin.x(), top - origin.y(), width, height);
}

LimitedTextArea::LimitedTextArea(int limit, QWidget* parent) : QTextEdit(parent), limit_(limit) {
    setLineWrapMode(QTextEdit::WidgetWidth);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setTabChangesFocus(true);
    setAcceptRichText(true);
    QPalette p = palette();
    p.setColor(QPalette::Inactive, QPalette::Highlight, p.color(QPalette::Inactive, QPalette::Base));
    p.setColor(QPalette::Inactive, QPalette::HighlightedText, p.color(QPalette::Inactive, QPalette::Text));
    setPalette(p);
    connect(this, &QTextEdit::textChanged, this, &LimitedTextArea::enforceLimit);
}

void LimitedTextArea::setTextFromProgram(const QString& text) {
    programChange_ = true;
    setPlainText(text);
    programChange_ = false;
    lastLength_ = static_cast<int>(toPlainText().size());
}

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
        c.setPosition(std::max(0, end - over));
        c.setPosition(end, QTextCursor::KeepAnchor);
        programChange_ = true;
        c.removeSelectedText();
        programChange_ = false;
        setTextCursor(c);
    }
    lastLength_ = static_cast<int>(toPlainText().size());
}

void checkHintButton(int hints, std::initializer_list<QRadioButton*> buttons) {
    if (hints >= 0 && hints < static_cast<int>(buttons.size()))
        buttons.begin()[hints]->setChecked(true);
}

} // namespace qv

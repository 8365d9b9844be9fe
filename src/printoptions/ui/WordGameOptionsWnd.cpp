#include "printoptions/ui/WordGameOptionsWnd.h"

#include "text/App.h"
#include "text/Messages.h"
#include "controls/ui/SelectAllField.h"
#include "model/ErrorReport.h"
#include "model/Globals.h"
#include "printoptions/ui/OptionControls.h"
#include "printoptions/ui/PrintStarter.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

namespace qv {

namespace {
const QString kArial = QStringLiteral("Arial");
}

WordGameOptionsWnd::WordGameOptionsWnd(QWidget* parent) : OptionsSheet(parent) {
    setWindowFlags(Qt::Sheet | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
}

QLabel* WordGameOptionsWnd::label(const char* name, const QString& text, int l, int t, int w, int h, bool bold,
                                  int size) {
    auto* s = new QLabel(text, this);
    s->setObjectName(QLatin1String(name));
    s->setFont(optionFont(kArial, size, bold));
    s->setTextInteractionFlags(Qt::NoTextInteraction);
    placeInWindow(s, l, t, w, h);
    return s;
}

QPushButton* WordGameOptionsWnd::button(const char* name, const QString& caption, int l, int t, int w, int h) {
    auto* b = new QPushButton(caption, this);
    b->setObjectName(QLatin1String(name));
    b->setFont(optionFont(kArial, 12));
    b->setAutoDefault(false);
    placeInWindow(b, l, t, w, h);
    return b;
}

void WordGameOptionsWnd::createTitleFields(int titleTop, int instructionsTop, int width, int instructionsHeight,
                                           int left) {
    EditField1 = new SelectAllField(this);
    EditField1->setObjectName(QStringLiteral("EditField1"));
    EditField1->setFont(optionFont(kArial, 12));
    EditField1->setMaxLength(32);
    placeInWindow(EditField1, left, titleTop, width, 22);
    EditField2 = new LimitedTextArea(180, this);
    EditField2->setObjectName(QStringLiteral("EditField2"));
    EditField2->setFont(optionFont(kArial, 12));
    placeInWindow(EditField2, left, instructionsTop, width, instructionsHeight);
}

void WordGameOptionsWnd::createPuzzleGroup(const PuzzleGroup& p) {
    const QFont plain = optionFont(kArial, 12);
    GroupBox3 = new QGroupBox(QStringLiteral("Puzzle"), this);
    GroupBox3->setObjectName(QStringLiteral("GroupBox3"));
    GroupBox3->setFont(optionFont(kArial, 12, true));
    placeInWindow(GroupBox3, p.group.x(), p.group.y(), p.group.width(), p.group.height());
    auto check = [&](const char* name, const QString& caption, const QRect& r) {
        auto* b = new QCheckBox(caption, GroupBox3);
        b->setObjectName(QLatin1String(name));
        b->setFont(plain);
        placeInWindow(b, r.x(), r.y(), r.width(), r.height());
        return b;
    };
    CheckBox1 = check("CheckBox1", p.borderCaption, p.border);
    CheckBox5 = check("CheckBox5", p.solutionCaption, p.solution);
    PopupMenu1 = new QComboBox(GroupBox3);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    PopupMenu1->setFont(plain);
    PopupMenu1->addItems(p.letterCaseRows);
    placeInWindow(PopupMenu1, p.letterCase.x(), p.letterCase.y(), p.letterCase.width(), p.letterCase.height());
    CheckBox6 = check("CheckBox6", p.solutionClueCaption, p.solutionClue);
    ColourBtn = check("ColourBtn", App::kColour(), p.colour);
    DateCB = check("DateCB", App::kName(), p.name);
    DateCB->setToolTip(App::kName1());
}

void WordGameOptionsWnd::connectPuzzleGroup() {
    auto onToggled = [this](QCheckBox* b, void (WordGameOptionsWnd::*handler)()) {
        connect(b, &QCheckBox::toggled, this, [this, handler] { (this->*handler)(); });
    };
    onToggled(CheckBox1, &WordGameOptionsWnd::CheckBox1_Action);
    onToggled(CheckBox5, &WordGameOptionsWnd::CheckBox5_Action);
    connect(PopupMenu1, &QComboBox::currentIndexChanged, this, &WordGameOptionsWnd::PopupMenu1_Change);
    onToggled(CheckBox6, &WordGameOptionsWnd::CheckBox6_Action);
    onToggled(ColourBtn, &WordGameOptionsWnd::ColourBtn_Action);
    onToggled(DateCB, &WordGameOptionsWnd::DateCB_Action);
}

void WordGameOptionsWnd::loadSwitches() {
    const Globals& g = globals();
    CheckBox1->setChecked(g.printborder);
    if (CheckBox1->isChecked())
        DateCB->setChecked(true);
    ColourBtn->setChecked(g.printpuzzcolour);
    CheckBox5->setChecked(g.printsolution);
    CheckBox6->setChecked(g.printjumblesolclue);
}

void WordGameOptionsWnd::CheckBox1_Action() { globals().printborder = CheckBox1->isChecked(); }

void WordGameOptionsWnd::CheckBox5_Action() {
    Globals& g = globals();
    if (CheckBox5->isChecked()) {
        g.printsolution = true;
        g.printpuzzle = true;
    } else {
        g.printsolution = false;
    }
    g.solution = 0;
}

void WordGameOptionsWnd::PopupMenu1_Change() {
    if (PopupMenu1->currentIndex() >= 0)
        globals().flettercase = PopupMenu1->currentIndex();
}

void WordGameOptionsWnd::CheckBox6_Action() { globals().printjumblesolclue = CheckBox6->isChecked(); }
void WordGameOptionsWnd::ColourBtn_Action() { globals().printpuzzcolour = ColourBtn->isChecked(); }
void WordGameOptionsWnd::DateCB_Action() { globals().PrintDate = DateCB->isChecked(); }

void WordGameOptionsWnd::closeAndPrint() {
    QWidget* window = parentWidget();
    dispose();
    if (openedKind() > 0)
        globals().worksheet = openedKind();
    try {
        startPrintReport(window);
    } catch (...) {
        HandleMyError(std::current_exception());
    }
}

} // namespace qv

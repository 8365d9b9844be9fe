/*
 * Adds two grid size pop-ups, across and down, to the options sheet the base class builds for the
 * find-a-word puzzle. A row number plus kFindAWordSmallestSide gives the size, and both the change
 * handlers and setGridSize rely on that rule.
 */
#include "printoptions/ui/PrintFWnd.h"

#include "model/Globals.h"
#include "model/SheetChoices.h"
#include "printoptions/FindAWordOptions.h"
#include "printoptions/ui/OptionControls.h"
#include "text/App.h"

#include <QComboBox>
#include <QLabel>
#include <QRadioButton>

namespace qv {

namespace {

const QString kArial = QStringLiteral("Arial");

// Both ends are included: 5 to 7 gives the rows 5, 6 and 7. If from is greater than to, the list
// is empty.
QStringList numberRows(int from, int to) {
    QStringList rows;
    for (int n = from; n <= to; ++n)
        rows << QString::number(n);
    return rows;
}

} // namespace

PrintFWnd::PrintFWnd(QWidget* parent, Globals& state) : SingleOptionsSheet(Kind::FindAWord, parent, state) {
    const QFont plain = optionFont(kArial, 12);
    const ControlMaker make(this, plain, optionFont(kArial, 12, true));
    auto sizeLabel = [&](const char* name, const QString& text, const QRect& r) {
        auto* s = make.label(name, text, plain, r);
        s->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        return s;
    };
    auto sizePopup = [&](const char* name, int last, const QRect& r) {
        auto* p = make.popup(this, name, numberRows(kFindAWordSmallestSide, last), r);
        p->setCurrentIndex(findAWordOpeningGrid(PuzzleKind::FindAWord).width() - kFindAWordSmallestSide);
        return p;
    };
    AcrossLabel = sizeLabel("StaticText4", App::kHorizontal(), QRect(216, 308, 77, 20));
    DownLabel = sizeLabel("StaticText5", App::kVertical(), QRect(388, 309, 89, 20));
    HorzPopupMenu2 = sizePopup("HorzPopupMenu2", kFindAWordMostAcross, QRect(298, 308, 60, 22));
    VertPopupMenu2 = sizePopup("VertPopupMenu2", kFindAWordMostDown, QRect(482, 308, 60, 22));
    // Spoken by the caption beside it, not only as its chosen number.
    AcrossLabel->setBuddy(HorzPopupMenu2);
    DownLabel->setBuddy(VertPopupMenu2);
    // Connected after the opening rows are chosen, so building the window does not write fxzone or
    // fyzone.
    connect(HorzPopupMenu2, &QComboBox::currentIndexChanged, this, &PrintFWnd::HorzPopupMenu2_Change);
    connect(VertPopupMenu2, &QComboBox::currentIndexChanged, this, &PrintFWnd::VertPopupMenu2_Change);
    // The new pop-ups follow EightDirectionsBtn, across before down.
    setTabOrder(EightDirectionsBtn, HorzPopupMenu2);
    setTabOrder(HorzPopupMenu2, VertPopupMenu2);
}

void PrintFWnd::HorzPopupMenu2_Change() {
    // With no row selected the index is -1, which would store a side one below the smallest.
    if (HorzPopupMenu2->currentIndex() >= 0)
        state_.fxzone = HorzPopupMenu2->currentIndex() + kFindAWordSmallestSide;
}

void PrintFWnd::VertPopupMenu2_Change() {
    if (VertPopupMenu2->currentIndex() >= 0)
        state_.fyzone = VertPopupMenu2->currentIndex() + kFindAWordSmallestSide;
}

// Reads the pop-ups themselves, so the size shown is passed on even when neither was changed and
// no handler ran.
void PrintFWnd::setGridSize() {
    chooseFindAWordGrid(state_, HorzPopupMenu2->currentIndex() + kFindAWordSmallestSide,
                        VertPopupMenu2->currentIndex() + kFindAWordSmallestSide);
}

} // namespace qv

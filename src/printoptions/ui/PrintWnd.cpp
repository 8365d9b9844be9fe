#include "printoptions/ui/PrintWnd.h"

#include "model/Globals.h"
#include "model/SheetChoices.h"
#include "printoptions/PrintOptions.h"
#include "printoptions/ui/OptionControls.h"
#include "text/App.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>

#include <algorithm>

namespace qv {

namespace {
const QString kArial = QStringLiteral("Arial");
} // namespace

PrintWnd::PrintWnd(QWidget* parent, Globals& state)
    : SingleOptionsSheet(Kind::Standard,
                         Layout{503, 65, 85, 105, 132, 152, 0, 372, QStringLiteral("Arial")}, parent, state) {
    // The print language, shown but never changeable here: it is chosen with the preferences.
    const ControlMaker make(this, optionFont(kArial, 12), optionFont(kArial, 12, true));
    LanguageLabel = make.label("Label02", App::kPrintLanguage(), make.bold(), {27, 403, 116, 20});
    LanguagePopup = make.popup(this, "LanguagePopup", printLanguageRows(), {27, 426, 84, 22});
    // At the design's width "Portuguese" loses its last letter; there is room beside it for
    // the pop-up's own width, which shows its longest row whole.
    LanguagePopup->resize(std::max(LanguagePopup->width(), LanguagePopup->sizeHint().width()),
                          LanguagePopup->height());
    LanguagePopup->setCurrentIndex(0);
    LanguagePopup->setEnabled(false);
    // A pop-up is read out by its chosen row; its caption says what the row is for.
    LanguageLabel->setBuddy(LanguagePopup);
    connect(LanguagePopup, &QComboBox::currentIndexChanged, this, &PrintWnd::LanguagePopup_Change);
    setTabOrder(AnswerLenBox, LanguagePopup);
    LanguagePopup_Open();
}

void PrintWnd::LanguagePopup_Open() {
    LanguagePopup->setCurrentIndex(printLanguageRowOpening(state_));
}

void PrintWnd::LanguagePopup_Change() {
    // A row without a language (Chinese) leaves the print language as it was.
    if (const auto code = printLanguageCodeOf(LanguagePopup->currentText()))
        choosePrintLanguage(state_, code);
}

} // namespace qv

#pragma once

#include "preferences/PreferenceTable.h"

#include <QColor>
#include <QDialog>

#include <memory>

class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QTabBar;

namespace qv {

class ColourSwatch;
class PreferenceBinding;
class Settings;
class Window;
class SampleStrip;
class SamplePage;
class SelectAllField;
class FontPopup;

// The preferences window: four pages (the print colours with a miniature sheet, the print
// switches, headings and footer, the layout numbers and fonts, and the player password, the
// window-position reset and the print language) over OK, Make Default, Cancel and Preset
// Colours. Most controls write their setting the moment the user changes them; the colours,
// the hint choice and the text fields wait for OK or Make Default. Cancel puts back only the
// four page switches; the close box applies and restores nothing. Make Default writes the
// preferences file. Every opening builds the window afresh from the current settings; the
// controls of the settings the table declares are bound to them by the table
// (PreferenceBinding.h), the others by the window itself.
class PreferenceWnd : public QDialog {
    Q_OBJECT
public:
    // Edit > Preferences and the Prefs tool: opens the window application-modally over
    // `mainWindow` and returns once it has closed. Asked again while open, it comes forward.
    // `window` is the main window as the rest of the program sees it: the window is placed
    // afresh, repainted or quit through it; `settings` are the preferences it shows and sets.
    static void showModal(QWidget* mainWindow, Window& window, Settings& settings);
    // Opens the window without waiting for it to close; the open one when there is one.
    static PreferenceWnd* openOn(QWidget* mainWindow, Window& window, Settings& settings);
    ~PreferenceWnd() override;
    // The open window, or nullptr.
    static PreferenceWnd* current();

    static constexpr int kWidth = 493;
    static constexpr int kHeight = 435;

    // Keeps `code` as the interface language of the next start when the program ships that
    // language, then says the program must shut down and quits. No control offers it.
    void ChangeLanguageTo(const QString& code);

    // Window properties.
    PrintSwitches openingSwitches_; // what Cancel puts back
    QColor TempP1{Qt::black}, TempP2{Qt::black}, TempP3{Qt::black}, TempP4{Qt::black};
    QColor TempP5{Qt::black}, TempP6{Qt::black}, TempP7{Qt::black};
    int tempgposition = 0;
    QColor TempP8{Qt::black};
    QColor TempC1{Qt::black}, TempC2{Qt::black}, TempC3{Qt::black}, TempC4{Qt::black};
    QColor TempC5{Qt::black}, TempC6{Qt::black}, TempC7{Qt::black}, TempC8{Qt::black};

    // The window's own controls.
    QTabBar* tabBar = nullptr;
    QPushButton* ResetBtn = nullptr;
    QPushButton* DefaultBtn = nullptr;
    QPushButton* CancelBtn = nullptr;
    QPushButton* ContinueBtn = nullptr;
    // The pages, in tab order.
    QWidget* page(int index) const { return pages_[index]; }

    // Colour page.
    QLabel* colourIntro = nullptr;
    ColourSwatch *titleSwatch = nullptr, *instructionsSwatch = nullptr, *boxOutlinesSwatch = nullptr,
                 *boxFillSwatch = nullptr, *headingsSwatch = nullptr, *cluesSwatch = nullptr, *borderSwatch = nullptr,
                 *footerSwatch = nullptr;
    QLabel *titleSwatchLabel = nullptr, *instructionsSwatchLabel = nullptr, *boxOutlinesSwatchLabel = nullptr,
           *boxFillSwatchLabel = nullptr, *headingsSwatchLabel = nullptr, *cluesSwatchLabel = nullptr,
           *borderSwatchLabel = nullptr, *footerSwatchLabel = nullptr;
    SamplePage* samplePage = nullptr;
    QLabel *STheader = nullptr, *STInstructions = nullptr, *STPuzzle = nullptr, *STWLHeading = nullptr,
           *sampleDownHeading = nullptr, *STWordlist = nullptr;
    SampleStrip* FooterRect = nullptr;
    QLabel* STFooter = nullptr;
    QCheckBox* blackAndWhiteCheck = nullptr;

    // Printing Options page.
    QLabel* printingIntro = nullptr;
    QGroupBox* puzzleGroup = nullptr;
    QComboBox* gridStylePopup = nullptr;
    QCheckBox *borderCheck = nullptr, *cluesCheck = nullptr, *solutionCheck = nullptr, *footerCheck = nullptr;
    QGroupBox* hintsGroup = nullptr;
    QRadioButton *firstLetterHintRadio = nullptr, *vowelsHintRadio = nullptr, *consonantsHintRadio = nullptr,
                 *noHintRadio = nullptr;
    QLabel *headingsIntro = nullptr, *acrossLabel = nullptr, *downLabel = nullptr, *footerLabel = nullptr;
    SelectAllField *AcrossEF = nullptr, *DownEF = nullptr, *FooterEF = nullptr;

    // Layout page.
    QLabel* layoutIntro = nullptr;
    QGroupBox* clueColumnsGroup = nullptr;
    QRadioButton *twoColumnsRadio = nullptr, *oneColumnRadio = nullptr;
    QComboBox* clueSizePopup = nullptr;
    QLabel* clueSizeLabel = nullptr;
    QComboBox* clueNumberSizePopup = nullptr;
    QLabel* clueNumberSizeLabel = nullptr;
    QGroupBox* solutionStyleGroup = nullptr;
    QRadioButton *fullPageSolutionRadio = nullptr, *smallSolutionRadio = nullptr, *textOnlySolutionRadio = nullptr;
    QLabel *titleFontLabel = nullptr, *clueFontLabel = nullptr, *titleStyleLabel = nullptr;
    QComboBox* titleStylePopup = nullptr;
    QCheckBox* ScaleCheckBox = nullptr;
    QGroupBox* firstWordGroup = nullptr;
    QRadioButton *firstWordVerticalRadio = nullptr, *firstWordHorizontalRadio = nullptr, *firstWordRandomRadio = nullptr;
    FontPopup *titleFontPopup = nullptr, *clueFontPopup = nullptr;
    QLabel* titleSizeLabel = nullptr;
    QComboBox* titleSizePopup = nullptr;
    QLabel* borderThicknessLabel = nullptr;
    QComboBox* borderThicknessPopup = nullptr;

    // Misc page.
    QLabel* passwordLabel = nullptr;
    SelectAllField* PlayerPasswordEF = nullptr;
    QLabel* passwordIntro = nullptr;
    QFrame* passwordSeparator = nullptr;
    QLabel* searchTimeLabel = nullptr;
    QComboBox* searchTimePopup = nullptr;
    QLabel* searchTimeIntro = nullptr;
    QFrame* searchTimeSeparator = nullptr;
    QPushButton* resetPositionButton = nullptr;
    QLabel* resetPositionLabel = nullptr;
    QComboBox* LanguagePopup = nullptr;
    QLabel *printLanguageLabel = nullptr, *printLanguageNote = nullptr;
    QComboBox* InterfaceLanguagePopup = nullptr;
    QLabel *interfaceLanguageLabel = nullptr, *interfaceLanguageNote = nullptr;

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void reject() override;
    void paintEvent(QPaintEvent* e) override;

private:
    PreferenceWnd(QWidget* mainWindow, Window& window, Settings& settings);

    void CreateControls();
    void createColourPage(QWidget* panel);
    void createPrintingPage(QWidget* panel);
    void createLayoutPage(QWidget* panel);
    void createMiscPage(QWidget* panel);
    void connectHandlers();

    void Event_Open();
    void Event_Paint();
    void dispose();

    // Window buttons.
    void showPage(int tab);
    void CancelBtn_Action();
    void DefaultBtn_Action();
    void ContinueBtn_Action();
    void ResetBtn_Action();
    void resetcolours();
    // OK and Make Default take the working colours, the grid position and the texts.
    void takeWindowValues(PreferenceWindowButton button);

    // Colour page.
    void resetpuzzcolours();
    void blackAndWhiteClicked();
    // A swatch press: the chooser with `prompt`, starting at working colour n.
    void pickColour(int n, const QString& prompt);
    QColor& workingColour(int n);
    void showWorkingColour(int n, const QColor& c);

    // Printing Options page.
    void solutionCheckClicked();

    // Misc page.
    void searchTimePopupOpened();
    void searchTimeChosen();
    void LanguagePopup_Open();
    void LanguagePopup_Change();
    void InterfaceLanguagePopup_Open();
    void InterfaceLanguagePopup_Change();
    void resetPositionClicked();

    Window& window_;
    Settings& settings_;
    std::unique_ptr<PreferenceBinding> binding_;
    QWidget* mainWindow_ = nullptr;
    QWidget* pages_[4] = {};
    bool closing_ = false;
};

} // namespace qv

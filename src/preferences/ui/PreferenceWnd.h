#pragma once

#include <QColor>
#include <QDialog>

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
class Window;
class SampleStrip;
class SamplePage;
class SelectAllField;
class cFontPopup;

// The preferences window: four pages (the print colours with a miniature sheet, the print
// switches, headings and footer, the layout numbers and fonts, and the player password, the
// window-position reset and the print language) over OK, Make Default, Cancel and Preset
// Colours. Most controls write their setting the moment the user changes them; the colours,
// the hint choice and the text fields wait for OK or Make Default. Cancel puts back only the
// four page switches; the close box applies and restores nothing. Make Default writes the
// preferences file. Every opening builds the window afresh from the current settings.
class PreferenceWnd : public QDialog {
    Q_OBJECT
public:
    // Edit > Preferences and the Prefs tool: opens the window application-modally over
    // `mainWindow` and returns once it has closed. Asked again while open, it comes forward.
    // `window` is the main window as the rest of the program sees it: the window is placed
    // afresh, repainted or quit through it.
    static void showModal(QWidget* mainWindow, Window& window);
    // Opens the window without waiting for it to close; the open one when there is one.
    static PreferenceWnd* openOn(QWidget* mainWindow, Window& window);
    // The open window, or nullptr.
    static PreferenceWnd* current();

    static constexpr int kWidth = 493;
    static constexpr int kHeight = 435;

    // Keeps `code` as the interface language of the next start when the program ships that
    // language, then says the program must shut down and quits. No control offers it.
    void ChangeLanguageTo(const QString& code);

    // Window properties.
    bool olds = false, oldx = false, oldy = false, oldz = false;
    QColor TempP1{Qt::black}, TempP2{Qt::black}, TempP3{Qt::black}, TempP4{Qt::black};
    QColor TempP5{Qt::black}, TempP6{Qt::black}, TempP7{Qt::black};
    int temphints = 0;
    int tempgposition = 0;
    int tempstartpos = 0;
    QColor TempP8{Qt::black};
    QColor TempC1{Qt::black}, TempC2{Qt::black}, TempC3{Qt::black}, TempC4{Qt::black};
    QColor TempC5{Qt::black}, TempC6{Qt::black}, TempC7{Qt::black}, TempC8{Qt::black};

    // The window's own controls.
    QTabBar* TabPanel1 = nullptr;
    QPushButton* ResetBtn = nullptr;
    QPushButton* DefaultBtn = nullptr;
    QPushButton* CancelBtn = nullptr;
    QPushButton* ContinueBtn = nullptr;
    // The pages, in tab order.
    QWidget* page(int index) const { return pages_[index]; }

    // Colour page.
    QLabel* StaticText10 = nullptr;
    ColourSwatch *Rectangle9 = nullptr, *Rectangle10 = nullptr, *Rectangle11 = nullptr, *Rectangle1 = nullptr,
                 *Rectangle12 = nullptr, *Rectangle13 = nullptr, *Rectangle14 = nullptr, *Rectangle15 = nullptr;
    QLabel *StaticText11 = nullptr, *StaticText12 = nullptr, *StaticText14 = nullptr, *StaticText6 = nullptr,
           *StaticText15 = nullptr, *StaticText16 = nullptr, *StaticText17 = nullptr, *StaticText18 = nullptr;
    SamplePage* RoundRectangle1 = nullptr;
    QLabel *STheader = nullptr, *STInstructions = nullptr, *STPuzzle = nullptr, *STWLHeading = nullptr,
           *StaticText19 = nullptr, *STWordlist = nullptr;
    SampleStrip* FooterRect = nullptr;
    QLabel* STFooter = nullptr;
    QCheckBox* CheckBox6 = nullptr;

    // Printing Options page.
    QLabel* StaticText1 = nullptr;
    QGroupBox* GroupBox4 = nullptr;
    QComboBox* PopupMenu1 = nullptr;
    QCheckBox *CheckBox1 = nullptr, *CheckBox3 = nullptr, *CheckBox5 = nullptr, *CheckBox2 = nullptr;
    QGroupBox* GroupBox1 = nullptr;
    QRadioButton *RadioButton1 = nullptr, *RadioButton2 = nullptr, *RadioButton3 = nullptr, *RadioButton14 = nullptr;
    QLabel *StaticText2 = nullptr, *StaticText3 = nullptr, *StaticText4 = nullptr, *StaticText5 = nullptr;
    SelectAllField *AcrossEF = nullptr, *DownEF = nullptr, *FooterEF = nullptr;

    // Layout page.
    QLabel* StaticText7 = nullptr;
    QGroupBox* GroupBox5 = nullptr;
    QRadioButton *RadioButton15 = nullptr, *RadioButton20 = nullptr;
    QComboBox* PopupMenu2 = nullptr;
    QLabel* StaticText8 = nullptr;
    QComboBox* PopupMenu3 = nullptr;
    QLabel* StaticText9 = nullptr;
    QGroupBox* GroupBox6 = nullptr;
    QRadioButton *RadioButton17 = nullptr, *RadioButton18 = nullptr, *RadioButton19 = nullptr;
    QLabel *StaticText13 = nullptr, *StaticText20 = nullptr, *StaticText21 = nullptr;
    QComboBox* PopupMenu6 = nullptr;
    QCheckBox* ScaleCheckBox = nullptr;
    QGroupBox* GroupBox7 = nullptr;
    QRadioButton *RadioButton11 = nullptr, *RadioButton12 = nullptr, *RadioButton13 = nullptr;
    cFontPopup *PopupMenu4 = nullptr, *PopupMenu5 = nullptr;
    QLabel* StaticText23 = nullptr;
    QComboBox* PopupMenu7 = nullptr;
    QLabel* StaticText24 = nullptr;
    QComboBox* PopupMenu8 = nullptr;

    // Misc page.
    QLabel* StaticText25 = nullptr;
    SelectAllField* PlayerPasswordEF = nullptr;
    QLabel* StaticText26 = nullptr;
    QFrame* Separator1 = nullptr;
    QLabel* StaticText27 = nullptr;
    QComboBox* PopupMenu10 = nullptr;
    QLabel* StaticText28 = nullptr;
    QFrame* Separator2 = nullptr;
    QPushButton* PushButton1 = nullptr;
    QLabel* Label01 = nullptr;
    QComboBox* LanguagePopup = nullptr;
    QLabel *Label02 = nullptr, *Label03 = nullptr;

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void reject() override;
    void paintEvent(QPaintEvent* e) override;

private:
    PreferenceWnd(QWidget* mainWindow, Window& window);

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
    void TabPanel1_Change(int tab);
    void CancelBtn_Action();
    void DefaultBtn_Action();
    void ContinueBtn_Action();
    void ResetBtn_Action();
    void resetcolours();

    // Colour page.
    void resetpuzzcolours();
    void CheckBox6_Action();
    // A swatch press: the chooser with `prompt`, starting at working colour n.
    void pickColour(int n, const QString& prompt);
    QColor& workingColour(int n);
    void showWorkingColour(int n, const QColor& c);

    // Printing Options page.
    void CheckBox1_Action();
    void CheckBox2_Action();
    void CheckBox3_Action();
    void CheckBox5_Action();
    void PopupMenu1_Change();

    // Layout page.
    void PopupMenu2_Change();
    void PopupMenu3_Change();
    void PopupMenu6_Change();
    void PopupMenu7_Change();
    void PopupMenu8_Change();
    void ScaleCheckBox_Action();
    void PopupMenu4_Open();
    void PopupMenu5_Open();

    // Misc page.
    void PopupMenu10_Open();
    void PopupMenu10_Change();
    void LanguagePopup_Open();
    void LanguagePopup_Change();
    void PushButton1_Action();

    // The rows the pop-ups and the clue-column buttons show, written to their settings: a
    // setting that no row offered opened on its default row, and applying takes that row.
    void takeShownRows();

    Window& window_;
    QWidget* mainWindow_ = nullptr;
    QWidget* pages_[4] = {};
    bool closing_ = false;
};

} // namespace qv

#pragma once

#include "printoptions/ui/OptionsSheet.h"

#include <QColor>

class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace qv {

class ColourSwatch;
class Globals;
class LimitedTextArea;
class SelectAllField;
class WebExportOptions;
class Workspace;

// "Web Page Options": the title, instructions, clue style, answer lengths, solution page
// and three page colours of the web export. It loads them from the state and the web page
// choices it is given when it opens, writes the clue style and the switches as they are
// clicked and the rest at OK, and OK then starts the export of the kind `htmltype` names.
// Controls that the chosen kind's pages do not read are disabled. Cancel, or closing the
// window, puts back the print switches and the instructions as they were at opening.
class PrintHTMLWnd : public OptionsSheet {
    Q_OBJECT
public:
    // The window on `parent`, made on `state` and the session's web page choices and files
    // when there is none.
    static PrintHTMLWnd* instanceOn(QWidget* parent, Globals& state, WebExportOptions& web, Workspace& files);
    static bool exists();
    // Shows the window as a sheet on `parent`, on the choices in `state`; once OK has closed
    // it, runs the export.
    static void showModal(QWidget* parent, Globals& state, WebExportOptions& web, Workspace& files);

    void Event_Open() override;

    // The colour strings of a colour: six upper-case hexadecimal digits.
    static QString hexColour(const QColor& colour);

    QLabel* ImageWell1 = nullptr;
    QLabel* IntroText = nullptr;
    QLabel* TitlePrompt = nullptr;
    SelectAllField* TitleField = nullptr;
    QLabel* InstructionsPrompt = nullptr;
    LimitedTextArea* InstructionsArea = nullptr;
    QGroupBox* OptionsGBox = nullptr;
    QRadioButton* StandardCluesBtn = nullptr;
    QRadioButton* AnagramCluesBtn = nullptr;
    QRadioButton* MysteryCluesBtn = nullptr;
    QCheckBox* AnswerLenBox = nullptr;
    QCheckBox* PrintHTMLSolCB = nullptr;
    ColourSwatch* Rectangle3 = nullptr;
    ColourSwatch* Rectangle5 = nullptr;
    QLabel* SampleText = nullptr;
    ColourSwatch* Rectangle4 = nullptr;
    QGroupBox* ColoursGBox = nullptr;
    QLabel* ColourHint = nullptr;
    ColourSwatch* Rectangle9 = nullptr;
    QLabel* TitleBarLabel = nullptr;
    ColourSwatch* Rectangle1 = nullptr;
    QLabel* BackgroundLabel = nullptr;
    ColourSwatch* Rectangle2 = nullptr;
    QLabel* TextLabel = nullptr;
    QPushButton* CancelBtn = nullptr;
    QPushButton* OKBtn = nullptr;

    // The working colours while the window is open.
    QColor TempP1;
    QColor TempP2;
    QColor TempP3;

protected:
    QPushButton* cancelButton() const override { return CancelBtn; }

private:
    PrintHTMLWnd(QWidget* parent, Globals& state, WebExportOptions& web, Workspace& files);
    void dispose() override;

    void Rectangle9_MouseDown();
    void Rectangle1_MouseDown();
    void Rectangle2_MouseDown();
    void CancelBtn_Action();
    void OKBtn_Action();
    void showTextColour();
    void enableForKind(int htmltype);

    WebExportOptions& web_;
    Workspace& files_;
    QString openingInstructions_;
    bool confirmed_ = false;
};

} // namespace qv

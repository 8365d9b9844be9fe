#pragma once

#include "model/PuzzleKind.h"

#include <QColor>
#include <QDialog>
#include <QImage>

#include <map>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTextEdit;

namespace qv {

class BevelButton;
class DocumentRoutines;
class Globals;
class Window;
class Workspace;

// The rounded frame around the chooser's preview, filled for the current appearance.
class ChooserFrame : public QWidget {
    Q_OBJECT
public:
    explicit ChooserFrame(QWidget* parent);
    QColor fill() const { return fill_; }
    void setFill(const QColor& c);

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    QColor fill_ = Qt::white;
};

// The preview of the picked kind: its picture drawn as it is from the top-left corner.
class ChooserPreview : public QWidget {
    Q_OBJECT
public:
    explicit ChooserPreview(QWidget* parent);
    QString pictureName() const { return name_; }
    void setPicture(const QString& name);

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    QString name_;
    QImage picture_;
};

// The puzzle kind chooser: a button for each kind whose record places one in one of four
// groups and, for the picked kind (Pworksheet), its title, description and preview, with the
// current document's name.
// Continue makes the picked kind current and asks where its words come from; Cancel empties
// the word-puzzle lists; closing the chooser in any way returns to the standard crossword.
// A kind whose print options window does not exist yet cannot be picked.
class MenuWnd : public QDialog {
    Q_OBJECT
public:
    // The open chooser, or nullptr; with a window, the open chooser or a new one on
    // `parent`, the window `host` (its open steps run as it is made) and its document
    // routines, which the windows it leads to start a new crossword through.
    static MenuWnd* instance();
    static MenuWnd* instance(QWidget* parent, Globals& state, Workspace& files, Window& host,
                             DocumentRoutines& documents);
    static bool exists();
    // Shows the chooser without waiting, or brings the open one forward.
    static void showChooser(QWidget* parent, Globals& state, Workspace& files, Window& host,
                            DocumentRoutines& documents);

    void resetbuttons();
    void Redraw();
    // The current document's name, as the chooser shows it.
    void showCurrentFile();

    // The kind button of `kind`; none for a kind the chooser does not offer.
    BevelButton* kindButton(PuzzleKind kind) const;

    ChooserFrame* RoundRectangle1 = nullptr;
    ChooserPreview* PreviewCanvas = nullptr;
    QTextEdit* DescriptionEF = nullptr;
    QLabel* CurrentFileLabel = nullptr;
    QLabel* CurrentFileText = nullptr;
    QPushButton* CreateBtn = nullptr;
    QPushButton* CancelBtn = nullptr;
    QGroupBox* CrosswordsGBox = nullptr;
    QGroupBox* FindAWordGBox = nullptr;
    QGroupBox* JumbleGBox = nullptr;
    QGroupBox* MiscellaneousGBox = nullptr;
    QLabel* IntroText = nullptr;
    QLineEdit* TitleEF = nullptr;

protected:
    void paintEvent(QPaintEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void reject() override;
    // A kind button keeps every key it is sent; Return and Escape on it still work the window.
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    MenuWnd(QWidget* parent, Globals& state, Workspace& files, Window& host, DocumentRoutines& documents);
    void CreateControls();
    void Event_Open();
    void Event_Close();
    void KindButton_Action(PuzzleKind kind);
    void CreateBtn_Action();
    void CancelBtn_Action();
    // The picked kind's title, description and preview.
    void showKind(PuzzleKind kind);
    // Continue only for a kind that can be made.
    void enableContinue();
    // The picked kind's button takes the focus, so Tab goes on from the kind shown.
    void focusPickedKind();

    Globals& state_;
    Workspace& files_;
    Window& host_;
    DocumentRoutines& documents_;
    std::map<PuzzleKind, BevelButton*> kindButtons_;
};

} // namespace qv

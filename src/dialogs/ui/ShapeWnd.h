#pragma once

#include <QWidget>

class QLabel;
class QPushButton;

namespace qv {

class GridLock;
class DocumentRoutines;
class Globals;
class Window;
class Workspace;

// The shape editor: the user colours cells of the full 25 by 20 grid to draw a crossword
// shape, opens and saves shapes as shape files, and applies the shape to the crossword.
// The grid writes every click straight into the shared shape mask; the crossword takes the
// shape only when OK copies the mask into it, and any other way of closing (Cancel, Escape,
// the close box) puts the puzzle's shape back as its last step left it. Modeless, one
// instance, destroyed on close.
class ShapeWnd : public QWidget {
    Q_OBJECT
public:
    // The open editor, or nullptr; with a window, the open editor or a new one beside it.
    // A shape file dropped on it starts a new document of `documents`, the window's document
    // routines.
    static ShapeWnd* instance();
    static ShapeWnd* instance(QWidget* parent, Globals& state, Workspace& files, Window& host,
                              DocumentRoutines& documents);
    static bool exists();
    // Shows the editor, modeless, beside the window `parent`, the window `host`.
    static void showEditor(QWidget* parent, Globals& state, Workspace& files, Window& host,
                           DocumentRoutines& documents);

    // Empties the mask.
    void Clearshape();
    // Reads a shape file into the mask; one that cannot be read is refused with an alert
    // and leaves the mask as it was.
    void LaunchShape(const QString& file);
    // Lets the user choose a shape file and reads it.
    void Loadshape();

    void ApplyButton_Action();
    void CancelBtn_Action();
    void ColourButton_Action();
    void ClearBtn_Action();
    void LoadBtn_Action();
    void SaveBtn_Action();

    // The folder the Save button's dialog starts in, made when missing.
    static QString shapesFolder();

    GridLock* ShapeGrid() const { return shapeGrid_; }
    QPushButton* ApplyButton() const { return applyButton_; }
    QPushButton* CancelBtn() const { return cancelBtn_; }
    QPushButton* ColourButton() const { return colourButton_; }
    QPushButton* ClearBtn() const { return clearBtn_; }
    QPushButton* LoadBtn() const { return loadBtn_; }
    QPushButton* SaveBtn() const { return saveBtn_; }
    QLabel* IntroText() const { return introText_; }

    // The state of the Colour button: true while it reads "Green".
    bool erase = false;

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void dragEnterEvent(QDragEnterEvent* e) override;
    void dropEvent(QDropEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    ShapeWnd(QWidget* parent, Globals& state, Workspace& files, Window& host, DocumentRoutines& documents);
    void CreateControls();
    void Event_Open();
    // A dropped shape file: a new puzzle, then the shape.
    void takeDroppedFile(const QString& file);
    // Step 1 of emptying: the grid defined through a 1 by 1 grid and back.
    void redefineGrid();

    Globals& state_;
    Workspace& files_;
    Window& host_;
    DocumentRoutines& documents_;
    GridLock* shapeGrid_ = nullptr;
    QWidget* rectangle1_ = nullptr;
    QPushButton* applyButton_ = nullptr;
    QPushButton* cancelBtn_ = nullptr;
    QPushButton* colourButton_ = nullptr;
    QPushButton* clearBtn_ = nullptr;
    QPushButton* loadBtn_ = nullptr;
    QPushButton* saveBtn_ = nullptr;
    QLabel* introText_ = nullptr;
    bool applied_ = false; // OK took the mask: closing keeps what it did
};

} // namespace qv

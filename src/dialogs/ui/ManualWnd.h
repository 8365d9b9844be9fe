#pragma once

#include <QDialog>

class QComboBox;
class QLabel;
class QPushButton;

namespace qv {

class PuzzleDocument;
class SelectAllField;
class Window;

// The manual placement window: the user types a word (or brings an unused word dragged
// onto the grid) and picks Down or Across; OK readies the word and arms manual placement,
// and the next click in the grid view places it from the clicked cell. Cancel, Escape and
// the close box disarm, and a word still waiting from an earlier OK goes back where it came
// from. A sheet on the main window, shown without waiting; one instance, destroyed on close.
class ManualWnd : public QDialog {
    Q_OBJECT
public:
    // The open sheet, or nullptr; with a window, the open sheet or a new one on it.
    static ManualWnd* instance();
    static ManualWnd* instance(QWidget* parent, PuzzleDocument& doc, Window& host);
    static bool exists();
    // Shows the sheet over `parent`, the window `host`, and returns at once.
    static void showSheet(QWidget* parent, PuzzleDocument& doc, Window& host);

    void OKBtn_Action(); // OK
    void CancelBtn_Action(); // Cancel
    void DirectionPopup_Change();

    SelectAllField* ManualEF() const { return manualEF_; }
    QComboBox* DirectionPopup() const { return directionPopup_; }
    QPushButton* OKBtn() const { return okBtn_; }
    QPushButton* CancelBtn() const { return cancelBtn_; }

    // Cancel, Escape and the close box: no word waits for a click afterwards.
    void reject() override;

protected:
    void keyPressEvent(QKeyEvent* e) override;

private:
    ManualWnd(QWidget* parent, PuzzleDocument& doc, Window& host);
    void CreateControls();
    void Event_Open();

    PuzzleDocument& doc_;
    Window& host_;
    QLabel* introText_ = nullptr;
    QPushButton* okBtn_ = nullptr;
    QPushButton* cancelBtn_ = nullptr;
    SelectAllField* manualEF_ = nullptr;
    QLabel* wordLabel_ = nullptr;
    QComboBox* directionPopup_ = nullptr;
    QLabel* directionLabel_ = nullptr;
    QLabel* imageWell1_ = nullptr;
};

} // namespace qv

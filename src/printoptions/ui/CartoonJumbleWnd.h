#pragma once

#include "printoptions/ui/JumbleOptionsWnd.h"

#include <functional>

class QFrame;
class QMimeData;
class QLabel;
class QPushButton;

namespace qv {

class PuzzleDocument;

// The cartoon jumble's picture well: shows the cartoon scaled into the whole well, or an
// invitation to drop one, and hands a dropped picture file to `onFile`. The cartoon is the one
// of `doc`.
class CartoonCanvas : public QWidget {
    Q_OBJECT
public:
    CartoonCanvas(QWidget* parent, const PuzzleDocument& doc);
    std::function<void(const QString& path)> onFile;
    // What a drop on the well does: a dropped file goes to `onFile`; picture data without a
    // file is ignored. True when the drop carried a file.
    bool takeDrop(const QMimeData* data);

protected:
    void paintEvent(QPaintEvent* e) override;
    void dragEnterEvent(QDragEnterEvent* e) override;
    void dropEvent(QDropEvent* e) override;

private:
    const PuzzleDocument& doc_;
};

// The print options window of the cartoon jumble (kind 10): the jumble window's choices plus
// the cartoon picture (dropped on the well, loaded with Load Graphic, picked from the Pictures
// folder with Photos, removed with Clear) and its caption.
class CartoonJumbleWnd : public SingleOptionsSheet<CartoonJumbleWnd, JumbleOptionsWnd> {
    Q_OBJECT
public:
    void Event_Open() override;

    // Takes the picture in `path` as the cartoon; a file that gives no picture is refused
    // with an alert and the earlier cartoon stays.
    void takePictureFile(const QString& path);

    QLabel* IntroText = nullptr;
    QFrame* Rectangle1 = nullptr;
    CartoonCanvas* Canvas = nullptr;
    QLabel* JumbleWordLabel = nullptr;
    QPushButton* OKBtn = nullptr;
    QPushButton* CancelBtn = nullptr;
    QLabel* JumbleClueLabel = nullptr;
    LimitedTextArea* ClueEF = nullptr;
    QPushButton* LoadBtn = nullptr;
    QLabel* TitlePrompt = nullptr;
    QLabel* InstructionsPrompt = nullptr;
    QPushButton* TestBtn = nullptr;
    QLabel* CaptionLabel = nullptr;
    LimitedTextArea* CaptionEF = nullptr;
    QPushButton* ClearBtn = nullptr;
    QPushButton* PhotosBtn = nullptr;

private:
    friend SingleOptionsSheet<CartoonJumbleWnd, JumbleOptionsWnd>;
    CartoonJumbleWnd(QWidget* parent, Globals& state);
    void OKBtn_Action();
    void LoadBtn_Action();
    void ClearBtn_Action();
    void PhotosBtn_Action();
};

} // namespace qv

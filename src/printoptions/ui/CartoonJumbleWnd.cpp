/*
 * Runs the cartoon jumble's options window and the well that shows its picture. A picture from a
 * drop, the clip art dialog or the Pictures folder goes through takePictureFile, which stores it
 * in the puzzle state and asks the well to repaint. The well holds no copy: it paints from the
 * same state through a const reference, so each change of the picture needs an update call. OK
 * stores the texts first, then has the word choice checked, and prints only if that succeeds.
 */
#include "printoptions/ui/CartoonJumbleWnd.h"
#include "text/FixedText.h"

#include "text/App.h"
#include "text/Messages.h"
#include "controls/ui/SelectAllField.h"
#include "model/Globals.h"
#include "model/SheetChoices.h"
#include "platform/FileDialogs.h"
#include "printoptions/CartoonPicture.h"
#include "printoptions/PrintOptions.h"
#include "printoptions/MissingClues.h"
#include "printoptions/ui/OptionControls.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFrame>
#include <QLabel>
#include <QMimeData>
#include <QPainter>
#include <QPushButton>
#include <QStandardPaths>

#include <climits>

namespace qv {

namespace {
const QString kArial = QStringLiteral("Arial");

// The first local file a drag carries; empty for picture data without a file.
QString droppedFile(const QMimeData* data) {
    // Links that are not local files are passed over, so a web address followed by a file still
    // gives the file. With several files, the first one counts.
    if (!data || !data->hasUrls())
        return QString();
    for (const QUrl& url : data->urls())
        if (url.isLocalFile())
            return url.toLocalFile();
    return QString();
}
} // namespace

// --- The picture well ---------------------------------------------------------------------

CartoonCanvas::CartoonCanvas(QWidget* parent, const PuzzleDocument& doc) : QWidget(parent), doc_(doc) {
    // The well keeps a reference to the document, which therefore has to outlive it.
    setAcceptDrops(true);
    setFocusPolicy(Qt::NoFocus);
}

void CartoonCanvas::paintEvent(QPaintEvent*) {
    QPainter p(this);
    // White goes down first, so transparent parts of a picture show white.
    p.fillRect(rect(), Qt::white);
    const QImage& art = doc_.Jumbleart;
    if (!art.isNull()) {
        // The whole picture fills the well, its proportions not kept.
        p.drawImage(QRectF(0, 0, width(), height()), art);
        return;
    }
    // The invitation to drop a picture.
    p.setPen(QPen(QColor(150, 150, 150), 1, Qt::DashLine));
    // The half pixel centres the one-pixel pen on whole pixels. In a well 150 wide the frame runs
    // from 6.5 to 143.5, which leaves the same margin on both sides.
    p.drawRect(QRectF(6.5, 6.5, width() - 13, height() - 13));
    p.setFont(optionFont(kArial, 12));
    p.setPen(QColor(110, 110, 110));
    p.drawText(rect().adjusted(12, 12, -12, -12), Qt::AlignCenter | Qt::TextWordWrap, App::kPrintJumble10Tip());
}

void CartoonCanvas::dragEnterEvent(QDragEnterEvent* e) {
    // Without this acceptance Qt delivers no drop, so a drag of bare picture data is turned away
    // while still over the well.
    if (!droppedFile(e->mimeData()).isEmpty())
        e->acceptProposedAction();
}

void CartoonCanvas::dropEvent(QDropEvent* e) {
    if (takeDrop(e->mimeData()))
        e->acceptProposedAction();
}

bool CartoonCanvas::takeDrop(const QMimeData* data) {
    // The result tells only that a file was carried. It is true even when the file then proves
    // unreadable, because that alert belongs to the receiver of onFile.
    const QString file = droppedFile(data);
    if (file.isEmpty())
        return false;
    if (onFile)
        onFile(file);
    return true;
}

// --- The window -----------------------------------------------------------------------------

CartoonJumbleWnd::CartoonJumbleWnd(QWidget* parent, Globals& state) : SingleOptionsSheet(parent, state) {
    setWindowTitle(App::kCartoonJumblePrintingOptions());
    setFixedSize(614, 469);
    const QFont plain = optionFont(kArial, 12);
    const ControlMaker make(this, plain, optionFont(kArial, 12, true));

    IntroText = label("StaticText6", App::kPrintJumble10(), 20, 12, 566, 58, true, 14);
    IntroText->setWordWrap(true);
    IntroText->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    createPuzzleGroup({QRect(205, 208, 154, 173), QRect(229, 266, 114, 20), QRect(229, 287, 107, 20),
                       QRect(227, 235, 116, 22), QRect(229, 310, 114, 20), QRect(229, 332, 113, 20),
                       QRect(229, 356, 113, 20), App::kPrintJumble5(), App::kPrintJumble8(), App::kPrintJumble6(),
                       App::kUppercase().split(u'\n')});
    // A starting value only; Event_Open selects the stored letter case.
    LetterCasePopup->setCurrentIndex(1);
    Rectangle1 = new QFrame(this);
    Rectangle1->setObjectName(QStringLiteral("Rectangle1"));
    Rectangle1->setFrameShape(QFrame::Box);
    Rectangle1->setLineWidth(1);
    Rectangle1->setStyleSheet(QStringLiteral("QFrame#Rectangle1 { background: white; border: 1px solid black; }"));
    placeInWindow(Rectangle1, 34, 218, 152, 160);
    // Made after the frame, so it lies above it as a later sibling. It sits one pixel inside on
    // each side (150 by 158 within 152 by 160), which keeps the black border visible.
    Canvas = new CartoonCanvas(this, state_);
    Canvas->setObjectName(QStringLiteral("CartoonCanvas"));
    Canvas->setToolTip(App::kPrintJumble10Tip());
    placeInWindow(Canvas, 35, 219, 150, 158);
    JumbleWordLabel = label("StaticText1", App::kPrintJumble4(), 31, 392, 162, 20);
    JumbleWordLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    OKBtn = button("OKBtn", App::kManualOK(), 524, 427, 69, 22);
    OKBtn->setDefault(true);
    CancelBtn = button("CancelBtn", App::kCancel(), 425, 427, 90, 22);
    JumbleClueLabel = label("StaticText2", App::kPrintJumble3(), 380, 196, 135, 20);
    // INT_MAX leaves the clue practically unlimited, while the caption below stops at 200.
    ClueEF = make.textArea("ClueEF", INT_MAX, {378, 218, 215, 67});
    LoadBtn = button("LoadBtn", App::kLoadGraphic(), 129, 427, 100, 22);
    TitlePrompt = label("StaticText3", App::kPrintJumble1(), 35, 72, 442, 18);
    InstructionsPrompt = label("StaticText4", App::kPrintJumble2(), 35, 122, 442, 18);
    createTitleFields(92, 142, 562, 48, 31);
    // A screen reader names the two fields by the prompts above them.
    TitlePrompt->setBuddy(TitleField);
    InstructionsPrompt->setBuddy(InstructionsArea);
    JumblePopupMenu = make.popup(this, "JumblePopupMenu", {}, {205, 392, 154, 20});
    TestBtn = button("TestBtn", App::kTestWordBtn(), 333, 427, 80, 22);
    FeedbackST = label("FeedbackST", QString(), 378, 393, 215, 19, false);
    QFont italic = plain;
    italic.setItalic(true);
    FeedbackST->setFont(italic);
    FeedbackST->setAlignment(Qt::AlignCenter);
    CaptionLabel = label("StaticText7", App::kPrintJumble9(), 380, 292, 214, 20);
    CaptionEF = make.textArea("CaptionEF", 200, {378, 314, 215, 67});
    ClearBtn = button("ClearBtn", App::kClear(), 241, 427, 80, 22);
    // A screen reader names these by the captions beside them.
    JumbleClueLabel->setBuddy(ClueEF);
    CaptionLabel->setBuddy(CaptionEF);
    JumbleWordLabel->setBuddy(JumblePopupMenu);
    PhotosBtn = button("PhotosBtn", App::kLoadGraphic1(), 37, 427, 80, 22);
    PhotosBtn->setToolTip(App::kLoadGraphic2());
    PhotosBtn->hide();

    // The shared jumble code knows the clue field and these buttons by its own pointers, so they
    // are filled in before its connect calls.
    clueField_ = ClueEF;
    testButton_ = TestBtn;
    cancelButton_ = CancelBtn;
    connectPuzzleGroup();
    connectWordChoice();
    // Capturing this is sound because the well is a child of the window and is destroyed with it.
    Canvas->onFile = [this](const QString& path) { takePictureFile(path); };
    connect(OKBtn, &QPushButton::clicked, this, &CartoonJumbleWnd::OKBtn_Action);
    connect(LoadBtn, &QPushButton::clicked, this, &CartoonJumbleWnd::LoadBtn_Action);
    connect(ClearBtn, &QPushButton::clicked, this, &CartoonJumbleWnd::ClearBtn_Action);
    connect(PhotosBtn, &QPushButton::clicked, this, &CartoonJumbleWnd::PhotosBtn_Action);

    // The picture well is left out, as it takes no keyboard focus.
    chainTabOrder({OKBtn, CancelBtn, ClueEF, LoadBtn, TitleField, InstructionsArea, JumblePopupMenu, TestBtn, CaptionEF,
                   ClearBtn, PhotosBtn, LetterCasePopup, BorderCheck, SolutionCheck, SolutionClueCheck, ColourBtn, DateCB});
}

void CartoonJumbleWnd::Event_Open() {
    Globals& g = state_;
    // The limit follows the title's font size: 36 characters at size 28, for example.
    TitleField->setMaxLength(titleFieldLimit(g.titlesize));
    loadSwitches();
    TitleField->setText(g.Puzzletitle);
    InstructionsArea->setTextFromProgram(g.instructions);
    selectRow(LetterCasePopup, g.lettercase);
    loadWordChoice();
    // The constructor hides this button; opening the window reveals it.
    PhotosBtn->show();
}

void CartoonJumbleWnd::takePictureFile(const QString& path) {
    // The file is read completely before the state is touched, so a failure leaves the earlier
    // cartoon in place.
    const std::optional<QImage> picture = readCartoonPicture(path);
    if (!picture) {
        MessageOkCancel(App::kFormatError(), App::kFormatError1(), QString());
        return;
    }
    // The well reads this same image when it next paints; update only schedules that repaint.
    state_.Jumbleart = *picture;
    Canvas->update();
}

void CartoonJumbleWnd::OKBtn_Action() {
    Globals& g = state_;
    // The texts and the letter case are stored before the word is checked. If the word is refused
    // the window stays open, and what was typed is already in the puzzle.
    retitle(g, TitleField->text(), instructionsFromArea(InstructionsArea->toPlainText()));
    keepTypedTexts(TitleField, InstructionsArea);
    takeJumbleTexts(g, ClueEF->toPlainText(), CaptionEF->toPlainText());
    showWordsInCase(g, LetterCasePopup->currentIndex(), CaseOf::Sheet);
    if (!acceptWordChoice(false))
        return;
    // Shown only once the word is accepted, so a refused OK does not bring up the notice. It names
    // up to 20 words, the default.
    noticeGameWordsLeftOut(state_);
    g.solution = 0;
    g.printpuzzle = true;
    closeAndPrint();
}

void CartoonJumbleWnd::LoadBtn_Action() {
    FileDialogRequest request;
    request.title = App::kOpenGraphicFile();
    request.prompt = App::kOpenGraphicPrompt();
    // The clip art beside the program, else the Documents folder.
    const QString clipArt = QCoreApplication::applicationDirPath() + QStringLiteral("/ClipArt");
    // An empty start leaves the choice of folder to the dialog.
    request.start = QDir(clipArt).exists() ? clipArt : QString();
    request.filter = FileFilter{fixedText("Pictures"), loadGraphicEndings()};
    const QString path = fileDialogs().chooseOpenFile(request);
    // An empty path means no file was chosen; the present cartoon stays.
    if (path.isEmpty())
        return;
    takePictureFile(path);
    LoadBtn->update();
}

void CartoonJumbleWnd::ClearBtn_Action() {
    // A null image is what makes the well paint its invitation again.
    state_.Jumbleart = QImage();
    Canvas->update();
}

void CartoonJumbleWnd::PhotosBtn_Action() {
    // No media browser here: a picture file from the Pictures folder, taken as a dropped one.
    FileDialogRequest request;
    request.title = App::kLoadGraphic2();
    request.prompt = App::kLoadGraphic2();
    request.start = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    request.filter = FileFilter{fixedText("Pictures"), photoEndings()};
    const QString path = fileDialogs().chooseOpenFile(request);
    // Uses the same reader as a drop, so an unreadable file brings the same alert.
    if (!path.isEmpty())
        takePictureFile(path);
}

} // namespace qv

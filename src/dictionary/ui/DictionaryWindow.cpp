#include "dictionary/ui/DictionaryWindow.h"
#include "controls/ui/AccentRoom.h"
#include "dictionary/ui/DictionaryControls.h"
#include "documents/Workspace.h"

#include "text/App.h"
#include "text/Messages.h"
#include "dictionary/DictionaryLanguages.h"
#include "dictionary/DictionaryLoading.h"
#include "dictionary/DictionarySearch.h"
#include "model/Globals.h"
#include "model/SheetChoices.h"
#include "platform/FileDialogs.h"
#include "documents/ListFile.h"

#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QFontMetrics>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStyle>
#include <QThread>
#include <QTreeWidget>

#include <utility>

namespace qv {

namespace {

constexpr int kWidth = 601;
constexpr int kHeight = 374;

using dictui::designFont;
using dictui::label;

QFont systemFont() { return designFont(QString(), 12); }
QFont arial(int pixels, bool bold = false, bool underline = false) {
    return designFont(QStringLiteral("Arial"), pixels, bold, underline);
}

QPushButton* button(QWidget* parent, const QString& name, const QString& text, const QRect& r,
                    const QString& tip = QString()) {
    auto* b = new QPushButton(text, parent);
    b->setObjectName(name);
    b->setGeometry(r);
    b->setFont(systemFont());
    b->setAutoDefault(false);
    if (!tip.isEmpty())
        b->setToolTip(tip);
    return b;
}

QLineEdit* field(QWidget* parent, const QString& name, const QString& text, const QRect& r) {
    auto* e = new QLineEdit(text, parent);
    e->setObjectName(name);
    e->setGeometry(r);
    e->setFont(systemFont());
    e->setAlignment(Qt::AlignCenter);
    return e;
}

} // namespace

DictionaryWindow::DictionaryWindow(Flavour flavour, QWidget* mainWindow, Globals& state, Workspace& files, Window& host)
    : QDialog(mainWindow), state_(state), files_(files), host_(host), mainWindow_(mainWindow), flavour_(flavour) {
    const bool search = flavour == Flavour::Search;
    setWindowTitle(App::kDictionarySearchTitle());
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setWindowModality(Qt::ApplicationModal);
    setFixedSize(kWidth, kHeight);

    EFMaxWords = field(this, QStringLiteral("EFMaxWords"), QStringLiteral("30"), {230, 20, 100, 22});
    inData = field(this, QStringLiteral("inData"), search ? QStringLiteral(".*") : QStringLiteral("{4}"),
                   {230, 56, 100, 22});
    inData->setMaxLength(12);
    UseButton = button(this, QStringLiteral("UseButton"), search ? App::kApply() : App::kAddWord(),
                       {478, 332, 100, 22}, App::kApply1());
    UseButton->setEnabled(false);
    CancelButton = button(this, QStringLiteral("CancelButton"), App::kCancel(), {20, 332, 90, 22});
    if (search)
        OpenButton = button(this, QStringLiteral("OpenButton"), App::kOpenDictBtn(), {120, 332, 120, 22},
                            App::kOpenDictBtn1());
    FindButton = button(this, QStringLiteral("FindButton"), App::kSearch(), {366, 332, 100, 22}, App::kSearch1());
    FindButton->setDefault(true);

    FoundList = new QTreeWidget(this);
    FoundList->setObjectName(QStringLiteral("FoundList"));
    FoundList->setGeometry(385, 20, 187, 271);
    FoundList->setFont(systemFont());
    giveRowsAccentRoom(FoundList);
    FoundList->setColumnCount(1);
    FoundList->setHeaderLabels({App::kWordList()});
    FoundList->setRootIsDecorated(false);
    FoundList->setSelectionMode(QAbstractItemView::SingleSelection);
    FoundList->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    FoundList->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    FoundList->setDragEnabled(false);
    FoundList->header()->setSectionsClickable(false);
    FoundList->header()->setStretchLastSection(true);
    FoundList->setTextElideMode(Qt::ElideRight);
    FoundList->installEventFilter(this);
    // No caption lies beside the list: a screen reader names it by its column's heading.
    FoundList->setAccessibleName(App::kWordList());

    SearchPatternLabel = label(this, QStringLiteral("SearchPatternLabel"), App::kSearchDictHelp(),
                               {27, 114, 320, 112}, arial(13));
    SearchPatternLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    MaxWordsLabel = label(this, QStringLiteral("StaticText1"), App::kSearchDictHelp3(), {107, 17, 118, 20},
                        arial(12, true));
    SearchEntryLabel = label(this, QStringLiteral("StaticText5"), App::kSearchDictHelp2(), {107, 56, 118, 20},
                        arial(12, true));
    SearchPatternTitle = label(this, QStringLiteral("StaticText7"), App::kSearchDictHelp1(), {27, 91, 191, 20},
                        arial(12, true, true));
    if (search) {
        SaveList = button(this, QStringLiteral("SaveList"), App::kSaveList(), {250, 332, 90, 22}, App::kSaveListTip());
        SaveList->setEnabled(false);
    }
    ImageWell1 = dictui::pictureWell(this, {20, 13, 75, 75});

    ShowGBox = new QGroupBox(this);
    ShowGBox->setObjectName(QStringLiteral("GroupBox1"));
    ShowGBox->setGeometry(27, 256, 318, 30);
    WRadioBtn = new QRadioButton(App::kWordsOnly(), ShowGBox);
    WRadioBtn->setObjectName(QStringLiteral("WRadioBtn"));
    WRadioBtn->setGeometry(12, 4, 152, 22);
    WRadioBtn->setFont(arial(12));
    WCRadioBtn = new QRadioButton(App::kWordsClues(), ShowGBox);
    WCRadioBtn->setObjectName(QStringLiteral("WCRadioBtn"));
    WCRadioBtn->setGeometry(174, 4, 137, 22);
    WCRadioBtn->setFont(arial(12));
    WCRadioBtn->setChecked(true);

    LanguagePopup = new QComboBox(this);
    LanguagePopup->setObjectName(QStringLiteral("LanguagePopup"));
    LanguagePopup->setGeometry(484, 302, 94, 22);
    LanguagePopup->setFont(arial(12));
    for (int row = 0; row < kDictionaryLanguageCount; ++row)
        LanguagePopup->addItem(QLatin1String(dictionaryLanguage(row).rowText));
    LanguagePopup->setCurrentIndex(0);
    DictionaryLabel = label(this, QStringLiteral("Label1"), App::kDictionary(), {366, 303, 110, 20}, systemFont());
    DictionaryLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // The two fields and the pop-up have no text of their own: a screen reader names each by
    // the label beside it.
    MaxWordsLabel->setBuddy(EFMaxWords);
    SearchEntryLabel->setBuddy(inData);
    DictionaryLabel->setBuddy(LanguagePopup);
    PatternExamplesText = label(this, QStringLiteral("Label2"), App::kSearchPatternExamples(),
                   {27, 231, 320, 20}, systemFont());
    LoadLabel = label(this, QStringLiteral("LoadLabel"), QString(), {395, 120, 167, 36}, systemFont());
    LoadLabel->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
    LoadLabel->setWordWrap(true);
    LoadLabel->hide();
    LoadProgress = new QProgressBar(this);
    LoadProgress->setObjectName(QStringLiteral("LoadProgress"));
    LoadProgress->setGeometry(405, 160, 147, 16);
    LoadProgress->setRange(0, 0); // the number of rows is known only at the end
    LoadProgress->setTextVisible(false);
    LoadProgress->hide();

    // Handlers are connected once every control exists, so the pop-up's first row raises
    // no change.
    connect(CancelButton, &QPushButton::clicked, this, &DictionaryWindow::CancelButton_Action);
    connect(FindButton, &QPushButton::clicked, this, &DictionaryWindow::FindButton_Action);
    connect(UseButton, &QPushButton::clicked, this, [this] {
        waitForDictionary();
        UseButton_Action();
    });
    connect(LanguagePopup, &QComboBox::currentIndexChanged, this, &DictionaryWindow::LanguagePopup_Change);

    setTabOrder(EFMaxWords, inData);
    setTabOrder(inData, UseButton);
    setTabOrder(UseButton, CancelButton);
    setTabOrder(CancelButton, FindButton);
    setTabOrder(FindButton, FoundList);
    setTabOrder(FoundList, WRadioBtn);
    setTabOrder(WRadioBtn, WCRadioBtn);
    setTabOrder(WCRadioBtn, LanguagePopup);
}

DictionaryWindow::~DictionaryWindow() {
    stopLanguageLoad();
}

bool DictionaryWindow::hasListToSave() const {
    // Save is enabled only while the list holds words a search found; "No Words" and a list
    // emptied by a language change are nothing to save.
    return SaveList && SaveList->isEnabled() && FoundList->topLevelItemCount() > 0;
}

void DictionaryWindow::SaveDictList() {
    // Writing nothing would empty the file the teacher picks, so there is no dialog at all.
    if (!hasListToSave())
        return;
    FileDialogRequest request;
    request.title = App::kSaveMsg();
    request.prompt = App::kFileSaveMsg();
    request.start = files_.currentdir;
    request.suggestedName = QStringLiteral("DiZIRiravadeve.txt");
    request.filter = dictui::textFiles();
    const QString path = fileDialogs().chooseSaveFile(request);
    // The window answered while the dialog or the wait was up: the list is taken as it now
    // stands, and only if it is still one to save.
    if (path.isEmpty() || !waitForDictionary() || !hasListToSave())
        return;
    files_.rememberFolderOf(path);
    writeListFile(path, foundListLines(state_, foundRows(), WRadioBtn->isChecked()));
}

void DictionaryWindow::openModally() {
    closed_ = false;
    LanguagePopup_Open();
    Event_Open();
    // Shown before its notice, so the notice stands over the window; while a language is
    // read, the notice waits for the end of the reading.
    show();
    showOpeningNotice();
    exec();
}

QStringList DictionaryWindow::foundRows() const {
    QStringList rows;
    for (int i = 0; i < FoundList->topLevelItemCount(); ++i)
        rows << FoundList->topLevelItem(i)->text(0);
    return rows;
}

bool DictionaryWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == FoundList && event->type() == QEvent::FocusOut)
        FoundList_LostFocus();
    return QDialog::eventFilter(watched, event);
}

void DictionaryWindow::CancelButton_Action() { reject(); }

void DictionaryWindow::FoundList_LostFocus() {
    FoundList->clearSelection();
    FoundList->setCurrentItem(nullptr);
}

void DictionaryWindow::showPatternControls(bool shown) {
    SearchPatternLabel->setVisible(shown);
    SearchPatternTitle->setVisible(shown);
    PatternExamplesText->setVisible(shown);
    inData->setEnabled(shown);
}

void DictionaryWindow::LanguagePopup_Open() {
    Globals& g = state_;
    const int row = dictionaryRowForCode(g.PrintLanguage);
    if (row < 0) {
        choosePrintLanguage(g, std::nullopt);
        LanguagePopup->setCurrentIndex(0);
    } else {
        LanguagePopup->setCurrentIndex(row);
    }
}

void DictionaryWindow::LanguagePopup_Change() {
    Globals& g = state_;
    const int row = LanguagePopup->currentIndex();
    if (row == DictIn) {
        g.observer().showStandardCursor();
        return;
    }
    DictIn = row;
    // The found words belong to the dictionary being left: none of them is taken or saved.
    UseButton->setEnabled(false);
    if (SaveList)
        SaveList->setEnabled(false);
    FoundList->clear();
    const DictionaryLanguage& lang = dictionaryLanguage(row);
    choosePrintLanguage(g, QString::fromLatin1(lang.codeWritten));
    const bool chinese = isChineseCode(g.PrintLanguage);
    // Chinese entries are listed whatever the pattern, so the search window hides its help.
    if (flavour_ == Flavour::Search)
        showPatternControls(!chinese);
    startLanguageLoad(dictionaryFileForCode(g.PrintLanguage));
    g.observer().showStandardCursor();
}

void DictionaryWindow::showLoading(const QString& language) {
    const bool shown = !language.isEmpty();
    if (shown)
        LoadLabel->setText(App::kLoadingDictionary().arg(language));
    LoadLabel->setVisible(shown);
    LoadProgress->setVisible(shown);
    // One dictionary is read at a time; the pop-up takes the next choice once it is in.
    LanguagePopup->setEnabled(!shown);
}

void DictionaryWindow::startLanguageLoad(const QString& fileName) {
    // The opening sequence asks again for the language the pop-up's open step is reading;
    // that read gives the same dictionary, so the window opens without waiting for it.
    if (isLoading() && load_.path == dictionaryDatabasePath(fileName))
        return;
    waitForDictionary();
    load_ = beginDictionaryLanguageLoad(state_, fileName);
    if (!load_.needsRead)
        return;
    loadResult_ = std::make_shared<DictionaryRead>();
    loadDone_ = std::make_shared<std::atomic<bool>>(false);
    loadStop_ = std::make_shared<std::atomic<bool>>(false);
    loadThread_ = QThread::create([load = load_, result = loadResult_, doneFlag = loadDone_, stop = loadStop_,
                                   window = this] {
        *result = readDictionaryLanguage(load, stop.get());
        doneFlag->store(true);
        // Wakes the interface thread, also when it waits in waitForDictionary.
        QMetaObject::invokeMethod(window, &DictionaryWindow::finishLanguageLoad, Qt::QueuedConnection);
    });
    showLoading(load_.language);
    loadThread_->start();
}

void DictionaryWindow::finishLanguageLoad() {
    // A wake-up left over from a read that waitForDictionary already finished must not stall
    // on the next read.
    if (!loadThread_ || !loadDone_->load())
        return;
    QThread* thread = std::exchange(loadThread_, nullptr);
    thread->wait();
    delete thread;
    showLoading(QString());
    finishDictionaryLanguageLoad(state_, load_, std::move(*loadResult_));
    loadResult_.reset();
    loadDone_.reset();
    loadStop_.reset();
    QMetaObject::invokeMethod(this, &DictionaryWindow::showOpeningNotice, Qt::QueuedConnection);
}

void DictionaryWindow::stopLanguageLoad() {
    if (!loadThread_)
        return;
    loadStop_->store(true);
    QThread* thread = std::exchange(loadThread_, nullptr);
    // The reader looks at the flag at every row, so this is a short wait, not the whole read.
    thread->wait();
    delete thread;
    loadResult_.reset();
    loadDone_.reset();
    loadStop_.reset();
    showLoading(QString());
    state_.dictbuild = false;
}

void DictionaryWindow::showOpeningNotice() {
    Globals& g = state_;
    if (g.initmsg != 0 || isLoading() || !isVisible())
        return;
    g.initmsg = 1;
    const DictionaryNotice notice = openingNotice(g.PrintLanguage);
    MessageOk(notice.message, notice.explanation);
}

bool DictionaryWindow::waitForDictionary() {
    // The window answers while it waits: Cancel or its close box may end it before the
    // words are in, and then the search, the open or the save that waited must not run
    // after the window has gone.
    while (loadThread_ && !loadDone_->load())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    finishLanguageLoad();
    return !closed_;
}

void DictionaryWindow::done(int result) {
    if (result == QDialog::Accepted)
        waitForDictionary();
    else
        stopLanguageLoad();
    closed_ = true;
    QDialog::done(result);
}

void DictionaryWindow::Event_Open() {
    Globals& g = state_;
    // Centred over the main window, 50 pixels below its top.
    const QRect frame(0, 0, width(), height() + 20);
    QRect over = mainWindow_ ? mainWindow_->frameGeometry() : QRect();
    if (over.isEmpty() && QGuiApplication::primaryScreen())
        over = QGuiApplication::primaryScreen()->availableGeometry();
    move(over.left() + (over.width() - frame.width()) / 2, over.top() + 50);

    g.MaxWords = 30;
    EFMaxWords->setText(QStringLiteral("30"));
    EFMaxWords->setEnabled(true);
    if (!g.dictbuild) {
        g.dictbuild = true;
        int row = dictionaryRowForCode(g.PrintLanguage, false);
        if (row < 0) {
            choosePrintLanguage(g, std::nullopt);
            row = 0;
        }
        LanguagePopup->setCurrentIndex(row);
        startLanguageLoad(QLatin1String(dictionaryLanguage(row).databaseFile));
    }
}

void DictionaryWindow::FindButton_Action() {
    if (!waitForDictionary())
        return;
    FoundList->clear();
    const DictionarySearchOutcome out = runDictionarySearch(state_, EFMaxWords->text(), inData->text());
    if (out.maxCorrected)
        EFMaxWords->setText(QStringLiteral("199"));
    if (out.patternDefaulted)
        inData->setText(QStringLiteral(".*"));
    const bool found = out.result == SearchResult::Found;
    // A word wider than the list is cut with an ellipsis; its tip shows it whole.
    const QFontMetrics metrics(FoundList->font());
    const int room = FoundList->viewport()->width() - 2 * FoundList->style()->pixelMetric(QStyle::PM_FocusFrameHMargin);
    for (const QString& w : out.rows) {
        auto* item = new QTreeWidgetItem(QStringList{w});
        if (metrics.horizontalAdvance(w) > room)
            item->setToolTip(0, w);
        FoundList->addTopLevelItem(item);
    }
    if (out.result == SearchResult::NoMatch)
        FoundList->addTopLevelItem(new QTreeWidgetItem(QStringList{App::kNoWords()}));
    // Only a search that listed words leaves something to take or save.
    UseButton->setEnabled(found);
    if (SaveList)
        SaveList->setEnabled(found);
    FoundList->setEnabled(true);
    state_.observer().showStandardCursor();
}

} // namespace qv

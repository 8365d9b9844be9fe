// What a screen reader says for the controls of every window a teacher reaches with the keyboard.

#include "mainwindow/ui/EveryWindow.h"

#include "mainwindow/ui/About.h"
#include "support/SpokenName.h"
#include "text/App.h"

#include <QAbstractScrollArea>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabBar>
#include <QTabWidget>
#include <QTextEdit>
#include <QTemporaryDir>

#include <map>

namespace qv::test {
namespace {

// A box that only shows text (the kind chooser's description) is read out by that text.
bool showsTextOnly(QWidget* c) {
    if (auto* e = qobject_cast<QLineEdit*>(c))
        return e->isReadOnly();
    if (auto* e = qobject_cast<QTextEdit*>(c))
        return e->isReadOnly();
    if (auto* e = qobject_cast<QPlainTextEdit*>(c))
        return e->isReadOnly();
    return false;
}

// The controls of `top` that Tab reaches, on every page of its tabs, which a screen reader
// would announce with no name: neither one of their own nor a caption labelling them.
QStringList namelessControls(QWidget* top) {
    QStringList nameless;
    const auto scan = [&] {
        for (QWidget* c : top->findChildren<QWidget*>()) {
            // A control that hands its focus on (a tab panel to its tabs) is spoken as that one.
            if (!(c->focusPolicy() & Qt::TabFocus) || c->focusProxy() || !c->isVisibleTo(top) || showsTextOnly(c))
                continue;
            if (spokenName(c).trimmed().isEmpty() && spokenLabel(c).trimmed().isEmpty())
                nameless << top->windowTitle() + " / " + c->metaObject()->className() + " " + c->objectName();
        }
    };
    scan();
    for (QTabWidget* tabs : top->findChildren<QTabWidget*>())
        for (int t = 0; t < tabs->count(); ++t) {
            tabs->setCurrentIndex(t);
            scan();
        }
    for (QTabBar* tabs : top->findChildren<QTabBar*>())
        for (int t = 0; t < tabs->count(); ++t) {
            tabs->setCurrentIndex(t);
            QApplication::processEvents();
            scan();
        }
    nameless.removeDuplicates();
    return nameless;
}

// What a screen reader says for a control: its caption when one labels it, else its name.
// A pop-up's own name is its chosen row, so its caption is what tells the user what it is for.
QString spokenFor(QWidget* c) {
    const QString label = spokenLabel(c);
    return label.isEmpty() ? spokenName(c) : label;
}

using SpokenNames = EveryWindowTest;

// Every window: no control Tab reaches is left without a name, and the fields and pop-ups
// whose only name is the caption beside them are spoken with that caption.
TEST_F(SpokenNames, EveryControlTheKeyboardReachesIsNamed) {
    using Expected = std::map<QString, QString>; // object name -> what is spoken
    const auto kindName = [](PuzzleKind k) { return QString::fromLatin1(puzzleKindDescriptor(k).name); };
    const std::map<QString, Expected> expected = {
        {"Preferences",
         {{"AcrossEF", App::kAcross()},
          {"DownEF", App::kDown()},
          {"FooterEF", App::kFooter()},
          {"PlayerPasswordEF", App::kPassword()},
          {"LanguagePopup", App::kDefaultPrintLanguage()},
          {"PopupMenu7", App::kPrefsTitleSize()},
          {"PopupMenu2", App::kClueFont()},
          {"PopupMenu3", App::kClueNumber()},
          {"PopupMenu6", App::kPrefsTitleStyle()},
          {"PopupMenu4", App::kPrefsTitleFont()},
          {"PopupMenu5", App::kPrefsClueFont()},
          {"PopupMenu8", App::kPrefsBorderThickness()}}},
        {"About", {{"TextArea1", App::kDisclaimer()}}},
        {"Dictionary search", {{"FoundList", App::kWordList()}}},
        {"Import preview", {{"RawTA", App::kImportFile()}, {"ListBox1", App::kPreview()}}},
        {"Dictionary extra words", {{"FoundList", App::kWordList()}}},
        {kindName(PuzzleKind::StandardCrossword), {{"LanguagePopup", App::kPrintLanguage()}}},
        {kindName(PuzzleKind::CluelessCrossword), {{"EditField3", App::kCluelessTitle1()}}},
        {kindName(PuzzleKind::FindAWord), {{"HorzPopupMenu2", App::kHorizontal()}, {"VertPopupMenu2", App::kVertical()}}},
        {kindName(PuzzleKind::CartoonJumble),
         {{"ClueEF", App::kPrintJumble3()}, {"CaptionEF", App::kPrintJumble9()}, {"JumblePopupMenu", App::kPrintJumble4()}}},
        {kindName(PuzzleKind::WordJumble), {{"CaptionEF", App::kPrintJumble3()}, {"JumblePopupMenu", App::kPrintJumble4()}}},
    };
    for (const WindowOpener& c : programWindows()) {
        SCOPED_TRACE(c.name.toStdString());
        const auto e = expected.find(c.name);
        const QStringList checked = checkWindowsOpenedBy(
            [&](QWidget* top) {
                EXPECT_EQ(namelessControls(top), QStringList());
                if (e == expected.end())
                    return;
                for (const auto& [object, spoken] : e->second) {
                    auto* control = top->findChild<QWidget*>(object);
                    ASSERT_NE(control, nullptr) << object.toStdString();
                    EXPECT_EQ(spokenFor(control).toStdString(), spoken.toStdString()) << object.toStdString();
                }
            },
            c.open);
        EXPECT_FALSE(checked.isEmpty()) << "no window opened";
    }
}

// The main window: its two word lists lie over the tab panel, outside its pages.
TEST_F(SpokenNames, TheMainWindowsListsAreNamedByTheirTabs) {
    EXPECT_EQ(namelessControls(w), QStringList());
    EXPECT_EQ(spokenName(w->findChild<QWidget*>("ListBox1")), App::kWordList());
    EXPECT_EQ(spokenName(w->findChild<QWidget*>("ListBox2")), App::kUnused());
}

} // namespace
} // namespace qv::test

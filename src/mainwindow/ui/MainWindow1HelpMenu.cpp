// The Help menu: its command rows and handlers, and the help files.
#include "mainwindow/ui/MainWindow1.h"

#include "text/App.h"
#include "text/Catalogue.h"
#include "text/Messages.h"
#include "host/SaveStep.h"
#include "mainwindow/ui/CommandHooks.h"
#include "model/Globals.h"
#include "platform/Alerts.h"
#include "mainwindow/ui/About.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QUrl>

namespace qv {

using namespace commandhooks;

namespace {
// The manual of each Help menu item.
struct ManualItem {
    // Used as the command name when the row is registered.
    const char* item;
    // Bare file name; helpFilePath puts the resource folder in front of it.
    const char* file;
};
// One command is registered per row, so a further manual needs only a row here.
// manualForLanguageCode keeps its own list of the same files, so a renamed manual must be changed
// in both.
const ManualItem kManualItems[] = {
    {"QuorvaneHelpEnglish", "Rurodezo.pdf"},
    {"QuorvaneHelpFrench", "Rurodezo_French.pdf"},
    {"QuorvaneHelpGerman", "Rurodezo_German.pdf"},
    {"QuorvaneHelpSpanish", "Rurodezo_Spanish.pdf"},
    {"QuorvaneHelpItalian", "Rurodezo_Italian.pdf"},
    {"QuorvaneHelpDutch", "Rurodezo_Dutch.pdf"},
    {"QuorvaneHelpSwedish", "Rurodezo_SwedishBW.pdf"},
    {"QuorvaneHelpPortuguese", "Rurodezo_PortugueseBW.pdf"},
    {"QuorvaneHelpTurkish", "Rurodezo_TurkishBW.pdf"},
    {"QuorvaneHelpPolish", "Rurodezo_PolishBW.pdf"},
    {"QuorvaneHelpChinese", "Rurodezo_Chinese.pdf"},
};
} // namespace

void MainWindow1::addHelpCommands() {
    CommandTable& t = commandTable_;
    t.addDefault({"HelpCrossword", {}, {}, always(), {}});
    for (const ManualItem& m : kManualItems) {
        // Captured by value in the handler, which runs long after the loop; each command thus
        // keeps its own file name.
        const QString file = QLatin1String(m.file);
        t.addDefault({QLatin1String(m.item), {}, [this, file] { return HelpManual(file); }, always(), {}});
    }
    t.addDefault({"HelpSamples", {}, [this] { return HelpSamples(); }, always(), {}});
    t.addDefault({"HelpWebSupport", {}, [this] { return HelpWebSupport(); }, always(), {}});
    t.addDefault({"HelpVersionCheck", {}, [this] { return HelpVersionCheck(); }, always(), {}});
    t.addDefault({"AppleAbout", {}, [this] { return AppleAbout(); }, always(), {}});
}

// Returns an absolute path only for an existing regular file. A missing file or a folder gives an
// empty string, which openHelpFile takes as its sign to show the missing-file message.
QString MainWindow1::helpFilePath(const QString& fileName) {
    const QFileInfo f(resourceDir() + QLatin1Char('/') + fileName);
    return f.isFile() ? f.absoluteFilePath() : QString();
}

// Codes are matched exactly and in capitals: "FR" gives the French manual, while "fr", an empty
// code or one outside the table falls through to Rurodezo.pdf.
QString MainWindow1::manualForLanguageCode(const QString& code) {
    static const struct {
        const char* code;
        const char* file;
    } table[] = {
        {"ES", "Rurodezo_Spanish.pdf"}, {"FR", "Rurodezo_French.pdf"},      {"DE", "Rurodezo_German.pdf"},
        {"IT", "Rurodezo_Italian.pdf"}, {"NL", "Rurodezo_Dutch.pdf"},       {"CN", "Rurodezo_Chinese.pdf"},
        {"TR", "Rurodezo_TurkishBW.pdf"}, {"PT", "Rurodezo_PortugueseBW.pdf"}, {"SV", "Rurodezo_SwedishBW.pdf"},
        {"PL", "Rurodezo_PolishBW.pdf"},
    };
    for (const auto& row : table)
        if (code == QLatin1String(row.code))
            return QLatin1String(row.file);
    return QStringLiteral("Rurodezo.pdf");
}

// Two failures are told apart: an empty path shows the caller's own title and text, while a file
// the system cannot open shows a general message containing the path with native separators.
void MainWindow1::openHelpFile(const QString& path, const QString& missingTitle, const QString& missingText) {
    if (path.isEmpty()) {
        MessageOkCancel(missingTitle, missingText, QString());
        return;
    }
    // Without a program for the file the system opens nothing and says nothing itself.
    if (!QDesktopServices::openUrl(QUrl::fromLocalFile(path)))
        MessageOk(App::kHelpNotOpened(),
                  App::kHelpNotOpenedExplanation()
                      .arg(QDir::toNativeSeparators(path)),
                  QString());
}

bool MainWindow1::HelpManual(const QString& file) {
    (void)FindLocale(); // its notes about the system's language come first
    // The path is looked up at each call rather than at registration, so a manual added or removed
    // while the program runs is noticed.
    openHelpFile(helpFilePath(file), App::kHelpMsg(), App::kHelpMsg1());
    return true;
}

bool MainWindow1::HelpSamples() {
    openHelpFile(helpFilePath(QStringLiteral("QVXSamples.pdf")), App::kHelpMsg2(), App::kHelpMsg3());
    return true;
}

bool MainWindow1::HelpWebSupport() {
    QDesktopServices::openUrl(QUrl(About::supportAddress()));
    return false;
}

bool MainWindow1::AppleAbout() {
    About* w = About::instance(this);
    // show() does nothing for a window that is already visible, so raise() and activateWindow()
    // follow to bring it to the front and give it the keyboard.
    w->show();
    w->raise();
    w->activateWindow();
    return false;
}

} // namespace qv

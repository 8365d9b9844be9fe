// The Help menu's handlers and the help files.
#include "mainwindow/ui/MainWindow.h"

#include "text/App.h"
#include "text/Catalogue.h"
#include "text/Messages.h"
#include "host/SaveStep.h"
#include "model/Globals.h"
#include "platform/Alerts.h"
#include "platform/DesktopOpener.h"
#include "mainwindow/ui/About.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QUrl>

namespace qv {

QString MainWindow::helpFilePath(const QString& fileName) {
    const QFileInfo f(resourceDir() + QLatin1Char('/') + fileName);
    return f.isFile() ? f.absoluteFilePath() : QString();
}

QString MainWindow::manualForLanguageCode(const QString& code) {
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

QString MainWindow::manualPath() {
    // The interface's language, or while it is English the system's, as the help has always
    // gone by; the English manual where that language has none.
    const QString language = Catalogue::interfaceLanguage();
    const QString own = helpFilePath(manualForLanguageCode((language.isEmpty() ? FindLocale() : language).toUpper()));
    return own.isEmpty() ? helpFilePath(manualForLanguageCode(QString())) : own;
}

void MainWindow::openHelpFile(const QString& path, const QString& missingTitle, const QString& missingText) {
    if (path.isEmpty()) {
        MessageOkCancel(missingTitle, missingText, QString());
        return;
    }
    // Without a program for the file the system opens nothing and says nothing itself; it
    // tells only once it has looked, which may be later.
    const QString shown = QDir::toNativeSeparators(path);
    const auto notOpened = [shown] {
        MessageOk(App::kHelpNotOpened(), App::kHelpNotOpenedExplanation().arg(shown), QString());
    };
    if (!desktopOpener().openFile(path, notOpened))
        notOpened();
}

bool MainWindow::HelpManual(const QString& file) {
    (void)FindLocale(); // its notes about the system's language come first
    openHelpFile(helpFilePath(file), App::kHelpMsg(), App::kHelpMsg1());
    return true;
}

bool MainWindow::HelpSamples() {
    openHelpFile(helpFilePath(QStringLiteral("QVXSamples.pdf")), App::kHelpMsg2(), App::kHelpMsg3());
    return true;
}

bool MainWindow::HelpWebSupport() {
    QDesktopServices::openUrl(QUrl(About::supportAddress()));
    return false;
}

bool MainWindow::AppleAbout() {
    About* w = About::instance(this);
    w->show();
    w->raise();
    w->activateWindow();
    return false;
}

} // namespace qv

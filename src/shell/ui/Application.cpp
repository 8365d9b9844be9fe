#include "shell/ui/Application.h"

#include "host/OpenDocument.h"
#include "documents/FileTypes.h"
#include "documents/ui/DocumentCommands.h"
#include "documents/ui/RecoveryOffer.h"
#include "mainwindow/ui/MainWindow.h"
#include "platform/DesktopOpener.h"
#include "platform/ui/AltLetterWindows.h"
#include "platform/ui/MessageBoxPresenter.h"
#include "platform/ui/ModalKeyboard.h"
#include "platform/ui/ProgressWindow.h"
#include "platform/ui/QtColourChooser.h"
#include "platform/ui/QtFileDialogs.h"
#include "report/PdfPrinting.h"
#include "shell/BatchPrint.h"
#include "shell/Thumbnail.h"
#include "shell/CommandLine.h"
#include "text/App.h"
#include "text/Catalogue.h"
#include "text/InterfaceLanguage.h"

#include <QEvent>
#include <QFileInfo>
#include <QFileOpenEvent>
#include <QFont>
#include <QIcon>
#include <QIconEngine>
#include <QPainter>
#include <QTimer>

#include <algorithm>
#include <optional>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <unistd.h>

namespace qv {

namespace {
MessageBoxPresenter presenter;
QtFileDialogs dialogs;
QtColourChooser colours;
OpenHelperOpener opener;

// A moment after the main window's first frame, once the window has settled, loads what the
// first print needs, so that print is no slower than later ones and neither the first frame
// nor the events right after it wait for it.
class PrintWarmUp : public QObject {
public:
    explicit PrintWarmUp(QObject* window) : QObject(window) { window->installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* e) override {
        if (e->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            QTimer::singleShot(200, this, [this] {
                warmUpPrinting(globals());
                deleteLater();
            });
        }
        return false;
    }
};

ProgressWindow progressWindow;
}

namespace {
// What the window and a batch alike start with: the program's names and version, and the free
// faces that stand in for the classic ones the puzzles name.
void nameProgram() {
    QCoreApplication::setApplicationName(QStringLiteral("Quorvane"));
    QCoreApplication::setOrganizationDomain(QStringLiteral("quorvane.example.org"));
    QCoreApplication::setApplicationVersion(QStringLiteral(QV_VERSION));
}

void substituteFonts() {
    QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));
    QFont::insertSubstitution(QStringLiteral("Helvetica"), QStringLiteral("Liberation Sans"));
    QFont::insertSubstitution(QStringLiteral("Times"), QStringLiteral("Liberation Serif"));
    QFont::insertSubstitution(QStringLiteral("Times New Roman"), QStringLiteral("Liberation Serif"));
}

// False when the text did not reach `to` whole (a full disk, a closed pipe).
bool writeOut(std::FILE* to, const QString& text) {
    const bool put = std::fputs(text.toLocal8Bit().constData(), to) >= 0 && std::fputc('\n', to) != EOF;
    return std::fflush(to) == 0 && put;
}

// --help and --version: their text is all they do, so one that could not be written is a
// failure, told on standard error, as a script that keeps the text would otherwise take an
// empty file for the answer.
int answer(const QString& text) {
    if (writeOut(stdout, text))
        return 0;
    const int error = errno;
    writeOut(stderr, App::kCommandLineNotWritten().arg(QString::fromLocal8Bit(std::strerror(error))));
    return 1;
}

// Whether the arguments name one of Qt's own options ("-platform" also given as "--platform").
bool namesQtOption(const QStringList& arguments, const char* name) {
    return std::any_of(arguments.cbegin(), arguments.cend(), [name](const QString& a) {
        const QString option = a.startsWith(QLatin1String("--")) ? a.mid(1) : a;
        return option == QLatin1String(name);
    });
}

// Whether Qt is left to choose the platform the window is shown on.
bool platformLeftToQt(const QStringList& arguments) {
    return qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && !namesQtOption(arguments, "-platform");
}

// The window needs a display. Left to find none (a remote shell with no desktop), Qt ends the
// program with an abort and advice to reinstall it; a platform or display named for Qt, on the
// command line or in its environment, is Qt's to try.
bool noDisplayFor(const QStringList& arguments) {
    return platformLeftToQt(arguments) && qEnvironmentVariableIsEmpty("DISPLAY") &&
           qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") && !namesQtOption(arguments, "-display");
}

// A display named that cannot be reached (a DISPLAY left over from a session that has ended)
// ends the program the same way, from inside the application object's making. While Qt
// chooses the platform itself, that ending is the display's fault: the program says so in
// its own words and ends as it does with no display at all. Qt's own lines on what it tried
// come first.
QtMessageHandler messagesBeforeWindow = nullptr;

void unreachableDisplayMessages(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type != QtFatalMsg) {
        if (messagesBeforeWindow)
            messagesBeforeWindow(type, context, message);
        return;
    }
    writeOut(stderr, App::kCommandLineNoDisplay());
    std::_Exit(1);
}

// While a batch's application object is made, Qt's platform set-up looks for a desktop
// session (its runtime folder, a display) and says on standard error what it did not find:
// nothing a run from cron, a service or a root shell lacks for printing, and nothing its user
// did. Those lines are dropped; a fatal one still ends the program with its text.
void platformSetUpMessages(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type == QtFatalMsg)
        writeOut(stderr, qFormatLogMessage(type, context, message));
}

// Printing and exporting from the command line: no window, and no display needed.
int runBatchApplication(int& argc, char** argv, const CommandLine& line) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    nameProgram();
    const QtMessageHandler before = qInstallMessageHandler(platformSetUpMessages);
    QGuiApplication app(argc, argv);
    qInstallMessageHandler(before);
    substituteFonts();
    // A progress line only where someone watches it.
    return runBatch(line, stderr, isatty(fileno(stderr)) ? stderr : nullptr);
}
} // namespace

namespace {

// The program's icon as installed for its menu entry, in share/icons beside the program's
// bin/ folder (a build lays itself out the same way). Its files are read only when a window
// is first drawn with it: reading them costs more than the rest of the start-up's small
// pictures, and a platform that never shows a window's icon never asks.
class InstalledIconEngine final : public QIconEngine {
public:
    void paint(QPainter* p, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
        icon().paint(p, rect, Qt::AlignCenter, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return icon().actualSize(size, mode, state);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        // `size` is in device pixels already.
        return icon().pixmap(size, 1.0, mode, state);
    }
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal) override {
        return pixmap(size, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
        return icon().availableSizes(mode, state);
    }
    bool isNull() override { return icon().isNull(); }
    QString key() const override { return QStringLiteral("InstalledIcon"); }
    QIconEngine* clone() const override { return new InstalledIconEngine; }

private:
    QIcon& icon() {
        if (!icon_) {
            // Taken straight from the installed files, not looked up in the icon themes: that
            // look-up reads the themes' folders, and a dock that draws the theme's icon finds
            // it through the menu entry. Only the sizes of title bars and window switchers are
            // given: an X11 window is handed every size its icon has as it first shows.
            const QString entry = QLatin1String(kDesktopEntry);
            const QString folder =
                QCoreApplication::applicationDirPath() + QStringLiteral("/../share/icons/hicolor/");
            icon_.emplace();
            for (const int side : kWindowIconSides) {
                const QString file = folder + QStringLiteral("%1x%1/apps/").arg(side) + entry + QStringLiteral(".png");
                if (QFileInfo(file).isFile())
                    icon_->addFile(file, QSize(side, side));
            }
        }
        return *icon_;
    }
    std::optional<QIcon> icon_;
};

} // namespace

void nameDesktopEntry() {
    // Without the entry's name a Wayland desktop names the window after the organisation and
    // the program file, which no menu entry is called, and shows it as an unknown program.
    QGuiApplication::setDesktopFileName(QLatin1String(kDesktopEntry));
    QGuiApplication::setWindowIcon(QIcon(new InstalledIconEngine));
}

Application::Application(int& argc, char** argv, const QStringList& files) : QApplication(argc, argv), pending_(files) {
    nameProgram();
    nameDesktopEntry();
    substituteFonts();
    setAlertPresenter(&presenter);
    setFileDialogs(&dialogs);
    setColourChooser(&colours);
    setDesktopOpener(&opener);
    setProgressPresenter(&progressWindow);
    keepAltLetters(*this);
    keepKeyboardOnModalWindows(*this);
    installQtTranslations(Catalogue::interfaceLanguage());
}

Application::~Application() {
    setProgressPresenter(nullptr);
    setDesktopOpener(nullptr);
    setColourChooser(nullptr);
    setFileDialogs(nullptr);
    setAlertPresenter(nullptr);
}

void Application::Event_Open() {
    MainWindow* main = MainWindow::instance();
    if (!printWarmedUp_) {
        printWarmedUp_ = true;
        new PrintWarmUp(main);
    }
    main->bringToFront();
    // Changes a crash or a killed session left unsaved come before any document handed over.
    if (!recoveryOffered_ && main->documents()) {
        recoveryOffered_ = true;
        offerRecoveredChanges(*main->documents(), *main);
    }
    const QStringList files = std::exchange(pending_, {});
    for (const QString& f : files)
        Event_OpenDocument(f);
}

void Application::Event_OpenDocument(const QString& file) {
    MainWindow& window = *MainWindow::instance();
    qv::Event_OpenDocument(globals(), window, window, file);
}

bool Application::event(QEvent* e) {
    if (e->type() == QEvent::FileOpen) {
        Event_OpenDocument(static_cast<QFileOpenEvent*>(e)->file());
        return true;
    }
    return QApplication::event(e);
}

namespace {
// The options Qt's application objects and its X11 platform read from the command line.
bool isQtOption(const QString& argument) {
    static const char* const names[] = {
        "-style",    "-stylesheet", "-widgetcount", "-reverse", "-qmljsdebugger", "-platform",
        "-platformpluginpath", "-platformtheme", "-plugin", "-qwindowgeometry", "-qwindowicon",
        "-qwindowtitle", "-session", "-display", "-geometry", "-dialogs", "-fontengine",
        "-name", "-title", "-visual", "-ncols", "-cmap", "-nograb", "-dograb", "-sync",
    };
    const QString name = argument.section(u'=', 0, 0);
    return std::any_of(std::begin(names), std::end(names), [&name](const char* n) { return name == QLatin1String(n); });
}
} // namespace

int runApplication(int argc, char** argv) {
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    // What the command line says is in the language --lang names, else in the system's; the
    // language kept in the preferences is the window's alone, so a script's messages do not
    // change with it.
    const QString asked = commandLineLanguage(arguments);
    Catalogue::setInterfaceLanguage(startInterfaceLanguage(asked, false));
    CommandLine line = parseCommandLine(arguments);
    // Qt's own options (-platform, -style ...) take one dash; the window's application object
    // takes them off the command line, and what is left is read again. Only a line that names
    // one of them goes that way: any other one-dash word (-h, -v) is refused here, where no
    // display is needed to say so.
    const bool qtOptions = line.mode == CommandLine::Mode::Error &&
                           std::none_of(arguments.cbegin(), arguments.cend(),
                                        [](const QString& a) { return a.startsWith(QLatin1String("--")); }) &&
                           std::any_of(arguments.cbegin(), arguments.cend(), isQtOption);
    if (qtOptions)
        line.mode = CommandLine::Mode::Window;
    switch (line.mode) {
    case CommandLine::Mode::Help:
        return answer(commandLineHelp());
    case CommandLine::Mode::Version:
        return answer(App::kCommandLineVersion().arg(QStringLiteral(QV_VERSION)));
    case CommandLine::Mode::List:
        return answer(commandLineKindList());
    case CommandLine::Mode::Thumbnail:
        // A file manager runs it with or without a desktop: it never shows a window, so it
        // never looks for a display.
        qputenv("QT_QPA_PLATFORM", "offscreen");
        return writeThumbnail(line.files.constFirst(), line.output, line.thumbnailSize, stderr);
    case CommandLine::Mode::Error:
        writeOut(stderr, line.error);
        writeOut(stderr, App::kCommandLineMore());
        return 2;
    case CommandLine::Mode::Pdf:
    case CommandLine::Mode::PdfDir:
    case CommandLine::Mode::PngDir:
    case CommandLine::Mode::SvgDir:
    case CommandLine::Mode::Export:
        return runBatchApplication(argc, argv, line);
    case CommandLine::Mode::Window:
        break;
    }
    if (noDisplayFor(arguments)) {
        writeOut(stderr, App::kCommandLineNoDisplay());
        return 1;
    }
    Catalogue::setInterfaceLanguage(startInterfaceLanguage(asked, true));
    FileTypes::_Initialize(); // the document types exist before the application object
    const bool watchDisplay = platformLeftToQt(arguments);
    if (watchDisplay)
        messagesBeforeWindow = qInstallMessageHandler(unreachableDisplayMessages);
    Application app(argc, argv, line.files);
    if (watchDisplay)
        qInstallMessageHandler(messagesBeforeWindow);
    if (qtOptions) {
        line = parseCommandLine(app.arguments().mid(1));
        if (line.mode != CommandLine::Mode::Window) {
            writeOut(stderr, line.error);
            writeOut(stderr, App::kCommandLineMore());
            return 2;
        }
        app.setPendingFiles(line.files);
    }
    MainWindow::instance(); // the default window, created before the event loop runs
    QTimer::singleShot(0, &app, [&app] { app.Event_Open(); });
    const int rc = app.exec();
    delete MainWindow::existingInstance();
    return rc;
}

} // namespace qv

#include "shell/ui/Application.h"
#include "platform/ui/BackingStorePages.h"

#include "host/OpenDocument.h"
#include "documents/FileTypes.h"
#include "mainwindow/ui/MainWindow1.h"
#include "platform/PaintThreads.h"
#include "platform/ui/MessageBoxPresenter.h"
#include "platform/ui/ProgressWindow.h"
#include "platform/ui/QtColourChooser.h"
#include "platform/ui/QtFileDialogs.h"
#include "report/PdfPrinting.h"

#include <QEvent>
#include <QFileOpenEvent>
#include <QFont>
#include <QTimer>

namespace qv {

namespace {
MessageBoxPresenter presenter;
QtFileDialogs dialogs;
QtColourChooser colours;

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
                warmUpPrinting();
                deleteLater();
            });
        }
        return false;
    }
};

ProgressWindow progressWindow;
}

Application::Application(int& argc, char** argv) : QApplication(argc, argv) {
    setApplicationName(QStringLiteral("Quorvane"));
    setOrganizationDomain(QStringLiteral("quorvane.example.org"));
    setApplicationVersion(QStringLiteral("6.6.7"));
    limitPaintThreads();
    // The puzzles name the classic faces; the free metric-compatible ones stand in for them.
    QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));
    QFont::insertSubstitution(QStringLiteral("Helvetica"), QStringLiteral("Liberation Sans"));
    QFont::insertSubstitution(QStringLiteral("Times"), QStringLiteral("Liberation Serif"));
    QFont::insertSubstitution(QStringLiteral("Times New Roman"), QStringLiteral("Liberation Serif"));
    setAlertPresenter(&presenter);
    setFileDialogs(&dialogs);
    setColourChooser(&colours);
    setProgressPresenter(&progressWindow);
    const QStringList args = arguments();
    for (int i = 1; i < args.size(); ++i)
        pending_ << args[i];
}

Application::~Application() {
    setProgressPresenter(nullptr);
    setColourChooser(nullptr);
    setFileDialogs(nullptr);
    setAlertPresenter(nullptr);
}

void Application::Event_Open() {
    MainWindow1* main = MainWindow1::instance();
    if (!printWarmedUp_) {
        printWarmedUp_ = true;
        new PrintWarmUp(main);
        takeBackingStorePagesAtFirstExpose(main);
    }
    main->bringToFront();
    const QStringList files = std::exchange(pending_, {});
    for (const QString& f : files)
        Event_OpenDocument(f);
}

void Application::Event_OpenDocument(const QString& file) { qv::Event_OpenDocument(*MainWindow1::instance(), file); }

bool Application::event(QEvent* e) {
    if (e->type() == QEvent::FileOpen) {
        Event_OpenDocument(static_cast<QFileOpenEvent*>(e)->file());
        return true;
    }
    return QApplication::event(e);
}

int runApplication(int argc, char** argv) {
    FileTypes::_Initialize(); // the document types exist before the application object
    Application app(argc, argv);
    MainWindow1::instance(); // the default window, created before the event loop runs
    QTimer::singleShot(0, &app, [&app] { app.Event_Open(); });
    const int rc = app.exec();
    delete MainWindow1::existingInstance();
    return rc;
}

} // namespace qv

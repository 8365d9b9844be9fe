/*
 * Sends page requests to a browser driver and waits for the matching answers, one compact JSON
 * object per line in each direction. The driver is reached over a local socket if a server accepts
 * the connection, and otherwise runs as a Node child process; driver_ points at whichever is in
 * use. A request goes from dom() through open(), which calls start() first and then collects input
 * with readMore(). Bytes received but not yet consumed wait in pending_, which start() and open()
 * both cut at newlines.
 */
#include "webexport/browser/BrowserSession.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QJsonDocument>
#include <QLocalSocket>
#include <QStandardPaths>
#include <QUrl>

namespace qv::test {

namespace {

QString chromiumPath() {
    for (const char* name : {"chromium", "chromium-browser"}) {
        const QString found = QStandardPaths::findExecutable(QString::fromLatin1(name));
        if (!found.isEmpty())
            return found;
    }
    return QString();
}

QString toolsDir() { return QStringLiteral(QV_BROWSER_TOOLS_DIR); }

} // namespace

QString fileAddress(const QString& file) { return QUrl::fromLocalFile(file).toString(QUrl::FullyEncoded); }

// Returns the first missing requirement as a phrase that callers can extend into a sentence; an
// empty string means Chromium, Node and both packages were found.
QString BrowserSession::unavailableReason() {
    if (chromiumPath().isEmpty())
        return QStringLiteral("Chromium is not installed (scripts/install-deps.sh --tests installs the Debian package chromium)");
    if (QStandardPaths::findExecutable(QStringLiteral("node")).isEmpty())
        return QStringLiteral("Node is not installed (scripts/install-deps.sh --tests installs the Debian package nodejs)");
    for (const char* package : {"puppeteer-core", "axe-core"}) {
        if (!QFileInfo::exists(QDir(toolsDir()).filePath(QStringLiteral("node_modules/") + QString::fromLatin1(package))))
            return QStringLiteral("the package %1 is not installed in %2 (scripts/install-deps.sh --tests installs it)")
                .arg(QString::fromLatin1(package), toolsDir());
    }
    return QString();
}

BrowserSession& BrowserSession::shared() {
    static BrowserSession session;
    return session;
}

BrowserSession::~BrowserSession() {
    // A server connection is only dropped; the waiting and killing below are for a child process
    // started here.
    if (driver_ == &server_) {
        server_.disconnectFromServer();
        return;
    }
    if (process_.state() == QProcess::NotRunning)
        return;
    // Closing the child's standard input signals end of input, giving it ten seconds to exit by
    // itself before it is killed.
    process_.closeWriteChannel();
    if (!process_.waitForFinished(10000)) {
        process_.kill();
        process_.waitForFinished(5000);
    }
}

bool BrowserSession::readMore(int waitMs) {
    if (driver_ == &server_) {
        // A closed socket may still hold unread bytes, so it counts as finished only once they are
        // drained.
        if (server_.state() != QLocalSocket::ConnectedState && server_.bytesAvailable() == 0)
            return false;
    } else if (process_.state() == QProcess::NotRunning) {
        return false;
    }
    if (driver_->bytesAvailable() > 0 || driver_->waitForReadyRead(waitMs))
        pending_ += driver_->readAll();
    // True means the driver can still be read, not that data came: a wait that timed out also ends
    // here, so callers keep their own time limits.
    return true;
}

bool BrowserSession::start() {
    if (driver_ == &server_ && server_.state() == QLocalSocket::ConnectedState)
        return true;
    if (driver_ == &process_ && process_.state() == QProcess::Running)
        return true;
    // Leftover bytes from an earlier driver would otherwise pass for the new one's first line.
    pending_.clear();
    // The run's browser, where the browser fixture has started one.
    server_.connectToServer(QStringLiteral(QV_BROWSER_SERVER));
    if (server_.waitForConnected(5000)) {
        driver_ = &server_;
    } else {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QV_BROWSER_TOOLS_DIR"), toolsDir());
        env.insert(QStringLiteral("QV_CHROMIUM"), chromiumPath());
        process_.setProcessEnvironment(env);
        process_.setProgram(QStandardPaths::findExecutable(QStringLiteral("node")));
        process_.setArguments({QStringLiteral(QV_BROWSER_DRIVER)});
        process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process_.start();
        driver_ = &process_;
    }
    QElapsedTimer waited;
    waited.start();
    // The driver's first line only shows that it is ready; it is dropped, and whatever follows it
    // stays in pending_.
    while (!pending_.contains('\n')) {
        if (waited.elapsed() > 60000 || !readMore(1000))
            return false;
    }
    pending_ = pending_.mid(pending_.indexOf('\n') + 1);
    return true;
}

QJsonObject BrowserSession::open(const QJsonObject& request) {
    if (!start())
        return QJsonObject{{QStringLiteral("error"), QStringLiteral("the browser did not start")}};
    QJsonObject sent = request;
    const int id = nextId_++;
    sent[QStringLiteral("id")] = id;
    driver_->write(QJsonDocument(sent).toJson(QJsonDocument::Compact) + '\n');
    if (driver_ == &server_)
        server_.waitForBytesWritten(10000);
    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < 180000) {
        const qsizetype end = pending_.indexOf('\n');
        if (end >= 0) {
            const QJsonObject reply = QJsonDocument::fromJson(pending_.left(end)).object();
            pending_ = pending_.mid(end + 1);
            // A reply with another id is discarded. If request 4 timed out and its answer arrives
            // while 5 is awaited, that line is skipped and the next buffered one is tried before
            // reading more.
            if (reply.value(QStringLiteral("id")).toInt() == id)
                return reply;
            continue;
        }
        if (!readMore(500))
            break;
    }
    return QJsonObject{{QStringLiteral("error"), QStringLiteral("the browser gave no answer")}};
}

QString BrowserSession::dom(const QString& file, const QString& userAgent, int waitMs, const QString& waitFor) {
    QJsonObject request{{QStringLiteral("url"), fileAddress(file)}, {QStringLiteral("waitMs"), waitMs}};
    if (!waitFor.isEmpty())
        request[QStringLiteral("waitFor")] = waitFor;
    if (!userAgent.isEmpty())
        request[QStringLiteral("userAgent")] = userAgent;
    // The error objects made by open() have no "dom" entry, so those failures come back as an
    // empty string.
    return open(request).value(QStringLiteral("dom")).toString();
}

} // namespace qv::test

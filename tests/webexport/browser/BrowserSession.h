#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QLocalSocket>
#include <QProcess>
#include <QString>

namespace qv::test {

// The headless Chromium of the test process, reached through the driver script
// (tests/webexport/browser/drive.mjs, run by Node with the packages ./test.sh installs). Under
// CTest one browser serves the whole run (the browser fixture starts it) and this process gets
// a browser context of its own in it; run alone, the process starts a browser of its own on
// first use. Either way it is reused for every page after. See drive.mjs for the requests.
class BrowserSession {
public:
    // Why no browser can run here (no Chromium, no Node or no installed packages); empty when
    // one can.
    static QString unavailableReason();
    static BrowserSession& shared();

    // Opens `request["url"]` in a new tab, does what the request asks and answers with the
    // page's DOM and the results; {"error": ...} when the browser failed or took too long.
    QJsonObject open(const QJsonObject& request);
    // The DOM of a local file once loaded, with an optional user agent: read once the
    // expression `waitFor` holds in the top document (when one is given) and no sooner than
    // `waitMs` after the load.
    QString dom(const QString& file, const QString& userAgent = QString(), int waitMs = 2500, const QString& waitFor = QString());

    ~BrowserSession();

private:
    BrowserSession() = default;
    bool start();

    // Takes what the driver has written since; false once it has gone.
    bool readMore(int waitMs);

    QLocalSocket server_;
    QProcess process_;
    QIODevice* driver_ = nullptr;
    QByteArray pending_;
    int nextId_ = 1;
};

// The address of a local file.
QString fileAddress(const QString& file);

} // namespace qv::test

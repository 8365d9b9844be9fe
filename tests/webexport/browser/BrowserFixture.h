#pragma once

#include "webexport/PlayableSet.h"
#include "webexport/StaticPage.h"
#include "webexport/WebExport.h"
#include "webexport/WebExportFixture.h"
#include "webexport/browser/BrowserSession.h"

#include <QFile>

namespace qv::test {

// The web export fixture for tests that open pages in the process's browser: skipped, saying
// why, where no browser can run; under CI (CI=true), where ./test.sh has installed one, that
// fails instead.
class BrowserFixture : public WebExportFixture {
protected:
    void SetUp() override {
        const QString reason = BrowserSession::unavailableReason();
        if (reason.isEmpty())
            return;
        if (qgetenv("CI") == "true")
            FAIL() << reason.toStdString() << ", and under CI the pages must be tried in a browser.";
        GTEST_SKIP() << reason.toStdString() << ", so the pages are not tried in a browser.";
    }

    // Writes every page kind of the current puzzle into the scratch folder: the static page
    // and its solution, the playable set (setmain.htm) and its solution, the interactive page
    // and its solution, the two-frame page and its template.
    void writeAllKinds() {
        dialogs.choose(path(QStringLiteral("static.html")));
        dialogs.choose(path(QStringLiteral("staticSol.html")));
        ExportHTML(globals(), web, files);
        dialogs.choose(path(QStringLiteral("set.htm")));
        dialogs.choose(path(QStringLiteral("setSol.htm")));
        ExportHTMLPlayable(globals(), web, files);
        web.printhtmlsol = true;
        dialogs.choose(path(QStringLiteral("interactive.html")));
        dialogs.choose(path(QStringLiteral("interactiveSol.html")));
        startWebExport(globals(), web, files, kInteractiveWebPage);
        web.printhtmlsol = false;
        dialogs.choose(path(QStringLiteral("twoframe.html")));
        startWebExport(globals(), web, files, kPlayableWebPage);
        dialogs.choose(path(QStringLiteral("template.html")));
        startWebExport(globals(), web, files, kPlayableWebPageTemplate);
        ASSERT_TRUE(alerts.shown.empty());
        for (const char* file : {"static.html", "staticSol.html", "setmain.htm", "setSol.htm", "interactive.html",
                                 "interactiveSol.html", "twoframe.html", "template.html"})
            ASSERT_TRUE(QFile::exists(path(QString::fromLatin1(file)))) << file;
    }
};

} // namespace qv::test

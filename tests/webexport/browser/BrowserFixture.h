#pragma once

#include "webexport/WebExportFixture.h"
#include "webexport/browser/BrowserSession.h"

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
};

} // namespace qv::test

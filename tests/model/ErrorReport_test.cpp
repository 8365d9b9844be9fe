#include "model/ErrorReport.h"
#include "model/Globals.h"
#include "support/ScriptedAlerts.h"

#include <gtest/gtest.h>
#include <stdexcept>

using namespace qv;
using qv::test::ScriptedAlerts;

namespace {
template <class E>
std::exception_ptr make(const char* what) {
    return std::make_exception_ptr(E(what));
}
} // namespace

TEST(ErrorReport, FiveLinesEndedByCarriageReturns) {
    resetGlobals();
    ScriptedAlerts a;
    // Nothing has drawn yet: the module is empty.
    HandleMyError(make<std::runtime_error>(""));
    globals().rsMyModule = "drawgrid";
    HandleMyError(make<std::out_of_range>("index 26 of 25"));
    ASSERT_EQ(a.plain.size(), 2u);
    EXPECT_EQ(a.plain[0], "An error occurred.\r\rType: Runtime Exception\rModule: \rMessage: \r");
    EXPECT_EQ(a.plain[1], "An error occurred.\r\rType: Out Of Bounds Exception\rModule: drawgrid\rMessage: index 26 of 25\r");
    resetGlobals();
}

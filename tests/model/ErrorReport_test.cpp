/*
 * Checks the exact alert text HandleMyError builds from a captured exception: type, module and
 * message, with \r as the line end.
 */
#include "model/ErrorReport.h"
#include "support/ScriptedAlerts.h"

#include <gtest/gtest.h>
#include <stdexcept>

using namespace qv;
using qv::test::ScriptedAlerts;

namespace {
// E must be constructible from a C string; the exception is captured without being thrown.
template <class E>
std::exception_ptr make(const char* what) {
    return std::make_exception_ptr(E(what));
}
} // namespace

TEST(ErrorReport, FiveLinesEndedByCarriageReturns) {
    ScriptedAlerts a;
    // Nothing was drawing: the module is empty.
    HandleMyError(make<std::runtime_error>(""));
    HandleMyError(make<std::out_of_range>("index 26 of 25"), "drawgrid");
    ASSERT_EQ(a.plain.size(), 2u);
    EXPECT_EQ(a.plain[0], "An error occurred.\r\rType: Runtime Exception\rModule: \rMessage: \r");
    EXPECT_EQ(a.plain[1], "An error occurred.\r\rType: Out Of Bounds Exception\rModule: drawgrid\rMessage: index 26 of 25\r");
}

#include "platform/LateLibrary.h"

#include <gtest/gtest.h>

#include <cstring>
#include <unistd.h>

using namespace qv;

namespace {
// A library of its own, with two functions, for the loader to find.
#define QV_TEST_FUNCTIONS(X) X(strlen) X(getpid)
struct Api {
    QV_TEST_FUNCTIONS(QV_LATE_SLOT)
};
QV_DEFINE_LATE_API(QV_TEST_FUNCTIONS, "libc.so.6")
} // namespace

TEST(LateLibrary, FindsEveryFunctionOrNone) {
    if (!QV_LATE_LIBRARIES)
        GTEST_SKIP() << "built to link the libraries as usual";
    const char* const names[] = {"strlen", "getpid"};
    void* found[2] = {};
    ASSERT_TRUE(openLateLibrary("libc.so.6", names, found, 2));
    EXPECT_NE(found[0], nullptr);
    EXPECT_NE(found[1], nullptr);

    // A function the library lacks leaves every slot empty, the ones found before it too.
    const char* const withMissing[] = {"strlen", "no_such_function_here"};
    EXPECT_FALSE(openLateLibrary("libc.so.6", withMissing, found, 2));
    EXPECT_EQ(found[0], nullptr);
    EXPECT_EQ(found[1], nullptr);

    // So does a library that is not there.
    found[0] = found[1] = &found;
    EXPECT_FALSE(openLateLibrary("libquorvane-no-such-library.so.0", names, found, 2));
    EXPECT_EQ(found[0], nullptr);
    EXPECT_EQ(found[1], nullptr);
}

TEST(LateLibrary, TheTableCallsTheLibrarysFunctions) {
    const Api* functions = api();
    ASSERT_NE(functions, nullptr);
    EXPECT_EQ(api(), functions); // loaded once
    EXPECT_EQ(functions->strlen("quorvane"), 8u);
    EXPECT_EQ(functions->getpid(), getpid());
}

#pragma once

#include "text/Catalogue.h"

#include <QtGlobal>

#include <gtest/gtest.h>

namespace qv::test {

// Each test starts and ends with the shipped tables, read afresh, and an English interface.
class EnglishCatalogueTest : public ::testing::Test {
protected:
    void SetUp() override {
        qunsetenv("QUORVANE_RESOURCES");
        Catalogue::reload();
        Catalogue::setInterfaceLanguage(QString());
    }
    void TearDown() override { SetUp(); }
};

} // namespace qv::test

#pragma once
// The fixture of the tests that share one start of the kit: an 800 x 600 window, started before
// the suite's first test and shut down after its last.
#include <gtest/gtest.h>

#include "platform/kit.h"

class KitSuiteTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        SetGraphicsMode(800, 600, 32, 60);
        SetWindowedMode(1);
        ASSERT_EQ(InitializeLibrary(), 0);
    }
    static void TearDownTestSuite() { ShutdownLibrary(); }
};

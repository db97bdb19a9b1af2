#pragma once

#include <gtest/gtest.h>

namespace nettest {

// Starts and ends every test with fresh registries, an empty connection
// holder, no compressed ids and the default check constants.
class NetTest : public ::testing::Test {
protected:
    void SetUp() override { reset(); }
    void TearDown() override { reset(); }

    static void reset();
};

}  // namespace nettest

// The main of every test program: sets the environment the tests rely on
// (ctest's per-test environment does not survive test discovery), then runs them.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "runtime/app/Log.h"

int main(int argc, char** argv) {
    // No real audio or video device in tests; keep what the caller chose.
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SARNHOLT_SAMPLE_APP", SARNHOLT_SAMPLE_APP_DIR, 0);
    setenv("SARNHOLT_SOURCE_DIR", SARNHOLT_SOURCE_DIR, 0);
    // Tests read the detail lines too (files unpacked, frames sent).
    rt::setLogLevel(rt::LogLevel::DEBUG);
    ::testing::InitGoogleMock(&argc, argv);
    return RUN_ALL_TESTS();
}

// The main of every test program: sets the environment the tests rely on
// (ctest's per-test environment does not survive test discovery), then runs them.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "runtime/app/Log.h"
#include "support/TestPaths.h"

int main(int argc, char** argv) {
    // No real audio or video device in tests; keep what the caller chose.
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    // The build's folders reach the tests through the environment: only this
    // file is compiled with them, so that every other object is the same in
    // any checkout and a compiler cache serves it to another folder.
    setenv("SARNHOLT_SAMPLE_APP", SARNHOLT_SAMPLE_APP_DIR, 0);
    setenv("SARNHOLT_SOURCE_DIR", SARNHOLT_SOURCE_DIR, 0);
    setenv("SARNHOLT_GALLERY_DIR", SARNHOLT_GALLERY_DIR, 0);
    setenv("SARNHOLT_CLIENT_PROGRAM", SARNHOLT_CLIENT_PROGRAM, 0);
    // A data folder of the process's own, removed at its end: no test reads or writes the user's
    // documents (the game's device store and settings among them: a sound switched off there silenced
    // the sound tests), and no two test processes share one.
    char dataHome[] = "/tmp/sarnholt-data-XXXXXX";
    const bool ownDataHome = mkdtemp(dataHome) != nullptr;
    if (ownDataHome) {
        setenv("XDG_DATA_HOME", dataHome, 1);
        setenv(testsupport::TEST_DATA_HOME, dataHome, 1);
    }
    // Tests read the detail lines too (files unpacked, frames sent).
    rt::setLogLevel(rt::LogLevel::DEBUG);
    ::testing::InitGoogleMock(&argc, argv);
    const int status = RUN_ALL_TESTS();
    if (ownDataHome) {
        std::error_code ignored;
        std::filesystem::remove_all(dataHome, ignored);
    }
    // A process runs a whole suite (cmake/SuiteTests.cmake): one whose every
    // test skipped itself is reported skipped, by this line.
    const auto& run = *::testing::UnitTest::GetInstance();
    if (status == 0 && run.test_to_run_count() > 0 && run.skipped_test_count() == run.test_to_run_count())
        std::printf("every test that ran was skipped\n");
    if (ownDataHome) {
        std::error_code ignored;
        std::filesystem::remove_all(dataHome, ignored);
    }
    return status;
}

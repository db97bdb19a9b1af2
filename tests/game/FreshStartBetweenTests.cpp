// Every test of the game's program ends as the client's shutdown ends a run that
// starts again: the holders, services, settings and paths are back as a fresh
// process has them (the device store closed, the extensions' stand-ins gone),
// and the documents folder (inside the data folder the test main made for this
// process) is emptied. So no test finds what one before it left behind (the
// suites run their tests shuffled).
#include <gtest/gtest.h>

#include <filesystem>
#include <system_error>

#include "game/GameShutdown.h"
#include "runtime/io/AppFolders.h"
#include "support/TestPaths.h"

namespace {

class FreshStartBetweenTests : public ::testing::EmptyTestEventListener {
    // After the test's fixture is gone.
    void OnTestEnd(const ::testing::TestInfo&) override {
        game::GameShutdown::releaseForNewStart();
        const rt::AppFolders& folders = rt::AppFolders::getInstance();
        // Only a documents folder inside the data folder the test main made for this process.
        const std::string dataHome = testsupport::testDataHome();
        if (dataHome.empty() || folders.documentsFolder().parent_path() != std::filesystem::path(dataHome))
            return;
        std::error_code ignored;
        std::filesystem::remove_all(folders.documentsFolder(), ignored);
    }
};

[[maybe_unused]] const bool registered = [] {
    ::testing::UnitTest::GetInstance()->listeners().Append(new FreshStartBetweenTests);
    return true;
}();

}  // namespace

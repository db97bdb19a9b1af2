#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/core/GameConfig.h"
#include "game/GameShutdown.h"
#include "game/configs/AssetsPathConfig.h"
#include "game/pusher/PusherFecade.h"
#include "runtime/io/AppFolders.h"
#include "runtime/io/SafePath.h"
#include "support/RenderTestSupport.h"

namespace {

using engine::GameConfig;
using game::AssetsPathConfig;
namespace fs = std::filesystem;

class AssetsPathConfigTest : public ::testing::Test {
protected:
    void SetUp() override {
        rt::AppFolders::getInstance().setAppFolder(app.path());
        rt::AppFolders::getInstance().setDocumentsFolder(documents.path());
    }
    void TearDown() override {
        game::PusherFecade::memo.reset();
        AssetsPathConfig::resetForTests();
        GameConfig::resetForTests();
        rt::AppFolders::getInstance().resetForTests();
    }
    std::string docs() const { return rt::AppFolders::getInstance().documentsFolder().string(); }
    void writeMemo(const std::string& folder) const {
        documents.write(folder + "/" + AssetsPathConfig::MEMO_FILE,
                        std::string("<memo><Resource>3</Resource></memo>"));
    }

    testsupport::TempDir app;
    testsupport::TempDir documents;
};

TEST_F(AssetsPathConfigTest, DefaultsBeforeTheFirstComputation) {
    EXPECT_EQ(AssetsPathConfig::EFFECT_PATH, "assetsPath/effect/");
    EXPECT_EQ(AssetsPathConfig::MODE_PATH, "assetsPath/mode/");
    EXPECT_EQ(AssetsPathConfig::SOUND_PATH, "assetsPath/sound/");
    EXPECT_EQ(AssetsPathConfig::MAP_PATH, "assetsPath/map/");
}

// Languages and database from the app folder until an update has been
// unpacked; effects, bodies, sounds and items always from the writable
// folder; maps always from the app folder.
TEST_F(AssetsPathConfigTest, FoldersBeforeAndAfterAnUpdateAndInDebugBuilds) {
    const std::string writable = docs() + "/kavrel1990jdk3305_sh/";
    const std::string debug = docs() + "/sarnholt_resource_sh/";
    struct Case {
        const char* name;
        bool debugBuild;
        const char* memoIn;  // resource folder holding an update memo, or ""
        std::string fileName, assets, items, sound;
    };
    const Case cases[] = {
        {"fresh install", false, "", docs() + "/kavrel1990jdk3305_sh", "assetsPath/",
         writable + "assetsPath/", writable + "assetsPath/sound/"},
        {"debug build", true, "", debug, debug + "assetsPath/", debug + "assetsPath/",
         debug + "assetsPath/sound/"},
        // Last: its memo stays.
        {"update unpacked", false, "kavrel1990jdk3305_sh", docs() + "/kavrel1990jdk3305_sh",
         writable + "assetsPath/", writable + "assetsPath/", writable + "assetsPath/sound/"},
    };
    for (const Case& c : cases) {
        GameConfig::DEBUG = c.debugBuild;
        if (*c.memoIn) writeMemo(c.memoIn);
        AssetsPathConfig::getInstance().initialize();
        SCOPED_TRACE(c.name);
        EXPECT_EQ(GameConfig::ROOT, "kavrel1990jdk3305_sh/");
        EXPECT_EQ(GameConfig::FILE_NAME, c.fileName);
        EXPECT_EQ(GameConfig::ASSETS_PATH, c.assets);
        EXPECT_EQ(AssetsPathConfig::getInstance().path(), c.assets);
        EXPECT_EQ(GameConfig::ITEM_ASSETS_PATH, c.items);
        EXPECT_EQ(AssetsPathConfig::SOUND_PATH, c.sound);
        EXPECT_EQ(AssetsPathConfig::EFFECT_PATH, c.items + "effect/");
        EXPECT_EQ(AssetsPathConfig::MODE_PATH, c.items + "mode/");
        EXPECT_EQ(AssetsPathConfig::MAP_PATH, "assetsPath/map/");
    }
}

TEST_F(AssetsPathConfigTest, AnUnpackedUpdateIsTakenUpByTheNextComputation) {
    AssetsPathConfig::getInstance().initialize();
    EXPECT_EQ(GameConfig::ASSETS_PATH, "assetsPath/");
    writeMemo("kavrel1990jdk3305_sh");
    AssetsPathConfig::getInstance().reAssetPath();
    EXPECT_EQ(GameConfig::ASSETS_PATH, docs() + "/kavrel1990jdk3305_sh/assetsPath/");
}

// The loading scene shows the memo's numbers from the start; debug builds leave it to the update pipeline.
TEST_F(AssetsPathConfigTest, OutsideDebugBuildsTheMemoIsReadOnceAtStartUp) {
    game::PusherFecade::enrollWithAssetPaths();
    GameConfig::DEBUG = true;
    AssetsPathConfig::getInstance().initialize();
    EXPECT_EQ(game::PusherFecade::memo, nullptr);

    GameConfig::DEBUG = false;
    writeMemo("kavrel1990jdk3305_sh");
    AssetsPathConfig::getInstance().initialize();
    const std::shared_ptr<game::Memo> memo = game::PusherFecade::memo;
    ASSERT_TRUE(memo);
    EXPECT_TRUE(memo->exists());
    EXPECT_EQ(memo->resource(), 3u);
    EXPECT_EQ(memo->url(), fs::path(docs()) / "kavrel1990jdk3305_sh" / AssetsPathConfig::MEMO_FILE);
    AssetsPathConfig::getInstance().reAssetPath();
    EXPECT_EQ(game::PusherFecade::memo, memo) << "the paths' recomputation keeps the memo in use";
}

// The updater enrolls with each start: a client started again reads no memo through the last run's updater.
TEST_F(AssetsPathConfigTest, AStartAfterTheShutdownReadsNoMemoUntilTheUpdaterEnrollsAgain) {
    game::PusherFecade::enrollWithAssetPaths();
    game::GameShutdown::releaseForNewStart();
    SetUp();
    writeMemo("kavrel1990jdk3305_sh");
    AssetsPathConfig::getInstance().initialize();
    EXPECT_EQ(game::PusherFecade::memo, nullptr);
}

TEST_F(AssetsPathConfigTest, AddressesResolveInsideTheirFolder) {
    const fs::path appFolder = rt::AppFolders::getInstance().appFolder();
    const fs::path docsFolder = rt::AppFolders::getInstance().documentsFolder();
    struct Case {
        std::string address;
        fs::path file;
    };
    const Case cases[] = {
        {"/assets/LoginBg.jpg", appFolder / "assets/LoginBg.jpg"},
        {"assetsPath/data/database.cfg", appFolder / "assetsPath/data/database.cfg"},
        {docs() + "/kavrel1990jdk3305_sh/assetsPath/locale/zh-CN/text.lag",
         docsFolder / "kavrel1990jdk3305_sh/assetsPath/locale/zh-CN/text.lag"},
    };
    for (const Case& c : cases) EXPECT_EQ(AssetsPathConfig::localFile(c.address), c.file) << c.address;

    for (const std::string& refused :
         {std::string("../secret"), std::string("/assets/../../secret"), docs() + "/../elsewhere/file",
          std::string("assets\\x"), std::string("")})
        EXPECT_THROW(AssetsPathConfig::localFile(refused), rt::PathError) << refused;
}

}  // namespace

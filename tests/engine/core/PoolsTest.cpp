/*
 * Exercises the state the engine keeps in static members, the shared services in Pools and the run
 * settings in GameConfig, along with the table lookup of StaticData. Statics outlive a single
 * test, so the Pools cases reset them before reading. The texture case writes a pack to a folder,
 * loads it by running frames and then fetches its textures by pack name.
 */
#include "engine/core/Pools.h"

#include <gtest/gtest.h>

#include "engine/core/GameConfig.h"
#include "engine/core/StaticData.h"
#include "runtime/assetpack/AssetPackRegistry.h"
#include "runtime/assetpack/PackFixture.h"
#include "runtime/assets/AssetStore.h"
#include "runtime/events/EventDispatcher.h"

namespace {

using engine::GameConfig;
using engine::Pools;

TEST(RegistryDefaultsTest, RegistryStartsEmptyAndResets) {
    Pools::resetForTests();
    EXPECT_FALSE(Pools::juggler);
    EXPECT_FALSE(Pools::resource);
    EXPECT_FALSE(Pools::staticData);
    EXPECT_FALSE(Pools::eventDispatcher);
    EXPECT_FALSE(Pools::assetsManager);
    EXPECT_FALSE(Pools::language);
    EXPECT_EQ(Pools::DEFAULT_PACK, "UiAssets");

    // The registry may have been empty before the first reset, so two slots are filled to show
    // that a reset really clears them.
    Pools::eventDispatcher = std::make_shared<rt::EventDispatcher>();
    Pools::staticData = std::make_shared<engine::StaticData>();
    Pools::resetForTests();
    EXPECT_FALSE(Pools::eventDispatcher);
    EXPECT_FALSE(Pools::staticData);
}

TEST(RegistryDefaultsTest, UiPackTexturesByPackNameWithUiAssetsByDefault) {
    Pools::resetForTests();
    EXPECT_EQ(Pools::swfAsset(), nullptr);  // no pack registry yet

    packtest::PackFolder folder;
    folder.writeAtlas();
    folder.writeManifest(packtest::manifest(R"("img_red": {"texture": "red"})"));
    Pools::swfAssetsManager = std::make_shared<rt::AssetPackRegistry>();
    EXPECT_EQ(Pools::swfAsset(), nullptr);  // nothing loaded

    // The load completes while frames run: a progress ratio of exactly 1 sets done, which
    // runFrames() polls through the predicate.
    bool done = false;
    Pools::swfAssetsManager->loadPack("UiAssets", folder.path(), [&](double ratio) { done = ratio == 1; });
    ASSERT_GT(packtest::runFrames([&] { return done; }), 0);

    auto textures = Pools::swfAsset();
    ASSERT_NE(textures, nullptr);
    EXPECT_EQ(textures, Pools::swfAsset("UiAssets"));
    EXPECT_NE(textures->getTexture("red"), nullptr);
    // A pack name that was not loaded gives null and does not fall back to the default pack.
    EXPECT_EQ(Pools::swfAsset("UILogin"), nullptr);
    Pools::resetForTests();
}

TEST(RegistryDefaultsTest, RunSettingsHaveTheirInitialValuesAfterReset) {
    // SERVER_LINE has to go from 7 back to 0 but MONEY_FLAG from 3 to 1, so a reset that merely
    // zeroed the fields would fail.
    GameConfig::DEBUG = true;
    GameConfig::SPLASH = true;
    GameConfig::SERVER_LINE = 7;
    GameConfig::MONEY_FLAG = 3;
    GameConfig::KEY = 1;
    GameConfig::GAME_USERPASS = "x";
    GameConfig::SERVER_LIST = rt::Value::array({rt::Value(1)});
    GameConfig::resetForTests();

    EXPECT_FALSE(GameConfig::DEBUG);
    EXPECT_FALSE(GameConfig::SPLASH);
    EXPECT_EQ(GameConfig::SERVER_LINE, 0u);
    EXPECT_EQ(GameConfig::SERVER_PORT, 0u);
    EXPECT_EQ(GameConfig::GAME_SERVER_PORT, 0u);
    EXPECT_EQ(GameConfig::MONEY_FLAG, 1u);
    EXPECT_EQ(GameConfig::KEY, GameConfig::DEFAULT_KEY);
    EXPECT_EQ(GameConfig::CODEMODE, "utf-8");
    EXPECT_TRUE(GameConfig::GAME_USERPASS.empty());
    EXPECT_TRUE(GameConfig::WIDTH_HEIGHT_RATIO.empty());
    EXPECT_TRUE(GameConfig::SERVER_LIST.isUndefined());
}

TEST(RegistryDefaultsTest, StaticDataKeepsOnlyTablesItHasAFieldFor) {
    engine::StaticData data;
    rt::Value rows = rt::Value::object();
    rows.set("1", rt::Value("first"));

    EXPECT_TRUE(data.setTable("effect", rows));
    EXPECT_EQ(data.effect, rows);
    ASSERT_NE(data.table("effect"), nullptr);
    EXPECT_FALSE(data.setTable("item", rows));
    EXPECT_EQ(data.table("item"), nullptr);
    // Table names are case-sensitive: "Effect" is refused although "effect" was just stored.
    EXPECT_FALSE(data.setTable("Effect", rows));
}

}  // namespace

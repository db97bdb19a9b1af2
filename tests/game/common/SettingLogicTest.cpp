/*
 * Checks how the setting switches are read and first written, through the SettingLogic singleton
 * and over a LocalStore kept in a temporary folder. The stored numbers run against intuition: 0
 * stands for on and another whole number for off. Because singletons and static state outlive a
 * test, the fixture resets them around each one. The label test needs the language tree in place
 * before it builds the names.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Pools.h"
#include "game/common/LocalStore.h"
#include "game/common/SettingLogic.h"
#include "game/common/SettingType.h"
#include "runtime/codec/XmlTree.h"
#include "runtime/io/AppFolders.h"
#include "support/RenderTestSupport.h"

namespace {

using game::LocalStore;
using game::SettingLogic;

class SettingLogicTest : public ::testing::Test {
protected:
    // The folder is set before the store is reset, so what the store reads afterwards comes from
    // this test's empty directory.
    void SetUp() override {
        rt::AppFolders::getInstance().setDocumentsFolder(documents.path());
        LocalStore::resetForTests();
    }
    // Also drops the language tree that the label test puts into Pools.
    void TearDown() override {
        LocalStore::resetForTests();
        rt::AppFolders::getInstance().resetForTests();
        engine::Pools::resetForTests();
    }
    testsupport::TempDir documents;
    SettingLogic& logic = SettingLogic::getInstance();
};

TEST_F(SettingLogicTest, FirstReadOnAFreshStoreWritesEveryShownSwitchAsOn) {
    for (const std::string& key : game::SettingType::TypeArr) EXPECT_FALSE(LocalStore::has(key));
    // Asking for one switch is enough to write 0 under each key of TypeArr.
    EXPECT_TRUE(logic.getBuyRemind());
    for (const std::string& key : game::SettingType::TypeArr)
        EXPECT_EQ(LocalStore::get(key), rt::Value(0)) << key;
    // This key is not in TypeArr, so the first-use write passes it by.
    EXPECT_FALSE(LocalStore::has("recommandTaskopen"));

    // Written to the device: a new process reads the same switches.
    LocalStore::put("musicopen2", 1);
    LocalStore::resetForTests();
    EXPECT_FALSE(logic.getOpen("musicopen2"));
    EXPECT_TRUE(logic.getOpen("musicopen1"));
}

TEST_F(SettingLogicTest, ZeroAndNonIntegersReadAsOnOtherIntegersAsOff) {
    LocalStore::put("musicopen1", 0);  // the switches exist: no first-use write
    // Whole numbers count whatever their type: 1.0 is off like 1, but 1.5, the text "1" and true
    // read as on. 1 << 40 has 32 zero low bits, so cutting it to 32 bits would turn it into 0 and
    // wrongly into on.
    const std::pair<rt::Value, bool> cases[] = {
        {rt::Value(0), true},      {rt::Value(1), false},
        {rt::Value(2), false},     {rt::Value(-1), false},
        {rt::Value(1.0), false},   {rt::Value(1.5), true},
        {rt::Value(0.0), true},    {rt::Value(int64_t{1} << 40), false},
        {rt::Value("1"), true},    {rt::Value(true), true},
        {rt::Value::null(), true},
    };
    for (const auto& [value, open] : cases) {
        LocalStore::put("buyRemindOpen", value);
        EXPECT_EQ(logic.getBuyRemind(), open) << value.toText();
    }
    // A deleted key and a key that was never written both read as on.
    LocalStore::del("buyRemindOpen");
    EXPECT_TRUE(logic.getBuyRemind());
    EXPECT_TRUE(logic.getOpen("recommandTaskopen"));

    LocalStore::put("upLvRemindOpen", 1);
    LocalStore::put("noherowarRemindopen", 1);
    EXPECT_FALSE(logic.getBuildeRemind());
    EXPECT_FALSE(logic.getNoHeroRemind());
}

TEST_F(SettingLogicTest, LabelsFollowTheShownKeys) {
    engine::Pools::language = std::make_shared<rt::XmlTree>(rt::XmlTree::parse(
        "<t><more><set1>Effects</set1><set2>Music</set2><set3>Upgrade</set3><set4>Buy</set4><set6>Hero</set6>"
        "</more></t>"));
    // Must follow the assignment of the language tree, from which the names come. Labels and keys
    // pair up by position, and set5 has no key, so "Hero" from set6 stands fifth beside
    // noherowarRemindopen.
    game::SettingType::init();
    EXPECT_EQ(game::SettingType::NameArr,
              (std::vector<std::string>{"Effects", "Music", "Upgrade", "Buy", "Hero"}));
    EXPECT_EQ(game::SettingType::TypeArr,
              (std::vector<std::string>{"musicopen1", "musicopen2", "upLvRemindOpen", "buyRemindOpen",
                                        "noherowarRemindopen"}));
}

}  // namespace

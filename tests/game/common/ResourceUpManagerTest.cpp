/*
 * Checks the collecting side of resource buildings: the last report kept for each building, the
 * amount predicted from it, and the toast shown when something is collected. The fixture builds a
 * city with one building of type 17 and the static row for its level, which the manager needs to
 * turn a report into a prediction. Reports go in through updateData and are read back by the
 * building's id as text. A separate test covers the words, pictures and icons looked up by
 * resource code.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Pools.h"
#include "game/common/ResourceUpManager.h"
#include "game/customUI/hint/HintView.h"
#include "game/data/CityData.h"
#include "game/data/HeartBeat.h"
#include "game/data/MyStaticData.h"
#include "game/data/type/ResourceType.h"
#include "game/interfaceCore/InterFaceManager.h"
#include "game/interfaces/IDataDispose.h"
#include "runtime/app/Clock.h"
#include "runtime/codec/XmlTree.h"

namespace {

using game::ResourceType;
using game::ResourceUpManager;
using game::UInt64;

// In seconds, as the reports count time; the heartbeat is set in milliseconds, hence the factor of
// 1000 in SetUp.
constexpr int64_t kNow = 1'700'000'000;

class ResourceUpManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        rt::Clock::resetForTests();
        game::InterFaceManager::getInstance().resetForTests();
        game::HeartBeat::resetForTests();
        game::HeartBeat::getInstance().setSeverTime(kNow * 1000);
        data = std::make_shared<game::MyStaticData>();
        engine::Pools::staticData = data;
        game::BuildUplevCfgVo level;
        level.effectvalue1 = 5000;  // holds at most
        level.effectvalue2 = 3600;  // per hour
        // The key is type * 100 + level, 1701 here, and must match the type and level of the
        // building added below, or no rate or limit is found for it.
        data->buildUplev.add(17 * 100 + 1, level);
        game::CityData::cityDataFull = std::make_shared<game::CityDataFull>();
        game::BuildDataVo farm;
        farm.id = UInt64(77, 0);
        farm.type = 17;
        farm.level = 1;
        game::CityData::cityDataFull->buildData.push_back(farm);
        ResourceUpManager::resetForTests();
        game::HintView::resetForTests();
    }
    void TearDown() override {
        ResourceUpManager::resetForTests();
        game::HintView::resetForTests();
        game::HeartBeat::resetForTests();
        game::CityData::resetForTests();
        game::InterFaceManager::getInstance().resetForTests();
        engine::Pools::resetForTests();
    }
    std::shared_ptr<game::MyStaticData> data;
    static ResourceUpManager& manager() { return ResourceUpManager::getInstance(); }
};

TEST_F(ResourceUpManagerTest, ReportsAreKeptAndPredictionsOnlyForBuildingsOfTheCity) {
    const auto now = static_cast<uint32_t>(kNow);
    // The report says 40 units were there 10 s ago. The row's 3600 per hour is one per second, so
    // 50 are expected now, well under the limit of 5000.
    manager().updateData(UInt64(77, 0), game::ResourceCollectVo(UInt64(77, 0), now - 100, now - 10, 40));
    ASSERT_NE(manager().getCollectVo("77"), nullptr);
    EXPECT_EQ(manager().getCollectVo("77")->nRecoverData, 40u);
    auto upVo = manager().getUpVo("77");
    ASSERT_NE(upVo, nullptr);
    EXPECT_EQ(upVo->currentValue(), 50u);  // 40 then, plus 10 s at one per second
    EXPECT_EQ(upVo->maxValue, 5000u);

    // Without a report the stored one is used again; the prediction is the same object.
    manager().updateData(UInt64(77, 0));
    // Comparing pointers, not values: whoever holds the prediction sees it updated in place.
    EXPECT_EQ(manager().getUpVo("77"), upVo);
    EXPECT_EQ(manager().getCollectVo("77")->nRecoverData, 40u);

    // A building the city does not hold keeps its report but no prediction.
    manager().updateData(UInt64(5, 1));
    const std::string id = UInt64(5, 1).toString();
    EXPECT_NE(manager().getCollectVo(id), nullptr);
    EXPECT_EQ(manager().getUpVo(id), nullptr);
    // Once the building is gone its prediction is dropped.
    game::CityData::cityDataFull->buildData.clear();
    // The removal is noticed on the next update for that id, not when the city's list is emptied.
    manager().updateData(UInt64(77, 0));
    EXPECT_EQ(manager().getUpVo("77"), nullptr);

    game::InterFaceManager::getInstance().update(&game::IDataDispose::dataDispose);
    // Logout also forgets the stored reports, which had outlived the prediction.
    EXPECT_EQ(manager().getCollectVo("77"), nullptr);
}

TEST_F(ResourceUpManagerTest, CollectedAmountsToastWithTheBuildingsResourceIcon) {
    // Building types, not resource codes, with the icon each should show. Type 3 has no icon of
    // its own, yet its toast must still appear, with an empty icon and the amount.
    const std::pair<uint32_t, const char*> buildings[] = {
        {8, "item/30005.img"},  {17, "item/30004.img"}, {18, "item/30002.img"},
        {19, "item/30001.img"}, {20, "item/30003.img"}, {3, ""},
    };
    for (const auto& [type, icon] : buildings) manager().pushHintNum(type, 250);
    const auto& flights = game::HintView::saveItems();
    // Stops the test when the count is off, since the loop indexes both lists by the same
    // position.
    ASSERT_EQ(flights.size(), 6u);
    for (size_t i = 0; i < flights.size(); ++i) {
        EXPECT_EQ(flights[i].words, "");
        ASSERT_EQ(flights[i].icons.size(), 1u);
        EXPECT_EQ(flights[i].icons[0].icon, buildings[i].second);
        EXPECT_EQ(flights[i].icons[0].num, 250);
    }
}

TEST(ResourceTypeTest, NamesPicturesAndIcons) {
    // Two words are defined, for codes 1 and 6, so the other codes show that a missing word gives
    // an empty string.
    engine::Pools::language = std::make_shared<rt::XmlTree>(
        rt::XmlTree::parse("<t><money102>Coins</money102><money998>Gold</money998></t>"));
    struct Case {
        uint32_t code;
        const char* word;
        const char* large;
        const char* icon;
    };
    // Code 20 shares the gold picture but has neither word nor icon. Code 7 is unknown and gives
    // empty strings throughout.
    const Case cases[] = {
        {1, "Coins", "img_coin", "item/30005.img"},
        {2, "", "img_stone", "item/30001.img"},
        {5, "", "img_ore", "item/30003.img"},
        {6, "Gold", "img_gold", ""},
        {20, "", "img_gold", ""},
        {7, "", "", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ResourceType::getNameWordByType(c.code), c.word) << c.code;
        EXPECT_EQ(ResourceType::getNameByType(c.code, false), c.large) << c.code;
        // Without the second argument the small picture is named by adding "_s", even to an empty
        // name, so code 7 gives "_s" alone.
        EXPECT_EQ(ResourceType::getNameByType(c.code), std::string(c.large) + "_s") << c.code;
        EXPECT_EQ(ResourceType::getPic(c.code), c.icon) << c.code;
    }
    // This test has no fixture, so it clears the shared language itself.
    engine::Pools::resetForTests();
}

}  // namespace

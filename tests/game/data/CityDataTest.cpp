// The city and player state: resource amounts and the loyalty toast, the
// sparse attributes, the look-ups and the fixed vocabulary of the player record.
#include <gtest/gtest.h>

#include "game/data/MoneyType.h"
#include "game/data/StoreTestSupport.h"
#include "game/data/UserAttrInfoType.h"
#include "game/data/vo/UserNameInfo.h"
#include "game/interfaces/IResource.h"

namespace {

using game::CityData;
using game::HintView;
using game::PlayerVo;

// Counts how often the views are told to refresh. It registers its own address, so a copy would
// not be the registered view.
struct ResourceViews : game::IResource {
    ResourceViews() { game::InterFaceManager::getInstance().add(this); }
    void updateResource() override { ++calls; }
    int calls = 0;
};

class CityDataTest : public storetest::StoreTest {
protected:
    void SetUp() override {
        StoreTest::SetUp();
        // A new player for each test, set after the base SetUp, so amounts and attributes start
        // from their defaults.
        CityData::player = std::make_shared<PlayerVo>();
    }
    // Only code 102 has a name here; the vocabulary test uses this to see both a found and a
    // missing name.
    std::string languageXml() const override { return "<language><money102>Coins</money102></language>"; }
};

TEST_F(CityDataTest, SetResourceStoresEachCodeInItsFieldAndAlwaysTellsTheViews) {
    struct Case {
        uint32_t code;
        // A pointer to member lets one loop check a different field for each code.
        uint32_t PlayerVo::*field;
    };
    const Case cases[] = {{998, &PlayerVo::cash},           {102, &PlayerVo::coins},
                          {103, &PlayerVo::stone},          {104, &PlayerVo::wood},
                          {105, &PlayerVo::food},           {106, &PlayerVo::mineral},
                          {107, &PlayerVo::allianceLoyalty}};
    ResourceViews views;
    uint32_t value = 100;
    for (const auto& c : cases) {
        // The value rises with each case, from 101 to 107, so an amount stored in the wrong field
        // cannot pass by chance.
        CityData::setResource(c.code, ++value, 0);
        EXPECT_EQ((*CityData::player).*c.field, value) << c.code;
    }
    EXPECT_EQ(views.calls, 7);

    const PlayerVo before = *CityData::player;
    // An unknown code stores nothing, but the views are told all the same.
    CityData::setResource(108, 5, 0);
    EXPECT_EQ(CityData::player->cash, before.cash);
    EXPECT_EQ(CityData::player->allianceLoyalty, before.allianceLoyalty);
    EXPECT_EQ(views.calls, 8);

    CityData::player.reset();  // before the first login: nothing to store, views still told
    CityData::setResource(102, 1, 0);
    EXPECT_EQ(views.calls, 9);
}

TEST_F(CityDataTest, EachPredictedAmountRestartsItsPredictionWithItsIncomeAndCapacity) {
    struct Case {
        uint32_t code;
        const char* field;
        uint32_t income, capacity;  // attribute indexes; capacity 0 = no cap
    };
    const Case cases[] = {{998, "cash", 6, 0},   {102, "coins", 7, 1}, {105, "food", 8, 2},
                          {103, "stone", 10, 4}, {104, "wood", 9, 3},  {106, "mineral", 11, 5}};
    // Income and capacity are attributes of the player, so they must be in place before
    // setResource starts a prediction from them. Adding the index to each value makes a mixed-up
    // index show.
    auto& atts = CityData::player->userAtts;
    for (const auto& c : cases) {
        atts.set(c.income, 3600 + c.income);
        // Index 0 stands for no capacity in the table, so cash gets none and must come out as
        // NO_CAP.
        if (c.capacity) atts.set(c.capacity, 900000 + c.capacity);
    }
    setNow(5000);
    auto& prediction = game::ResourceRecoverManager::getInstance();
    for (const auto& c : cases) {
        CityData::setResource(c.code, 10, 4990);
        const game::RecoverObj* obj = prediction.recoverObj(c.field);
        ASSERT_NE(obj, nullptr) << c.field;
        EXPECT_EQ(obj->sIncome, 3600 + c.income) << c.field;
        EXPECT_EQ(obj->sMax, c.capacity ? 900000 + c.capacity : game::ResourceRecoverManager::NO_CAP)
            << c.field;
        // The prediction holds income times elapsed seconds, not yet divided down. For coins that
        // is 3607 * (5000 - 4990) = 36070.
        EXPECT_EQ(obj->chunzhi, 10 * (3600 + c.income)) << c.field << ": ten seconds since the server's time";
    }
    CityData::setResource(107, 10, 4990);
    EXPECT_EQ(prediction.recoverObj("allianceLoyalty"), nullptr) << "loyalty has no prediction";
}

TEST_F(CityDataTest, LoyaltyGainShowsAToastOnlyAfterTheFirstValueOfTheRecord) {
    CityData::setResource(107, 20, 0);
    EXPECT_TRUE(HintView::saveItems().empty()) << "the first value of a login shows none";
    // The first value only raises this flag, so the amount a player already had at login is not
    // shown as a gain.
    EXPECT_TRUE(CityData::player->firstLoyalBo);

    CityData::setResource(107, 30, 0);
    ASSERT_EQ(HintView::saveItems().size(), 1u);
    const auto& toast = HintView::saveItems().front();
    EXPECT_EQ(toast.words, "");
    ASSERT_EQ(toast.icons.size(), 1u);
    EXPECT_EQ(toast.icons[0].icon, "alliance/loyal.img");
    // The toast carries the difference, 30 - 20 = 10, not the new total.
    EXPECT_EQ(toast.icons[0].num, 10);

    CityData::setResource(107, 25, 0);
    // Sent twice on purpose: the first call is a loss of 5, the second is no change.
    CityData::setResource(107, 25, 0);
    EXPECT_EQ(HintView::saveItems().size(), 1u) << "a loss or no change shows none";
    EXPECT_EQ(CityData::player->allianceLoyalty, 25u);
}

TEST_F(CityDataTest, AttributesKeepEveryIndexSentAndReadZeroOtherwise) {
    auto& atts = CityData::player->userAtts;
    EXPECT_EQ(atts.get(game::UserAttrInfoType::BUILD_SPEED_ADD), 0u);
    EXPECT_FALSE(atts.has(44));
    // The list mixes neighbouring indexes with very large ones, up to the largest 32-bit value, so
    // storage must not grow with the index.
    const uint32_t sent[] = {0, 1, 44, 45, 65, 66, 1000000, 4294967295u};
    // The exclusive or gives every index its own value, and none of these is zero, so a stored
    // value cannot be mistaken for the default.
    for (uint32_t index : sent) atts.set(index, index ^ 0x5a5a);
    for (uint32_t index : sent) {
        EXPECT_TRUE(atts.has(index)) << index;
        EXPECT_EQ(atts[index], index ^ 0x5a5a) << index;
    }
    // 43 and 67 lie right beside indexes that were set, and still read zero.
    EXPECT_EQ(atts.get(43), 0u);
    EXPECT_EQ(atts.get(67), 0u);
}

TEST_F(CityDataTest, LookupsOfCitiesTilesSlotsAndAmounts) {
    CityData::cityDataCopy = {game::CityDataCopyVo{}, game::CityDataCopyVo{}};
    CityData::cityDataCopy[0].cityId = 7;
    CityData::cityDataCopy[1].cityId = 9;
    // The result points into the vector itself, so it is valid only until cityDataCopy is changed
    // or replaced.
    EXPECT_EQ(CityData::getCityDataCopyForId(9), &CityData::cityDataCopy[1]);
    EXPECT_EQ(CityData::getCityDataCopyForId(8), nullptr);

    EXPECT_EQ(CityData::getCityMapItemType(3), 0u) << "no map yet";
    CityData::cityMapConfig = std::make_shared<engine::MapConfig>();
    CityData::cityMapConfig->tileData = {{1, "grass", 4}, {3, "road", 6}, {3, "road2", 8}};
    // Id 3 appears twice and the first entry wins, giving 6 and not 8. An id that is not there
    // gives 0, the same answer as having no map.
    EXPECT_EQ(CityData::getCityMapItemType(3), 6u);
    EXPECT_EQ(CityData::getCityMapItemType(2), 0u);

    game::CityDataFull city;
    city.buildData.resize(2);
    city.buildData[0].index = 4;
    city.buildData[1].index = 5;
    city.buildData[1].id = game::UInt64(77, 1);
    EXPECT_EQ(city.getBuildByIndex(5), &city.buildData[1]);
    EXPECT_EQ(city.getBuildById(game::UInt64(77, 1)), &city.buildData[1]);
    // Slot 0 still has the default id, so a plain comparison would find it; the look-up has to
    // refuse that id.
    EXPECT_EQ(city.getBuildById(game::UInt64()), nullptr) << "an empty slot is no building";
    EXPECT_EQ(city.getBuildByIndex(6), nullptr);

    PlayerVo& player = *CityData::player;
    for (const char* name : {"cash", "coins", "food", "stone", "wood", "mineral"}) {
        ASSERT_NE(player.amountByName(name), nullptr) << name;
        *player.amountByName(name) = 3;
    }
    // Each name must lead to its own field: six fields of 3 make 18, and two names sharing one
    // would leave the sum short.
    EXPECT_EQ(player.cash + player.coins + player.food + player.stone + player.wood + player.mineral, 18u);
    EXPECT_EQ(player.amountByName("allianceLoyalty"), nullptr);
}

TEST_F(CityDataTest, EmptyingASlotKeepsItsLastStatusPositionAndIndex) {
    game::BuildDataVo slot;
    slot.index = 12;
    slot.x = 30;
    slot.defaultType = 100;
    slot.id = game::UInt64(5, 0);
    slot.type = 4;
    slot.level = 7;
    slot.status = 1;
    slot.oldStatus = 1;
    // Emptying takes the type back to defaultType and the level to 1, not 0, and clears the id and
    // status. What belongs to the place rather than the building stays.
    slot.setDefaultValue();
    EXPECT_EQ(slot.id, game::UInt64());
    EXPECT_EQ(slot.type, 100u);
    EXPECT_EQ(slot.level, 1u);
    EXPECT_EQ(slot.status, 0u);
    EXPECT_EQ(slot.oldStatus, 1u);
    EXPECT_EQ(slot.index, 12u);
    EXPECT_EQ(slot.x, 30u);
}

TEST_F(CityDataTest, AllianceMemberLimitGrowsWithTheGiftLevelUpToTheMaximum) {
    // The limit is 40 + 10 per level, capped at 100 from level 6. The last case guards against
    // overflow: in 32 bits 4294967295 * 10 + 40 wraps to 30, so the cap must not depend on that
    // product.
    const std::pair<uint32_t, uint32_t> cases[] = {{0, 40},  {1, 50},  {2, 60},
                                                   {6, 100}, {7, 100}, {4294967295u, 100}};
    PlayerVo player;
    for (auto [level, limit] : cases) {
        player.allianceGiftLevel = level;
        EXPECT_EQ(player.computeAllianceMemberLimit(), limit) << level;
    }
}

TEST_F(CityDataTest, VocabularyOfResourcesAttributesAndNames) {
    const std::pair<uint32_t, const char*> icons[] = {
        {998, ""},
        {102, "item/30005.img"},
        {103, "item/30001.img"},
        {104, "item/30002.img"},
        {105, "item/30004.img"},
        {106, "item/30003.img"},
        {107, "alliance/loyal.img"},
        {108, ""},
        {999999, "alliance/honor.img"},
    };
    for (auto [code, icon] : icons) EXPECT_EQ(game::MoneyType::getTypeIcon(code), icon) << code;
    EXPECT_EQ(game::MoneyType::getTypeName(102), "Coins");
    EXPECT_EQ(game::MoneyType::getTypeName(103), "");

    using game::UserAttrInfoType;
    // Classes 1 to 3 take four indexes each from 46, so class 3 at level 2 gives 46 + 2 * 4 + 1 =
    // 55. Class 5 uses the fourth block, ending at 61, and class 4 has none. Classes or levels out
    // of range give 0.
    const std::tuple<uint32_t, uint32_t, uint32_t> reductions[] = {
        {1, 1, 46}, {1, 4, 49}, {2, 1, 50}, {3, 2, 55}, {5, 4, 61},
        {4, 1, 0},  {1, 0, 0},  {1, 5, 0},  {0, 1, 0},
    };
    for (auto [troopClass, level, index] : reductions)
        EXPECT_EQ(UserAttrInfoType::costReduceIndex(troopClass, level), index) << troopClass << "/" << level;

    game::UserNameInfo found;
    found.szName = "Lin";
    EXPECT_EQ(found.getFullName(), "Lin");
    found.szAllianceInitials = "ABC";
    // The initials go in front in brackets; without them the name stands alone, with no empty
    // brackets.
    EXPECT_EQ(found.getFullName(), "[ABC]Lin");
}

}  // namespace

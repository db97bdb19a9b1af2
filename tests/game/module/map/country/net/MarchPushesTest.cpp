// The march pushes: which store each action writes, that it is written
// before the views hear of it, the three lists in begin, member and end
// frames, the watchtower's alarm and notification, and the removals.

#include "game/data/CityData.h"
#include "game/data/datas/GeneralsListData.h"
#include "game/module/map/country/net/MapMarchData.h"
#include "game/module/map/country/net/MapMarchDisappare.h"
#include "game/module/map/country/net/MapMessagesFixture.h"
#include "game/net/support/MessageRows.h"

namespace {

using game::UInt64;
using maptest::Bytes;
using maptest::WireBytes;

// SetUp makes this the player's city, and a march has it as owner unless told otherwise. A case
// that needs somebody else's march must name another owner, such as 777 or 9.
constexpr uint32_t kCity = 500;

// Cases override single fields with designated initializers, which must follow the order of
// declaration: .type before .owner before .general. Moving a field here breaks those calls.
struct March {
    uint32_t id = 12;
    uint32_t type = 3;
    uint32_t state = 1;
    uint32_t owner = kCity;
    uint32_t general = 0;
    std::string userName = {};
    std::string allianceAbbr = {};
};

Bytes march(uint32_t action, const March& m, uint32_t result = 0) {
    // A refused push is the header alone, with no march behind it, so the given march is ignored.
    if (result != 0) return nettest::header(action, result);
    game::MapMarchDataReceiveVo vo;
    vo.sMarchType = m.type;
    vo.cMarchState = m.state;
    // Fixed values from here on, apart from owner, general, id and texts. Of the fixed ones the
    // cases read back the end time 1600 and nParam3 300.
    vo.sSourcePosX = 1;
    vo.sSourcePosY = 2;
    vo.sTargetPosX = 30;
    vo.sTargetPosY = 40;
    vo.nStartTime = 1000;
    vo.nEndTime = 1600;
    vo.nSpeed = 5;
    vo.nParam3 = 300;
    vo.i64OwnerID = UInt64(m.owner, 0);
    vo.sWarriorType = m.general;
    vo.nServerGroup = 1;
    vo.i64MarchID = UInt64(m.id, 0);
    vo.sUserName = m.userName;
    vo.sAllianceAbbr = m.allianceAbbr;
    return nettest::replyOf(action, 0, vo);
}

Bytes removal(uint32_t action, uint32_t id) {
    game::MapMarchDisappareReceiveVo vo;
    vo.i64MarchID = UInt64(id, 0);
    return nettest::replyOf(action, 0, vo);
}

class MarchPushesTest : public maptest::MapMessagesTest {
protected:
    // The city is static data. It is set after the base fixture's own set-up, so each case starts
    // with city 500 as the player's.
    void SetUp() override {
        MapMessagesTest::SetUp();
        auto city = std::make_shared<game::CityDataFull>();
        city->cityId = kCity;
        game::CityData::cityDataFull = city;
    }
    // The ids come in the order of arrival, not sorted; the cases compare them as an ordered list.
    static std::vector<std::string> towerIds() { return game::MarchTowerData::getInstance().ids(); }
};

TEST_F(MarchPushesTest, EachActionWritesItsStoreBeforeItsViewsHear) {
    receive(5208, march(1, {.userName = "Ana", .allianceAbbr = "WX"}));
    // The pointer is kept to compare identity later: action 2 must put a new record under 12, not
    // write into this one.
    auto held = game::MarchInfoData::getInstance().getVobyI64March("12");
    ASSERT_NE(held, nullptr);
    EXPECT_EQ(held->sUserName, "Ana");
    EXPECT_EQ(held->sAllianceAbbr, "WX");
    EXPECT_EQ(held->nEndTime, 1600u);
    EXPECT_EQ(held->nParam3, 300u);
    receive(5208, march(2, {}));
    EXPECT_NE(game::MarchInfoData::getInstance().getVobyI64March("12"), held);  // replaced
    receive(5208, march(16, {}));
    receive(5208, march(3, {.id = 13}));
    receive(5208, march(4, {.id = 13}));
    receive(5208, march(9, {.id = 14}));  // no constant: nothing
    // The word held is noted when the view is called, so it proves that the store was written
    // first. Actions 1, 2 and 16 concern the map's marches, 3 and 4 the player's own; 9 leaves no
    // entry.
    EXPECT_EQ(calls, (std::vector<std::string>{"ICountryMarchAdd 12 held", "ICountryMarchUpdate 12 held",
                                               "ICountryMarchReach 12 held", "ICountryMarchOwnerAdd 13 held",
                                               "ICountryMarchOwnerUpdate 13 held"}));
    EXPECT_EQ(game::MarchOwnerData::getInstance().ids(), std::vector<std::string>{"13"});
    // The later frames for 12 came without texts. Since the whole record is replaced, "Ana" is
    // gone; nothing is merged from the older one.
    EXPECT_EQ(game::MarchInfoData::getInstance().getVobyI64March("12")->sUserName, "");
}

TEST_F(MarchPushesTest, RemovalsToldWhileHeldOnTheMapAndAfterDroppingAnOwnMarch) {
    receive(5208, march(1, {}));
    receive(5208, march(3, {.id = 13}));
    calls.clear();
    receive(5209, removal(1, 12));
    receive(5209, removal(2, 13));
    receive(5209, removal(1, 99));  // held nowhere: still told
    receive(5209, removal(3, 12));  // no such action
    // The two removals differ in order. A view told of a map march can still look it up, while a
    // view told of an own march no longer finds it.
    EXPECT_EQ(calls,
              (std::vector<std::string>{"ICountryMarchDisappare held", "ICountryMarchOwnerDisappare gone",
                                        "ICountryMarchDisappare gone"}));
    EXPECT_EQ(game::MarchInfoData::getInstance().getVobyI64March("12"), nullptr);
    EXPECT_TRUE(game::MarchOwnerData::getInstance().ids().empty());
}

TEST_F(MarchPushesTest, ARefusedPushIsShownAndStoresNothing) {
    receive(5208, march(1, {}, 3));
    EXPECT_EQ(errorShown(), "March refused");
    EXPECT_EQ(game::MarchInfoData::getInstance().getVobyI64March("12"), nullptr);
    EXPECT_TRUE(calls.empty());
}

TEST_F(MarchPushesTest, TheListsAreRebuiltByBeginMemberAndEndFrames) {
    // For the watchtower 13 begins the list, 14 adds a member and 15 ends it. The begin and end
    // frames carry id 1, which must not be listed, and the views hear nothing until the end frame.
    receive(5208, march(13, {.id = 1}));
    receive(5208, march(14, {.id = 7}));
    receive(5208, march(14, {.id = 5}));
    EXPECT_TRUE(calls.empty());
    receive(5208, march(15, {.id = 1}));
    EXPECT_EQ(towerIds(), (std::vector<std::string>{"7", "5"}));
    EXPECT_EQ(calls, (std::vector<std::string>{"IWatchTowerPage 0", "IWatchTower 1", "city_warnning"}));

    calls.clear();
    // An embassy member sent ahead of its begin frame. The begin (6) empties the list, so 8 is
    // dropped and the end (8) finds nothing.
    receive(5208, march(7, {.id = 8}));
    receive(5208, march(6, {.id = 1}));
    receive(5208, march(8, {.id = 1}));
    EXPECT_TRUE(game::MarchEmbassyData::getInstance().ids().empty());
    // The war room's frames are 10, 11 and 12 in the same roles, so only the member 3 is listed.
    receive(5208, march(10, {.id = 1}));
    receive(5208, march(11, {.id = 3}));
    receive(5208, march(12, {.id = 1}));
    EXPECT_EQ(game::MarchWarRoomData::getInstance().ids(), std::vector<std::string>{"3"});
    EXPECT_EQ(calls, (std::vector<std::string>{"IEmbassy", "IWarRoomInfo", "IWarRoomInfo"}));
}

TEST_F(MarchPushesTest, AMarchOnItsWayToTheCityIsListedBeforeTheAlarmLooks) {
    // Adds up the length of the list at each alarm. With the store written first the three
    // arrivals give 1 + 2 + 3 = 6; an alarm raised before the write would see 0 + 1 + 2 = 3.
    size_t alarmsWithMarch = 0;
    auto alarm = engine::Pools::eventDispatcher->addEventListener(
        game::EventType::CITY_WARNNING, [&](rt::Event&) { alarmsWithMarch += towerIds().size(); });

    // (The local notification of a scout is shown against the peer.)
    receive(5208, march(5, {.id = 21, .type = 1}));
    receive(5208, march(5, {.id = 22, .type = 1}));
    receive(5208, march(5, {.id = 23, .type = 6}));  // a reinforcement: no notification
    EXPECT_EQ(towerIds(), (std::vector<std::string>{"21", "22", "23"}));
    // The store is written before the alarm looks at it.
    EXPECT_EQ(alarmsWithMarch, 1u + 2u + 3u);

    // The same march back home leaves the list; the alarm hears again.
    auto kept = game::MarchTowerData::getInstance().getVobyI64March("22");
    // State 2 under the player's own city takes 21 off the list. March 22 is still in state 1 and
    // only changes owner, so it keeps its place.
    receive(5208, march(5, {.id = 21, .type = 1, .state = 2}));
    receive(5208, march(5, {.id = 22, .type = 1, .state = 1, .owner = 9}));
    EXPECT_EQ(towerIds(), (std::vector<std::string>{"22", "23"}));
    // The pointer taken before the push sees the new owner, so views holding it stay current. The
    // map's store behaves otherwise and swaps the record on an update.
    EXPECT_EQ(kept->i64OwnerID, UInt64(9, 0));  // updated in place
}

TEST_F(MarchPushesTest, OnlyThePlayersOwnMarchesFreeTheCheckpointGeneral) {
    auto& generals = game::GeneralsListData::getInstance();
    // 31 is the general reserved for a checkpoint, and 0 means none. The steps below change one
    // condition at a time: a foreign owner keeps the reservation, an own march of type 9 keeps it,
    // and an own march of type 3 clears it.
    generals.setCheckPointGeneralId(31);
    receive(5208,
            march(1, {.type = 3, .owner = 777, .general = 31}));  // another player's general of that type
    EXPECT_EQ(generals.checkPointGeneralId(), 31u);
    receive(5208, march(3, {.type = 9, .general = 31}));  // to a checkpoint
    EXPECT_EQ(generals.checkPointGeneralId(), 31u);
    receive(5208, march(4, {.type = 3, .general = 31}));
    EXPECT_EQ(generals.checkPointGeneralId(), 0u);
    generals.setCheckPointGeneralId(32);
    receive(5208, march(9, {.type = 4, .general = 32}));  // any action, even one without a store
    EXPECT_EQ(generals.checkPointGeneralId(), 0u);
}

}  // namespace

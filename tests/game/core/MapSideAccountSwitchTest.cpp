// Logout, then another account signs in in the same process: the map-side
// stores hold nothing of the first account, and take the second one's
// replies as on a first login.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/configs/StageConstants.h"
#include "game/LoginOutManager.h"
#include "game/core/ShellFixture.h"
#include "game/data/datas/alliancedata/MarketPlaceData.h"
#include "game/data/datas/checkPoint/CheckPointData.h"
#include "game/data/datas/checkPoint/CheckPointWarData.h"
#include "game/data/datas/map/PosCollectData.h"
#include "game/data/datas/map/ServerListData.h"
#include "game/data/datas/march/MarchEmbassyData.h"
#include "game/data/datas/march/MarchInfoData.h"
#include "game/data/datas/march/MarchOwnerData.h"
#include "game/data/datas/march/MarchTowerData.h"
#include "game/data/datas/march/MarchWarRoomData.h"
#include "game/data/datas/march/WarMassData.h"
#include "game/module/hero/data/OtherHeroInfomationData.h"
#include "game/module/map/country/data/MapInfoData.h"
#include "game/module/map/country/data/RebelArmyData.h"
#include "game/module/watchTower/data/WatchTowerListData.h"
#include "runtime/anim/Juggler.h"

namespace {

using game::UInt64;

// These stores live as long as the process, so this runs before and after each test. A store newly
// filled in signInAndPlay() needs its line here too, or its records reach the next test.
void resetMapSideStores() {
    game::MarchInfoData::resetForTests();
    game::MarchOwnerData::resetForTests();
    game::MarchTowerData::resetForTests();
    game::MarchEmbassyData::resetForTests();
    game::MarchWarRoomData::resetForTests();
    game::WarMassData::resetForTests();
    game::MapInfoData::resetForTests();
    game::PosCollectData::resetForTests();
    game::WatchTowerListData::resetForTests();
    game::RebelArmyData::resetForTests();
    game::ServerListData::resetForTests();
    game::MarketPlaceData::resetForTests();
    game::OtherHeroInfomationData::resetForTests();
    game::CheckPointData::resetForTests();
    game::CheckPointWarData::resetForTests();
}

// An account's city id; the ids of its records are made from it, so that
// what is held tells whose it is.
struct Account {
    uint32_t cityId;
    // The first account, city 11, gets 1107 for n = 7 and the second, city 22, gets 2207. The
    // ranges stay apart as long as n is below 100. key() gives the same id as text, the form in
    // which several stores list their records.
    UInt64 id(uint32_t n) const { return UInt64(cityId * 100 + n, 1); }
    std::string key(uint32_t n) const { return id(n).toString(); }
};

class MapSideAccountSwitchTest : public shelltest::ShellFixture {
protected:
    void SetUp() override {
        ShellFixture::SetUp();
        resetMapSideStores();
        // play() advances this same juggler, so work the stores have scheduled on it moves on only
        // when a test asks for it.
        engine::StageConstants::juggler = juggler;
        game::CityData::cityDataFull = std::make_shared<game::CityDataFull>();
    }
    void TearDown() override {
        resetMapSideStores();
        game::CityData::resetForTests();
        ShellFixture::TearDown();
    }

    // The stores as the start-up batch's replies and the first pushes of a
    // session leave them; a map object removed a moment ago awaits deletion.
    void signInAndPlay(const Account& a) {
        game::CityData::cityDataFull->cityId = a.cityId;
        // Each march store below gets a number of its own, 1 to 5, so a march that turned up in
        // the wrong store would show by its key. The troop count matters just for the embassy and
        // the war room, whose getCurrentNum() is expected to return 300 and 40.
        auto march = [&](uint32_t n, uint32_t troops = 0) {
            auto vo = std::make_shared<game::MapMarchDataReceiveVo>();
            vo->i64MarchID = a.id(n);
            vo->i64OwnerID = UInt64(a.cityId, 0);
            vo->nParam3 = troops;
            return vo;
        };
        game::MarchInfoData::getInstance().add(march(1));
        game::MarchOwnerData::getInstance().add(march(2));
        game::MarchTowerData::getInstance().update(march(3));
        game::MarchEmbassyData::getInstance().add(march(4, 300));
        game::MarchWarRoomData::getInstance().add(march(5, 40));

        auto rally = std::make_shared<game::WarMassVo>();
        rally->idRally = a.id(6);
        // The same rally goes into both the attack and the defence list, so the logout has to
        // empty each of them.
        game::WarMassData::getInstance().upDateArtWar(rally);
        game::WarMassData::getInstance().upDateDefWar(rally);

        auto& map = game::MapInfoData::getInstnace();
        // Object 7 stays and object 8 is removed straight away. They differ in id and x position,
        // which lets the test look for one by key and for the other by its place: group 1, x 8, y
        // 0.
        for (uint32_t n : {7u, 8u}) {
            auto build = std::make_shared<game::MapBuildReceiveVo>();
            build->i64MapDataID = a.id(n);
            build->sServerGroup = 1;
            build->sPosX = n;
            map.add(build);
        }
        // The removal is not carried out at once: it leaves the store ticking until the deletion
        // is due. That pending state is what the logout must also clear.
        map.remove(a.id(8));

        auto& bookmarks = game::PosCollectData::getInstance();
        // Runs for both accounts. For the second it proves that the logout unset the flag; had it
        // stayed set, the window would not ask for the new account's list. The flag is then set
        // below, as after a query, so that the logout has something to undo.
        EXPECT_FALSE(bookmarks.isInitQuery) << "the bookmark window asks for the list";
        auto bookmark = std::make_shared<game::PosCollectInfoVo>();
        bookmark->i64Key = a.id(9);
        bookmarks.updateFriend(bookmark);
        bookmarks.isInitQuery = true;

        game::WatchMarchDetailReceiveVo detail;
        detail.idMarch = a.id(3);
        game::WatchTowerListData::getInstance().update(detail);

        // The level is the city id, so the second account is expected to read 22 and a level of 11
        // would come from the first.
        auto rebel = std::make_shared<game::RebelArmyVo>();
        rebel->nID = 1;
        rebel->nLev = a.cityId;
        game::RebelArmyData::getInstance().update(rebel);
        game::RebelArmyData::getInstance().needEnergy = 5;

        auto& kingdoms = game::ServerListData::getInstance();
        game::ServerListVo kingdom;
        kingdom.nServerGroup = a.cityId;
        kingdoms.add(kingdom);
        kingdoms.addKVK(kingdom);
        kingdoms.state = 3;
        kingdoms.leftTime = a.cityId;
        kingdoms.canNoFei = true;

        // The member id is the city id plus 1 and the hero's owner below is the city id plus 2,
        // which gives the 23 and 24 expected for the second account.
        auto member = std::make_shared<game::MarketPlaceVo>();
        member->idMember = a.cityId + 1;
        game::MarketPlaceData::getInstance().pushOne(member);

        auto hero = std::make_shared<game::HeroInfoReceiveVo>();
        hero->idOnwer = UInt64(a.cityId + 2, 0);
        game::OtherHeroInfomationData::getInstance().update(hero);

        auto& progress = game::CheckPointData::getInstance();
        // The same check as for the bookmarks: the flag must be unset at each sign-in, and it is
        // set again once the progress is in.
        EXPECT_FALSE(progress.initQuest) << "the campaign book asks for the progress";
        auto stage = std::make_shared<game::CheckPointPassVo>();
        // Marked as passed, the stage shows up in the completed list under the city id, 22 for the
        // second account.
        stage->nPassID = a.cityId;
        stage->sPassed = 1;
        progress.updateNewCheckPoint(stage);
        progress.initQuest = true;
        auto result = std::make_shared<game::CheckPointWarReceiveVo>();
        // This number becomes the first part of the key in the war list, "22&0" for the second
        // account.
        result->nPassType = a.cityId;
        game::CheckPointWarData::getInstance().updateWar(result);
    }

    // Moves the clock and the frames on by `ms`.
    void play(int64_t ms) {
        // Moves in steps of half a second, the clock before the juggler, so that whatever the
        // juggler runs already sees the new time. A time that is not a multiple of 500 is rounded
        // up: play(700) moves on by 1000.
        for (int64_t done = 0; done < ms; done += 500) {
            rt::Clock::advanceMs(500);
            juggler->advanceTime(0.5);
        }
    }

    std::shared_ptr<rt::Juggler> juggler = std::make_shared<rt::Juggler>();
};

TEST_F(MapSideAccountSwitchTest, NothingOfTheFirstAccountRemainsAndTheSecondStartsAsNew) {
    const Account first{11};
    const Account second{22};
    signInAndPlay(first);
    // Makes sure that a deletion really is pending before the logout. Without it, the later check
    // that nothing ticks would hold for a store that never had anything to do.
    ASSERT_TRUE(game::MapInfoData::getInstnace().ticking());

    game::LoginOutManager::getInstance().loginOut();

    EXPECT_TRUE(game::MarchInfoData::getInstance().i64MarchIds().empty());
    EXPECT_TRUE(game::MarchOwnerData::getInstance().ids().empty());
    EXPECT_TRUE(game::MarchTowerData::getInstance().ids().empty());
    EXPECT_TRUE(game::MarchEmbassyData::getInstance().ids().empty());
    EXPECT_EQ(game::MarchEmbassyData::getInstance().getCurrentNum(), 0u);
    EXPECT_TRUE(game::MarchWarRoomData::getInstance().ids().empty());
    EXPECT_TRUE(game::WarMassData::getInstance().listArt().empty());
    EXPECT_TRUE(game::WarMassData::getInstance().listDef().empty());
    EXPECT_EQ(game::MapInfoData::getInstnace().getVoById64(first.key(7)), nullptr);
    // The object removed just before the logout is looked up by position, so an entry left in the
    // position index would be found even if the one by id were gone.
    EXPECT_EQ(game::MapInfoData::getInstnace().getVoByPos(1, 8, 0), nullptr);
    EXPECT_FALSE(game::MapInfoData::getInstnace().ticking()) << "no deletion left pending";
    EXPECT_EQ(game::PosCollectData::getInstance().totalCollectNum(), 0u);
    EXPECT_EQ(game::WatchTowerListData::getInstance().watchVo(), nullptr);
    EXPECT_EQ(game::RebelArmyData::getInstance().getNowLevel(), 0u);
    EXPECT_EQ(game::RebelArmyData::getInstance().needEnergy, 0u);
    EXPECT_TRUE(game::ServerListData::getInstance().getList().empty());
    EXPECT_TRUE(game::ServerListData::getInstance().getKvKList().empty());
    EXPECT_EQ(game::ServerListData::getInstance().state, 0u);
    EXPECT_FALSE(game::ServerListData::getInstance().canNoFei);
    EXPECT_TRUE(game::MarketPlaceData::getInstance().list().empty());
    EXPECT_EQ(game::OtherHeroInfomationData::getInstance().otherHeroVo(), nullptr);
    EXPECT_TRUE(game::CheckPointData::getInstance().checkPointCompleteList().empty());
    EXPECT_TRUE(game::CheckPointWarData::getInstance().warList().empty());

    // The second account: its flags unset, it asks and fills the stores anew.
    signInAndPlay(second);
    // Forty steps of half a second, long enough for the second account's own pending deletion to
    // run. Its object 8 must then be gone while object 7 is still there.
    play(20000);
    // The lists are compared whole and not searched for an entry, so a record left from the first
    // account fails the check even when the second account's record is present.
    EXPECT_EQ(game::MarchInfoData::getInstance().i64MarchIds(), std::vector<std::string>{second.key(1)});
    EXPECT_EQ(game::MarchOwnerData::getInstance().ids(), std::vector<std::string>{second.key(2)});
    EXPECT_EQ(game::MarchTowerData::getInstance().ids(), std::vector<std::string>{second.key(3)});
    EXPECT_EQ(game::MarchEmbassyData::getInstance().getCurrentNum(), 300u);
    EXPECT_EQ(game::MarchWarRoomData::getInstance().getCurrentNum(), 40u);
    EXPECT_EQ(game::WarMassData::getInstance().listArt(), std::vector<std::string>{second.key(6)});
    EXPECT_NE(game::MapInfoData::getInstnace().getVoById64(second.key(7)), nullptr);
    EXPECT_EQ(game::MapInfoData::getInstnace().getVoById64(second.key(8)), nullptr) << "its own removal runs";
    EXPECT_EQ(game::PosCollectData::getInstance().listFriend(), std::vector<std::string>{second.key(9)});
    EXPECT_EQ(game::WatchTowerListData::getInstance().watchVo()->idMarch, second.id(3));
    EXPECT_EQ(game::RebelArmyData::getInstance().getNowLevel(), 22u);
    EXPECT_EQ(game::ServerListData::getInstance().getList().size(), 1u);
    EXPECT_EQ(game::MarketPlaceData::getInstance().list(), std::vector<uint32_t>{23});
    EXPECT_EQ(game::OtherHeroInfomationData::getInstance().otherHeroVo()->idOnwer, UInt64(24, 0));
    EXPECT_EQ(game::CheckPointData::getInstance().checkPointCompleteList(), std::vector<uint32_t>{22});
    EXPECT_EQ(game::CheckPointWarData::getInstance().warList(), std::vector<std::string>{"22&0"});
}

}  // namespace

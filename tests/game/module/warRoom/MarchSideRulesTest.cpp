// The war room's tests over the stores, and whose city the embassy store
// holds: the own city's reinforcements count for the embassy and its
// demolition, a defended ally's do not.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "../map/country/net/MapMessagesFixture.h"
#include "game/common/WarRoomLogic.h"
#include "game/data/CityData.h"
#include "game/data/type/BuildType.h"
#include "game/data/vo/CityDataFull.h"
#include "game/data/vo/march/MapMarchDataReceiveVo.h"
#include "game/module/city/logic/DestroyCheck.h"
#include "game/net/support/MessageRows.h"

namespace {

using game::WarRoomLogic;
using maptest::Bytes;
using maptest::WireBytes;

// SetUp stores 500 as the id in CityData, so a rally or march carrying kCity is the player's own.
// kAlly names a second city to ask about. The tests write 9 for everybody else, so 9, 77 and 500
// have to stay different from one another.
constexpr uint32_t kCity = 500;
constexpr uint32_t kAlly = 77;
constexpr uint32_t REINFORCE = 6, RALLY = 7;

// The defaults describe the reinforcement that hasSameRefineArmy(30, 40) looks for, so a case
// changes the one thing it is about: march(7, kCity, 3) the type, march(7, kCity, REINFORCE, 31,
// 40) the tile. The id is cut to 32 bits before it is stored.
std::shared_ptr<game::MapMarchDataReceiveVo> march(uint64_t id, uint32_t owner, uint32_t type = REINFORCE,
                                                   uint32_t x = 30, uint32_t y = 40) {
    auto vo = std::make_shared<game::MapMarchDataReceiveVo>();
    vo->i64MarchID = game::UInt64(uint32_t(id), 0);
    vo->i64OwnerID = game::UInt64(owner, 0);
    vo->sMarchType = type;
    vo->sTargetPosX = x;
    vo->sTargetPosY = y;
    vo->nParam3 = 100;
    return vo;
}

// Sets the two sides and nothing that says attack or defence: that follows from whether the case
// hands the record to upDateArtWar or upDateDefWar.
std::shared_ptr<game::WarMassVo> rally(uint64_t id, uint32_t attacker, uint32_t defender) {
    auto vo = std::make_shared<game::WarMassVo>();
    vo->idRally = game::UInt64(uint32_t(id), 0);
    vo->idAtker = game::UInt64(attacker, 0);
    vo->idDefer = game::UInt64(defender, 0);
    return vo;
}

class MarchSideRulesTest : public maptest::MapMessagesTest {
protected:
    // The base set-up runs first, so the city stored here is the last one written and is the one
    // the rules compare owners with.
    void SetUp() override {
        MapMessagesTest::SetUp();
        auto city = std::make_shared<game::CityDataFull>();
        city->cityId = kCity;
        game::CityData::cityDataFull = city;
    }
    // A 5208 embassy list: begin, one stationed march, end.
    static void embassyList(uint64_t id, uint32_t owner) {
        // This local hides the helper march() inside the function, so the record is filled field
        // by field.
        game::MapMarchDataReceiveVo march;
        march.sMarchType = REINFORCE;
        march.cMarchState = 2;
        march.sSourcePosX = 1;
        march.sSourcePosY = 2;
        march.sTargetPosX = 30;
        march.sTargetPosY = 40;
        march.nStartTime = 1000;
        march.nEndTime = 1600;
        march.nSpeed = 5;
        march.nParam3 = 300;
        march.i64OwnerID = game::UInt64(owner, 0);
        march.nServerGroup = 1;
        march.i64MarchID = game::UInt64(uint32_t(id), 0);
        march.sUserName = "Ana";
        // The same march is sent in all three frames. The list checked below holds "41" once, so
        // the begin and end frames add no row of their own.
        for (uint32_t action : {6u, 7u, 8u}) receive(5208, nettest::replyOf(action, 0, march));
    }
};

TEST_F(MarchSideRulesTest, EachTestReadsTheStoresAsTheyStand) {
    struct Case {
        const char* name;
        std::function<void()> fill;
        // The answers expected, in the order of the checks below. With empty stores the two "can"
        // questions already say yes: they turn to no when a march of the city is found.
        bool act, def, canRally, canRefine, sameRefine;
    };
    // Neighbouring cases differ in one respect. rally(1, 9, kCity) in the attack list leaves both
    // owner answers false, while the same two sides in the defence list make the defence answer
    // true: the list counts as well as the ids.
    const std::vector<Case> cases = {
        {"nothing held", [] {}, false, false, true, true, false},
        {"the city leads an attack",
         [] { game::WarMassData::getInstance().upDateArtWar(rally(1, kCity, 9)); }, true, false, true, true,
         false},
        {"an attack on the city is listed as an attack",
         [] { game::WarMassData::getInstance().upDateArtWar(rally(1, 9, kCity)); }, false, false, true, true,
         false},
        {"the city is the target of a defence",
         [] { game::WarMassData::getInstance().upDateDefWar(rally(2, 9, kCity)); }, false, true, true, true,
         false},
        {"the city's march is in the rally",
         [] { game::MarchWarRoomData::getInstance().add(march(5, kCity, RALLY)); }, false, false, false, true,
         false},
        {"another's march is in the rally",
         [] { game::MarchWarRoomData::getInstance().add(march(5, 9, RALLY)); }, false, false, true, true,
         false},
        {"the city's troops stand with the defender",
         [] { game::MarchEmbassyData::getInstance().add(march(6, kCity)); }, false, false, true, false,
         false},
        {"the city's reinforcement heads for (30, 40)",
         [] { game::MarchInfoData::getInstance().add(march(7, kCity)); }, false, false, true, true, true},
        {"a gathering of the city to (30, 40) is no reinforcement",
         [] { game::MarchInfoData::getInstance().add(march(7, kCity, 3)); }, false, false, true, true, false},
        {"a reinforcement one tile off",
         [] { game::MarchInfoData::getInstance().add(march(7, kCity, REINFORCE, 31, 40)); }, false, false,
         true, true, false},
        {"another's reinforcement to (30, 40)", [] { game::MarchInfoData::getInstance().add(march(7, 9)); },
         false, false, true, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The stores outlive a case, so all four are emptied before each fill. Otherwise the
        // defence rally of one case would still answer hasOwnerDefRalliBo in the next, which fills
        // another store and expects false.
        game::WarMassData::resetForTests();
        game::MarchWarRoomData::resetForTests();
        game::MarchEmbassyData::resetForTests();
        game::MarchInfoData::resetForTests();
        c.fill();
        const WarRoomLogic& logic = WarRoomLogic::getInstance();
        EXPECT_EQ(logic.hasOwnerActRalliBo(), c.act);
        EXPECT_EQ(logic.hasOwnerDefRalliBo(), c.def);
        // This answer has no column in the table because it has to be the "or" of the two before
        // it.
        EXPECT_EQ(logic.hasOwnerRallyBo(), c.act || c.def);
        EXPECT_EQ(logic.isCanAddRally(), c.canRally);
        EXPECT_EQ(logic.isCanAddRefine(), c.canRefine);
        EXPECT_EQ(logic.hasSameRefineArmy(30, 40), c.sameRefine);
    }
}

TEST_F(MarchSideRulesTest, TheEmbassyStoreKnowsWhoseCityItHolds) {
    auto& store = game::MarchEmbassyData::getInstance();
    // A lambda, so each use asks again after the store has changed. A null result means nothing
    // stands against the demolition.
    auto embassyCheck = [] { return game::DestroyCheck::of(game::BuildType::EMBASSY); };
    // The question has to come before its list: the frames of embassyList name no asked-for city,
    // so the holder can come just from the query. Without an argument it is the own city.
    game::CountryNetLogic::queryEmbassyMarch();
    embassyList(40, 9);
    EXPECT_TRUE(store.holdsCity(kCity));
    ASSERT_NE(embassyCheck(), nullptr) << "the own city's reinforcements keep the embassy standing";

    // A defence rally window asks about the ally's city: its troops are not the embassy's.
    game::CountryNetLogic::queryEmbassyMarch(kAlly);
    embassyList(41, 9);
    EXPECT_EQ(store.holder(), kAlly);
    EXPECT_FALSE(store.holdsCity(kCity));
    // March 40 of the first list is gone: a new list replaces the old one instead of adding to it.
    EXPECT_EQ(store.getArmyMarchList(), (std::vector<std::string>{"41"}));
    EXPECT_EQ(embassyCheck(), nullptr) << "an ally's reinforcements do not block the demolition";

    // Two questions out at once: the lists come back in order.
    game::CountryNetLogic::queryEmbassyMarch(kAlly);
    // The ally is asked about first and the own city second, so list 42 belongs to 77 and list 43
    // to 500. A store that remembered just the latest question would give 500 for both.
    game::CountryNetLogic::queryEmbassyMarch();
    embassyList(42, 9);
    EXPECT_EQ(store.holder(), kAlly);
    embassyList(43, 9);
    EXPECT_TRUE(store.holdsCity(kCity));

    // Disposal also forgets the holder; 0 means the store holds no city's list.
    store.dataDispose();
    EXPECT_EQ(store.holder(), 0u);
}

}  // namespace

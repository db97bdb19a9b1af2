// The march rules: relation to colour, army class and flag; which marches
// get a route line; line speed and army frame rate by march speed; where an
// army stands before, during and after its march; the own-march position.

#include <gtest/gtest.h>

#include "engine/core/FPS.h"
#include "game/data/CityData.h"
#include "game/data/CountryData.h"
#include "game/data/HeartBeat.h"
#include "game/data/datas/march/MarchInfoData.h"
#include "game/data/datas/march/MarchOwnerData.h"
#include "game/data/datas/march/MarchTowerData.h"
#include "game/module/map/country/logic/CountryMarchLogic.h"

namespace {

using game::CountryMarchLogic;
using game::UInt64;

// The player's own city id, which makes a march his when it is the owner, and his alliance id.
constexpr uint32_t kCity = 77, kAlliance = 9;

// The defaults describe a stranger's march: owner 5 is not the player's city and alliance 0 is not
// his alliance. It runs from (10, 20) to (30, 40) in kingdom 7, the player's own, so a test
// changes just the field its rule looks at.
std::shared_ptr<game::MapMarchDataReceiveVo> march(uint64_t id, uint64_t owner = 5, uint32_t alliance = 0) {
    auto vo = std::make_shared<game::MapMarchDataReceiveVo>();
    vo->i64MarchID = UInt64::fromValue(id);
    vo->i64OwnerID = UInt64::fromValue(owner);
    vo->nAllianceID = alliance;
    vo->sSourcePosX = 10;
    vo->sSourcePosY = 20;
    vo->sTargetPosX = 30;
    vo->sTargetPosY = 40;
    vo->cMarchState = 1;
    vo->nServerGroup = 7;
    return vo;
}

// The rules read the player, the city and several stores through static members and singletons, so
// each test builds that state anew and clears it afterwards. The player lives in kingdom 7 at cell
// (120, 400).
class CountryMarchLogicTest : public ::testing::Test {
protected:
    void SetUp() override {
        reset();
        game::CityData::player = std::make_shared<game::PlayerVo>();
        game::CityData::player->allianceId = kAlliance;
        game::CityData::player->serverGroup = 7;
        game::CityData::player->sPosX = 120;
        game::CityData::player->sPosY = 400;
        game::CityData::cityDataFull = std::make_shared<game::CityDataFull>();
        game::CityData::cityDataFull->cityId = kCity;
    }
    void TearDown() override {
        reset();
        game::CityData::player.reset();
        game::CityData::cityDataFull.reset();
    }
    // Called both before and after each test, so that neither state left by other tests nor state
    // made here carries over.
    static void reset() {
        game::CountryData::resetForTests();
        game::MarchInfoData::resetForTests();
        game::MarchOwnerData::resetForTests();
        game::MarchTowerData::resetForTests();
        game::HeartBeat::resetForTests();
        engine::FPS::resetForTests();
    }
    const CountryMarchLogic& rules = CountryMarchLogic::getInstance();
};

// Ownership is decided before alliance: the player's own march keeps the own colour, class and
// flag even when it carries his alliance id. Another alliance and no alliance at all give the same
// result.
TEST_F(CountryMarchLogicTest, RelationGivesLineColourArmyClassAndFlag) {
    struct Case {
        const char* name;
        uint64_t owner;
        uint32_t alliance;
        uint32_t line, army, flag;
    };
    for (const Case& c :
         {Case{"own", kCity, 0, 0x0000FF, 1, 30002},
          Case{"own in the alliance", kCity, kAlliance, 0x0000FF, 1, 30002},
          Case{"alliance", 5, kAlliance, 0x00FF00, 2, 30003},
          Case{"other alliance", 5, 3, 0xFF0000, 0, 30001}, Case{"no alliance", 5, 0, 0xFF0000, 0, 30001}}) {
        auto vo = march(1, c.owner, c.alliance);
        EXPECT_EQ(rules.getMarchLineColor(*vo), c.line) << c.name;
        EXPECT_EQ(rules.getMarchArmyColor(*vo), c.army) << c.name;
        EXPECT_EQ(rules.getMarchFlagEffect(*vo), c.flag) << c.name;
    }
}

// The cases pin down which rule wins when several apply. Being followed or being the player's own
// beats the king tower, and the king tower beats the alliance, so an allied march heading there
// gets no line.
TEST_F(CountryMarchLogicTest, TheSevenRouteLineRulesInOrder) {
    game::MarchTowerData::getInstance();  // made before the cases add to it
    struct Case {
        const char* name;
        uint64_t owner;
        uint32_t alliance;
        uint64_t targetAlliance;
        bool toKingTower, followed, towerHeld, shown;
    };
    for (const Case& c : {
             Case{"followed, to the king tower", 5, 0, 0, true, true, false, true},
             Case{"own, to the king tower", kCity, 0, 0, true, false, false, true},
             Case{"alliance, to the king tower", 5, kAlliance, 0, true, false, false, false},
             Case{"alliance", 5, kAlliance, 0, false, false, false, true},
             Case{"against the alliance", 5, 3, kAlliance, false, false, false, true},
             Case{"watched by the tower", 5, 0, 0, false, false, true, true},
             Case{"any other", 5, 3, 4, false, false, false, false},
         }) {
        // The followed id would otherwise stay set from an earlier case and show the line of march
        // 42 in all later ones.
        game::CountryData::resetForTests();
        auto vo = march(42, c.owner, c.alliance);
        vo->idTargetAlliance = UInt64::fromValue(c.targetAlliance);
        if (c.toKingTower) {
            // Cell (90, 360) counts as the king tower; so does (89, 361), used as a source further
            // down, so the tower covers more than one cell.
            vo->sTargetPosX = 90;
            vo->sTargetPosY = 360;
        }
        // The followed march is kept as text, so it has to equal the decimal form of the id 42.
        if (c.followed) game::CountryData::getInstance().followMarchId = "42";
        game::MarchTowerData::resetForTests();
        if (c.towerHeld) game::MarchTowerData::getInstance().add(vo);
        EXPECT_EQ(rules.isShowMarchLine(*vo), c.shown) << c.name;
    }
    // From a king tower cell, too.
    auto fromTower = march(43, 5, kAlliance);
    fromTower->sSourcePosX = 89;
    fromTower->sSourcePosY = 361;
    // This allied march would get its line by the alliance rule; starting from the king tower is
    // enough to hide it.
    EXPECT_FALSE(rules.isShowMarchLine(*fromTower));
}

// The speeds sit on both sides of the steps. The line speeds agree with speed / 40000 rounded down
// and held between 1 and 8: 319999 gives 7, 320000 gives 8, and 1000000 stays at 8. The frame rate
// climbs from 6 to 11 and stops rising at 10000.
TEST_F(CountryMarchLogicTest, LineSpeedAndArmyFrameRateByMarchSpeed) {
    struct Case {
        uint32_t speed, line, fps;
    };
    for (const Case& c :
         {Case{0, 1, 6}, Case{1999, 1, 6}, Case{2000, 1, 7}, Case{5999, 1, 8}, Case{6000, 1, 9},
          Case{9999, 1, 10}, Case{10000, 1, 11}, Case{79999, 1, 11}, Case{80000, 2, 11}, Case{319999, 7, 11},
          Case{320000, 8, 11}, Case{1000000, 8, 11}}) {
        EXPECT_EQ(CountryMarchLogic::getMarchLineSpeed(c.speed), c.line) << c.speed;
        EXPECT_EQ(CountryMarchLogic::getArmyFPS(c.speed), c.fps) << c.speed;
    }
}

TEST_F(CountryMarchLogicTest, StepIsZeroWithoutTimeAndAssumesAFrameRateBeforeTheMeterHasOne) {
    EXPECT_EQ(CountryMarchLogic::getArmyVT({0, 0}, {600, 120}, 0), (rt::Point{0, 0}));
    EXPECT_EQ(CountryMarchLogic::getArmyVT({0, 0}, {600, 120}, -5), (rt::Point{0, 0}));
    // No frame measured yet: 60 frames a second, so 10 s are 600 frames.
    EXPECT_EQ(CountryMarchLogic::getArmyVT({0, 0}, {600, 120}, 10000), (rt::Point{1, 0.2}));
}

// The position runs evenly from start to end over 10 s. After 1 s a tenth of the way is done: 100
// + 40 = 140 and 200 - 20 = 180. At the arrival time itself the army is at the end, and one
// millisecond later it is given the start again.
TEST_F(CountryMarchLogicTest, PositionBeforeDuringAndAfterTheMarch) {
    struct Case {
        int64_t now;
        rt::Point at;
    };
    const rt::Point start{100, 200}, end{500, 0};
    for (const Case& c : {Case{999'000, start}, Case{1'000'000, start}, Case{1'001'000, {140, 180}},
                          Case{1'005'000, {300, 100}}, Case{1'010'000, end}, Case{1'010'001, start}}) {
        game::HeartBeat::getInstance().setSeverTime(c.now);
        EXPECT_EQ(CountryMarchLogic::getArmyPos(start, end, 1'000'000, 1'010'000), c.at) << c.now;
    }
    // No whole time: the start.
    EXPECT_EQ(CountryMarchLogic::getArmyPos(start, end, 1'010'000, 1'010'000), start);
}

// In states 1 and 2 the army's position is used if the callback gives one, and the target cell
// (30, 40) otherwise. In states 3 and 4 the target is returned even though an army position is
// available. An id that is not held gives no position.
TEST_F(CountryMarchLogicTest, OwnMarchPositionIsTheTargetOrWhereItsArmyStands) {
    auto& country = game::CountryData::getInstance();
    EXPECT_EQ(rules.queryOwnerMarchPos("1"), std::nullopt);
    struct Case {
        uint32_t state;
        bool army;
        rt::Point cell;
    };
    for (const Case& c : {Case{1, false, {30, 40}}, Case{1, true, {15, 25}}, Case{2, true, {15, 25}},
                          Case{3, true, {30, 40}}, Case{4, true, {30, 40}}}) {
        auto vo = march(1, kCity);
        vo->cMarchState = c.state;
        // Every pass adds march 1 again, and the newly added state has to be the one the query
        // sees.
        game::MarchOwnerData::getInstance().add(vo);
        // The callback refers to the loop's c, so it may be called only during its own pass; each
        // pass installs a new one.
        country.mArmyPosFun = [&](const std::string& id) -> std::optional<rt::Point> {
            if (!c.army || id != "1") return std::nullopt;
            return rt::Point{15, 25};
        };
        EXPECT_EQ(rules.queryOwnerMarchPos("1"), std::optional<rt::Point>(c.cell)) << c.state << c.army;
    }
}

// March 1 misses the player's cell, and march 2 reaches that cell but in kingdom 8. Only march 3
// matches both, and one match among the marches held is enough.
TEST_F(CountryMarchLogicTest, MarchWithMeNeedsTheCityCellInThePlayersKingdom) {
    EXPECT_FALSE(rules.isHasMarchWithme());
    auto elsewhere = march(1);
    game::MarchInfoData::getInstance().add(elsewhere);
    auto otherKingdom = march(2);
    otherKingdom->sTargetPosX = 120;
    otherKingdom->sTargetPosY = 400;
    otherKingdom->nServerGroup = 8;
    game::MarchInfoData::getInstance().add(otherKingdom);
    EXPECT_FALSE(rules.isHasMarchWithme());
    auto toMe = march(3);
    toMe->sTargetPosX = 120;
    toMe->sTargetPosY = 400;
    game::MarchInfoData::getInstance().add(toMe);
    EXPECT_TRUE(rules.isHasMarchWithme());
}

}  // namespace

// Training and disbanding troops, the hospital's wounded and the walls'
// damaged units, and the academy's research against the local test peer:
// each answer's effect on the troop, hospital and research stores, the
// views told, and the refusals.

#include <gtest/gtest.h>

#include "game/data/datas/ArmyInfoData.h"
#include "game/data/datas/CureRepairData.h"
#include "game/data/datas/TechInfoData.h"
#include "game/module/academy/logic/AcademyNetLogic.h"
#include "game/module/barback/logic/BarbackNetLogic.h"
#include "game/module/hospital/logic/HospitalNetLogic.h"
#include "game/net/session/CityEconomyLoopback.h"

namespace {

using game::BarbackNetLogic;
using game::HospitalNetLogic;

// Types the configuration has (the server trains no other), and a wall unit.
constexpr uint32_t SPEARMEN = 1, ARCHERS = 2, NOT_HELD = 3, TRAPS = 40001;

class TroopsAndHospitalAgainstThePeerTest : public sessiontest::CityEconomyLoopback {
protected:
    void SetUp() override {
        CityEconomyLoopback::SetUp();
        useTroopTypes({{SPEARMEN, 1}, {ARCHERS, 1}, {TRAPS, 4}});
        // Set before the login, whose start-up queries bring these counts into the client's
        // stores. There is no runJobs() here, so units put into recovery stay there: no job ends
        // to bring them back.
        economy->troops.troops = {{SPEARMEN, 50}};
        economy->troops.wounded = {{SPEARMEN, 10}, {ARCHERS, 4}, {TRAPS, 3}};
    }
    // Gives 0 for a type not held, as the last row of the training test shows.
    static int32_t troops(uint32_t type) { return game::ArmyInfoData::getInstance().getDataById(type); }
    static std::shared_ptr<game::CureRepairInfoVo> hurt(uint32_t type) {
        return game::CureRepairData::getInstance().getCureRepairVo(type);
    }
    // Waiting units come first, then those in recovery. {-1, 0} means no record, so it cannot be
    // mistaken for a record whose units are all in recovery, such as {0, 10}.
    static std::pair<int32_t, uint32_t> numbers(uint32_t type) {
        auto held = hurt(type);
        return held ? std::pair{held->nNum, held->nRecoverNum} : std::pair{-1, 0u};
    }
};

// The spearmen go from 50 to 70 to 40, so asking for 41 is one too many. Too few troops and a type
// not held are refused with different codes, and in both cases no view is told and the count stays
// as it was.
TEST_F(TroopsAndHospitalAgainstThePeerTest, TroopsAreTrainedAndDisbandedAsTheServerCountsThem) {
    loginAndSettle();
    const std::vector<std::string> told = {"IBarback", "IWallCureBuildArmy"};
    run({
        {"training adds the troops",
         [] { BarbackNetLogic::trainingArmy(SPEARMEN, 20); },
         told,
         {},
         [] { EXPECT_EQ(troops(SPEARMEN), 70); }},
        {"training at once costs gold",
         [] { BarbackNetLogic::trainingArmyImmediately(ARCHERS, 5); },
         told,
         {},
         [&] {
             EXPECT_EQ(troops(ARCHERS), 5);
             EXPECT_EQ(state->amount(testpeer::PeerPlayerState::GOLD), 990u);
         }},
        {"disbanding takes them away",
         [] { BarbackNetLogic::disbandArmy(SPEARMEN, 30); },
         told,
         {},
         [] { EXPECT_EQ(troops(SPEARMEN), 40); }},
        {"more than held is refused",
         [] { BarbackNetLogic::disbandArmy(SPEARMEN, 41); },
         {},
         refusal(5086, testpeer::PeerTroops::NOT_ENOUGH),
         [] { EXPECT_EQ(troops(SPEARMEN), 40); }},
        {"a type not held is refused",
         [] { BarbackNetLogic::disbandArmy(NOT_HELD, 1); },
         {},
         refusal(5086, testpeer::PeerTroops::NO_TROOPS),
         [] { EXPECT_EQ(troops(NOT_HELD), 0); }},
    });
}

// The rows work down one set of wounded: healing and repairing move units from waiting to
// recovery, disbanding and destroying take from the waiting. When a disband or destroy leaves none
// waiting, the client drops the record even with units in recovery, and the last row's query
// brings such records back from the peer.
TEST_F(TroopsAndHospitalAgainstThePeerTest, TheHospitalAndTheWallsFollowTheServersWounded) {
    loginAndSettle();
    // The start-up query listed every wounded type, both views told with 0.
    EXPECT_EQ(numbers(SPEARMEN), (std::pair{10, 0u}));
    EXPECT_EQ(numbers(TRAPS), (std::pair{3, 0u}));
    // 10 spearmen and 4 archers; the 3 traps are counted apart, for the walls.
    EXPECT_EQ(game::CureRepairData::getInstance().totalArmyNum(), 14);
    EXPECT_EQ(game::CureRepairData::getInstance().totalWallNum(), 3);
    run({
        {"healing puts the wounded into recovery; the record stays",
         [] {
             HospitalNetLogic::cureHurtArmy({SPEARMEN, ARCHERS}, {10, 1});
         },
         {"ICureRepair(0)"},
         {},
         [] {
             // Healing the last ones waiting keeps the record, at 0 with 10 in recovery, whereas
             // disbanding the last ones drops it.
             EXPECT_EQ(numbers(SPEARMEN), (std::pair{0, 10u}));
             EXPECT_EQ(numbers(ARCHERS), (std::pair{3, 1u}));
         }},
        {"disbanding the last wounded of a type drops the record",
         [] { HospitalNetLogic::disbandHurtArmy(ARCHERS, 3); },
         {"ICureRepair(0)"},
         {},
         [] { EXPECT_FALSE(hurt(ARCHERS)); }},
        {"healing none is refused",
         [] { HospitalNetLogic::immedidatelyCureHurtArmy({SPEARMEN}, {0}); },
         {"ICureRepairError"},
         refusal(5091, testpeer::PeerTroops::NOT_ENOUGH),
         [] {
             EXPECT_EQ(numbers(SPEARMEN), (std::pair{0, 10u}));
         }},
        {"a wall unit in the hospital is refused; the views restore their buttons",
         [] { HospitalNetLogic::cureHurtArmy({TRAPS}, {1}); },
         {"ICureRepairError"},
         refusal(5091, testpeer::PeerTroops::WRONG_KIND),
         [] {
             // One of the 3 waiting traps would be enough, so the refusal comes from the kind of
             // unit, not from the number.
             EXPECT_EQ(numbers(TRAPS), (std::pair{3, 0u}));
         }},
        {"repairing the walls tells the wall views only",
         [] { HospitalNetLogic::repairTrap({TRAPS}, {2}); },
         {"IWallCureRepair(0)"},
         {},
         [] {
             // 3 waiting less 2 leaves 1, which is the one the next row destroys.
             EXPECT_EQ(numbers(TRAPS), (std::pair{1, 2u}));
         }},
        {"destroying the last waiting unit drops the record, though two are in repair",
         [] { HospitalNetLogic::destroyTrap(TRAPS, 1); },
         {"IWallCureRepair(0)"},
         {},
         [] { EXPECT_FALSE(hurt(TRAPS)); }},
        {"more than are wounded is refused",
         [] { HospitalNetLogic::repairTrap({TRAPS}, {5}); },
         {"ICureRepairError"},
         refusal(5091, testpeer::PeerTroops::NOT_ENOUGH)},
        {"the list query starts the hospital afresh, units in recovery included",
         [] { HospitalNetLogic::pushHurtArmy(); },
         {"ICureRepair(0)", "IWallCureRepair(0)"},
         {},
         [] {
             EXPECT_EQ(numbers(SPEARMEN), (std::pair{0, 10u}));
             // The disband removed the 3 waiting archers and with them the client's record, but
             // the peer still held the 1 in recovery.
             EXPECT_EQ(numbers(ARCHERS), (std::pair{0, 1u}));
             EXPECT_EQ(numbers(TRAPS), (std::pair{0, 2u}));
             // 10 and 1, all in recovery: the total counts them as well as the waiting.
             EXPECT_EQ(game::CureRepairData::getInstance().totalArmyNum(), 11);
             EXPECT_EQ(game::CureRepairData::getInstance().totalWallNum(), 2);
         }},
    });
}

TEST_F(TroopsAndHospitalAgainstThePeerTest, ResearchStartsAndFinishesAsTheServerPushesIt) {
    // Set before loginAndSettle(), whose start-up query fills the client's list from it. Each
    // entry is an id, then level and status.
    economy->academy.techs = {{10, {0, 0}}, {11, {2, 0}}};
    loginAndSettle();
    auto& techs = game::TechInfoData::getInstance();
    // The start-up query answered every tech with the refresh flag: the academy views redraw once.
    ASSERT_TRUE(techs.techList());
    EXPECT_EQ(techs.techList()->size(), 2u);
    // {0, 99} means the tech is not in the list, as opposed to {0, 0}, held at level 0 and not
    // under study.
    auto level = [&](uint32_t id) {
        auto held = techs.getItem(id);
        return held ? std::pair{held->level, held->status} : std::pair{0u, 99u};
    };
    run({
        {"a study pushes the level under research",
         [] { game::AcademyNetLogic::study(11); },
         {},
         {},
         [&] { EXPECT_TRUE(pump([&] {
                   // No view is expected to be told in this row, so pump() waits for the pushed
                   // level itself: 2 becomes 3, with status 1 while under research.
                   return level(11) == std::pair{3u, 1u};
               })); }},
        {"a second study is refused while one runs",
         [] { game::AcademyNetLogic::study(10); },
         {},
         refusal(5094, testpeer::PeerAcademy::BUSY),
         [&] {
             // Tech 10 is still held and not under study, so the refused request left no trace on
             // it.
             EXPECT_EQ(level(10), (std::pair{0u, 0u}));
         }},
        {"finishing at once pushes the level reached",
         [] { game::AcademyNetLogic::studyImmediately(11); },
         {},
         {},
         [&] { EXPECT_TRUE(pump([&] {
                   // The level already read 3 during the study; finishing changes the status from
                   // 1 to 0.
                   return level(11) == std::pair{3u, 0u};
               })); }},
        {"a new tech is appended",
         [] { game::AcademyNetLogic::studyImmediately(12); },
         {},
         {},
         [&] {
             EXPECT_TRUE(pump([&] { return level(12) == std::pair{1u, 0u}; }));
             // Tech 12 was not among the 2 techs set up, so its push adds a third at the end of
             // the list, and the size of 3 in the last row counts on it.
             EXPECT_EQ(techs.techList()->back()->id, 12u);
         }},
        {"the query again refills the list in place and redraws",
         [] { game::AcademyNetLogic::getTechInfo(); },
         {"ITechUpdate(0)"},
         {},
         [&] { EXPECT_EQ(techs.techList()->size(), 3u); }},
    });
}

}  // namespace

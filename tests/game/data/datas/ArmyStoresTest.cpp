// The troop and hospital stores: counts by army type, the totals by class of
// unit, the observers told of each change and the logout reset of both.
#include <gtest/gtest.h>

#include "game/data/StoreTestSupport.h"
#include "game/interfaces/IBarback.h"
#include "game/interfaces/IWallCureBuildArmy.h"

namespace {

using game::ArmyInfoData;
using game::ArmyInfoVo;
using game::CureRepairData;
using game::CureRepairInfoVo;

// Field troops 1 (ordinary) and 2 (tactical), wall units 3 (ordinary) and 4 (tactical); 9 has no row.
struct Troop {
    // The table below fills these fields by position, and they share one type, so changing their
    // order would shift the values without a compile error.
    uint32_t id, originalType, functionType, carry, military;
};
// An original type of 4 puts a unit on the wall, whatever its function type; a function type of 2
// makes it tactical. Carry and military are amounts per unit, so 20 of type 2 cost 20 * 3 = 60 in
// upkeep.
constexpr Troop TROOPS[] = {{1, 1, 1, 10, 2}, {2, 3, 2, 20, 3}, {3, 4, 1, 0, 1}, {4, 4, 2, 0, 5}};

std::shared_ptr<ArmyInfoVo> army(uint32_t id, int32_t count) {
    return std::make_shared<ArmyInfoVo>(id, count);
}
std::shared_ptr<CureRepairInfoVo> wounded(uint32_t id, int32_t waiting, uint32_t healing = 0) {
    return std::make_shared<CureRepairInfoVo>(id, waiting, healing);
}

class ArmyStoresTest : public storetest::StoreTest {
protected:
    // The configuration store already exists from the base constructor and is new for each test,
    // so the rows are added again each time.
    void SetUp() override {
        StoreTest::SetUp();
        for (const auto& t : TROOPS) {
            game::ArmyTypeCfgVo row;
            row.id = t.id;
            row.original_type = t.originalType;
            row.function_type = t.functionType;
            row.carry = t.carry;
            row.military = t.military;
            store->armyType.add(t.id, row);
        }
    }
    ArmyInfoData& troops = ArmyInfoData::getInstance();
    CureRepairData& hospital = CureRepairData::getInstance();
};

// One object stands for both views. The single update override answers both interfaces, and one
// registration covers them, so a change to the troops adds two calls: two updates give 4.
struct Observers : game::IBarback, game::IWallCureBuildArmy {
    Observers() { game::InterFaceManager::getInstance().add(this); }
    void update() override { calls.push_back(calls.size()); }
    std::vector<size_t> calls;
};

TEST_F(ArmyStoresTest, OneEntryPerTypeKeptInPlaceAndEachChangeTellsBothViews) {
    Observers views;
    auto first = army(1, 5);
    troops.updateArmy(first);
    troops.updateArmy(army(1, 8));
    ASSERT_EQ(troops.armyList().size(), 1u);
    EXPECT_EQ(troops.armyList()[0], first) << "the stored record stays";
    EXPECT_EQ(first->nNum, 8);
    EXPECT_EQ(views.calls.size(), 4u) << "barracks and walls, once each per call";

    // A type at 0 and a type that was never stored both read as 0; the list is what tells them
    // apart.
    troops.updateArmy(army(1, 0));
    EXPECT_EQ(troops.armyList().size(), 1u) << "a count of 0 keeps its entry";
    EXPECT_EQ(troops.getDataById(1), 0);
    EXPECT_EQ(troops.getDataById(7), 0);
}

TEST_F(ArmyStoresTest, TotalsByClassOfUnit) {
    // Type 9 has no configuration row. Its 50 units count in the overall total, 10 + 20 + 30 + 40
    // + 50 = 150, but not in the marching, tactical, wall, carry or upkeep figures, which depend
    // on the row.
    for (auto [id, count] : {std::pair{1, 10}, {2, 20}, {3, 30}, {4, 40}, {9, 50}})
        troops.updateArmy(army(id, count));
    struct Case {
        const char* what;
        uint32_t value, expected;
    };
    // The values are taken as the array is built, so the later change to type 1 does not affect
    // them.
    const Case cases[] = {
        {"all units", troops.getArmyTotalNum(), 150},
        {"marching troops", troops.getArmyTotalNum(false), 30},
        {"tactical field troops", troops.getArmyTypeAllNum(true), 20},
        {"ordinary field troops", troops.getArmyTypeAllNum(false), 10},
        {"tactical wall units", troops.getArmyTypeAllNum(true, true), 40},
        {"wall units", troops.getWallNumb(), 70},
        {"carry", troops.getMaxResoureCarry(), 10 * 10 + 20 * 20},
        {"upkeep", troops.getMaxFee(), 10 * 2 + 20 * 3 + 30 * 1 + 40 * 5},
        {"upkeep of one type", troops.getEachFee(2), 60},
        {"upkeep of a type not stored", troops.getEachFee(5), 0},
    };
    for (const auto& c : cases) EXPECT_EQ(c.value, c.expected) << c.what;

    // With type 1 at 0 it drops out of both lists. The default call gives the field types still
    // present, here 2; passing false adds the wall units and the type without a row.
    troops.updateArmy(army(1, 0));
    EXPECT_EQ(troops.getEachArmyTypeData(), std::vector<uint32_t>{2});
    EXPECT_EQ(troops.getEachArmyTypeData(false), (std::vector<uint32_t>{2, 3, 4, 9}));
}

TEST_F(ArmyStoresTest, HospitalEntriesChangeInPlaceAndLeaveWhenNothingWaits) {
    // The reference is held through the whole test, so it also shows that the store keeps working
    // on the same list.
    auto& list = hospital.cureRepairList();
    auto troopsWaiting = wounded(1, 6, 2);
    hospital.updateInfo(troopsWaiting);
    hospital.updateInfo(wounded(3, 4));
    hospital.updateInfo(wounded(2, 0));
    EXPECT_EQ(list.size(), 3u) << "a new entry is added whatever its counts";

    hospital.updateInfo(wounded(1, 9, 3));
    EXPECT_EQ(troopsWaiting->nNum, 9);
    EXPECT_EQ(troopsWaiting->nRecoverNum, 3u);
    // The totals count those waiting and not those healing: 9 for type 1 plus 0 for type 2 in the
    // field, and 4 for type 3 on the wall.
    EXPECT_EQ(hospital.getArmyNum(), 9u);
    EXPECT_EQ(hospital.getWallNum(), 4u);

    // The waiting count alone decides removal; the 5 still healing do not keep the entry.
    hospital.updateInfo(wounded(1, 0, 5));
    EXPECT_EQ(hospital.getCureRepairVo(1), nullptr);
    hospital.clearCurrentVo(wounded(3, 4));  // an equal record that is not the listed one
    EXPECT_NE(hospital.getCureRepairVo(3), nullptr);
    // The entry is matched by identity, so the listed object itself has to be passed. What remains
    // is type 2, which was added with nothing waiting.
    hospital.clearCurrentVo(hospital.getCureRepairVo(3));
    EXPECT_EQ(list.size(), 1u);

    hospital.clear();
    EXPECT_TRUE(hospital.cureRepairList().empty());
    EXPECT_EQ(&hospital.cureRepairList(), &list) << "emptied in place";
    EXPECT_EQ(hospital.getArmyNum() + hospital.getWallNum(), 0u);
}

TEST_F(ArmyStoresTest, LogoutClearsTroopsWoundedTroopsAndTheirTotals) {
    // A total not yet set is NaN, which keeps it apart from a real total of 0. NaN is unequal even
    // to itself, so the check needs isnan and not an equality.
    EXPECT_TRUE(std::isnan(hospital.totalArmyNum()));
    troops.updateArmy(army(1, 10));
    hospital.updateInfo(wounded(1, 3));
    hospital.setTotalArmyNum(3);
    // A total of 0 is set on purpose: after the logout it must read NaN again, which a reset to 0
    // would not give.
    hospital.setTotalWallNum(0);
    auto& list = hospital.cureRepairList();

    storetest::logout();
    EXPECT_TRUE(troops.armyList().empty());
    EXPECT_EQ(troops.getArmyTotalNum(), 0u);
    EXPECT_TRUE(list.empty());
    EXPECT_TRUE(std::isnan(hospital.totalArmyNum()));
    EXPECT_TRUE(std::isnan(hospital.totalWallNum()));
}

}  // namespace

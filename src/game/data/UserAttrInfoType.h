/*
 * Names the player attribute indexes as compile-time constants and computes the index of a
 * training cost reduction from troop class and level. That computation relies on the constants 46
 * to 61 forming four unbroken runs of four levels, so these numbers cannot be rearranged freely.
 * Elsewhere the indexes select entries of `userAtts`, as the income and capacity arguments of
 * `ResourceRecoverManager::setRVO` do.
 */
#pragma once

#include <cstdint>

namespace game {

// The numbered player attributes: indexes into `PlayerVo::userAtts` and the
// attribute types of the attribute message. Indexes 44 and 45 carry no name
// but are kept like every other index the server sends.
class UserAttrInfoType {
public:
    // The five resources keep one order in three runs: capacity, income at capacity + 6 and
    // protection at capacity + 11. Food, for example, has 2, 8 and 13. Index 6 lies between the
    // first two runs and belongs to none of them.
    static constexpr uint32_t MONEY_CAPACITY = 1;
    static constexpr uint32_t FOOD_CAPACITY = 2;
    static constexpr uint32_t WOOD_CAPACITY = 3;
    static constexpr uint32_t STONE_CAPACITY = 4;
    static constexpr uint32_t MINE_CAPACITY = 5;
    static constexpr uint32_t VAS_INCOME = 6;
    static constexpr uint32_t MONEY_INCOME = 7;
    static constexpr uint32_t FOOD_INCOME = 8;
    static constexpr uint32_t WOOD_INCOME = 9;
    static constexpr uint32_t STONE_INCOME = 10;
    static constexpr uint32_t MINE_INCOME = 11;
    static constexpr uint32_t MONEY_PROCTECT = 12;
    static constexpr uint32_t FOOD_PROTECT = 13;
    static constexpr uint32_t WOOD_PROTECT = 14;
    static constexpr uint32_t STONE_PROTECT = 15;
    static constexpr uint32_t MINE_PROTECT = 16;
    static constexpr uint32_t TRAP_CAPACITY = 17;
    static constexpr uint32_t TRAIN_CAPACITY = 18;
    static constexpr uint32_t UNION_ARMY_CAPACITY = 19;
    static constexpr uint32_t HELP_ARMY_CAPACITY = 20;
    static constexpr uint32_t MARCH_CAPACITY = 21;
    static constexpr uint32_t MARCH_COUNT = 22;
    static constexpr uint32_t RESOURCE_HELP_CAPACITY = 23;
    static constexpr uint32_t UNION_HELP_COUNT = 24;
    static constexpr uint32_t TAX_RATE = 25;
    static constexpr uint32_t SICK_CAPACITY = 26;
    static constexpr uint32_t WALL_PROTECT_CAPACITY = 27;
    // `VIPLogic` takes the end time and the points from the record's own fields `vipEndTime` and
    // `vipExp`, not through these two indexes.
    static constexpr uint32_t VIP_END_TIME = 28;
    static constexpr uint32_t VIP_EXP = 29;
    static constexpr uint32_t TRAIN_SPEED_ADD = 30;
    static constexpr uint32_t TRAP_TRAIN_SPEED_ADD = 31;
    static constexpr uint32_t HOSPITAL_RECOVER_ADD = 32;
    static constexpr uint32_t WALL_RECOVER_ADD = 33;
    // Five consecutive levels: level n has index 33 + n.
    static constexpr uint32_t WALL_PROTECT_RATE_LEV1 = 34;
    static constexpr uint32_t WALL_PROTECT_RATE_LEV2 = 35;
    static constexpr uint32_t WALL_PROTECT_RATE_LEV3 = 36;
    static constexpr uint32_t WALL_PROTECT_RATE_LEV4 = 37;
    static constexpr uint32_t WALL_PROTECT_RATE_LEV5 = 38;
    static constexpr uint32_t WALL_PROTECT_CHANCE = 39;
    static constexpr uint32_t HERO_MARCH_SPEED = 40;
    static constexpr uint32_t STUDY_SPEED_ADD = 41;
    static constexpr uint32_t BUILD_SPEED_ADD = 42;
    static constexpr uint32_t FORGE_SPEED_ADD = 43;
    // Start of the four runs used by `costReduceIndex`, which adds level - 1 to the first index of
    // a run. An entry inserted or moved within a run would make it return another attribute.
    static constexpr uint32_t TRAIN_INFANTRY_COST_REDUCE_LEV1 = 46;
    static constexpr uint32_t TRAIN_INFANTRY_COST_REDUCE_LEV2 = 47;
    static constexpr uint32_t TRAIN_INFANTRY_COST_REDUCE_LEV3 = 48;
    static constexpr uint32_t TRAIN_INFANTRY_COST_REDUCE_LEV4 = 49;
    static constexpr uint32_t TRAIN_CAVALRY_COST_REDUCE_LEV1 = 50;
    static constexpr uint32_t TRAIN_CAVALRY_COST_REDUCE_LEV2 = 51;
    static constexpr uint32_t TRAIN_CAVALRY_COST_REDUCE_LEV3 = 52;
    static constexpr uint32_t TRAIN_CAVALRY_COST_REDUCE_LEV4 = 53;
    static constexpr uint32_t TRAIN_FAR_RANGE_COST_REDUCE_LEV1 = 54;
    static constexpr uint32_t TRAIN_FAR_RANGE_COST_REDUCE_LEV2 = 55;
    static constexpr uint32_t TRAIN_FAR_RANGE_COST_REDUCE_LEV3 = 56;
    static constexpr uint32_t TRAIN_FAR_RANGE_COST_REDUCE_LEV4 = 57;
    static constexpr uint32_t TRAIN_SIEGE_WORKS_COST_REDUCE_LEV1 = 58;
    static constexpr uint32_t TRAIN_SIEGE_WORKS_COST_REDUCE_LEV2 = 59;
    static constexpr uint32_t TRAIN_SIEGE_WORKS_COST_REDUCE_LEV3 = 60;
    static constexpr uint32_t TRAIN_SIEGE_WORKS_COST_REDUCE_LEV4 = 61;
    static constexpr uint32_t RALLY_TIME_REDUCE = 62;
    // This index and the next two equal `ENERGY`, `ENERGY_MAX` and `ENERGY_PER_HOUR` of
    // `ResourceRecoverManager`, which advances the current energy through them; the two sets must
    // stay in step.
    static constexpr uint32_t USER_ATTR_TYPE_CUR_ENERGY = 63;
    static constexpr uint32_t USER_ATTR_TYPE_TOTAL_ENERGY = 64;
    static constexpr uint32_t USER_ATTR_TYPE_ENERGY_RECOVER = 65;

    // The attribute holding the training cost reduction of a troop class
    // (`original_type`: 1 infantry, 2 cavalry, 3 ranged, 5 siege works) at a
    // troop level of 1 to 4; 0 (no attribute) for any other class or level.
    static constexpr uint32_t costReduceIndex(uint32_t originalType, uint32_t level) {
        // Without this test a level would slip into a neighbouring index: infantry at level 5
        // would give 50, the first cavalry entry, and level 0 would give 45.
        if (level < 1 || level > 4) return 0;
        switch (originalType) {
            case 1:
                return TRAIN_INFANTRY_COST_REDUCE_LEV1 + level - 1;
            case 2:
                return TRAIN_CAVALRY_COST_REDUCE_LEV1 + level - 1;
            case 3:
                // Ranged troops at level 2 give 54 + 2 - 1 = 55.
                return TRAIN_FAR_RANGE_COST_REDUCE_LEV1 + level - 1;
            case 5:
                return TRAIN_SIEGE_WORKS_COST_REDUCE_LEV1 + level - 1;
            // Class 4 ends here as well. 0 is free to mean "none" because the named indexes start
            // at 1.
            default:
                return 0;
        }
    }
};

}  // namespace game

#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace game {

class GeneralCfgVo;
class GeneralUpLevCfgVo;

// The generals' rules every general view shares, over the "generals" and
// "generalUplev" tables and the player's generals: look-ups, the bonus
// values of a general at a level and star count, the order of the generals
// and fragments tabs, the generals that may march or be stationed and the
// purpose orders of the pickers, the star marks of the bonus rows, and the
// experience left within a star count. Nothing here keeps game state: every
// answer is computed from the store and the tables at the call.
class GeneralLogic {
public:
    // One bonus of a general: the effect, its value in hundredths of a
    // percent, and whether its slot is still shut at the general's level.
    struct AddType {
        uint32_t effectType = 0;
        uint32_t value = 0;
        bool locked = false;
    };
    using AddGroups = std::vector<std::vector<AddType>>;
    using Compare = std::function<bool(uint32_t, uint32_t)>;
    using Rows = std::vector<std::vector<std::shared_ptr<const GeneralCfgVo>>>;

    // Generals per row of the two tabs.
    static constexpr size_t N = 4;
    // Bonus slots of a level row.
    static constexpr size_t MAXEFFECTLEN = 6;
    // The level edges of the star bands: band s grows from STAR_EDGES[s - 1] to STAR_EDGES[s].
    static constexpr std::array<uint32_t, 6> STAR_EDGES = {1, 19, 29, 39, 49, 50};
    // The level row whose slots are all a general will ever open.
    static constexpr uint32_t TOP_LEVEL = 50;

    // The first "generals" row of that general type, or null.
    static std::shared_ptr<const GeneralCfgVo> getGeneralInfoByType(uint32_t generalType);
    // The "generalUplev" row of that general type and level, or null.
    static std::shared_ptr<const GeneralUpLevCfgVo> getGeneralUpInfoBy(uint32_t generalType, uint32_t level);
    // The colour of a general's name by its rank 1 to 5; 0 (black) for another rank.
    static uint32_t getRankColor(uint32_t rankLev);
    // The bonuses of a general, in slot order, `row` to a group. With `all`
    // every slot the type opens by level 50 is listed, those not open at
    // `level` locked; otherwise only the slots open at `level`. Empty
    // without the listing row.
    static AddGroups getAddTypes(uint32_t generalType, uint32_t level, uint32_t star, size_t row = 1,
                                 bool all = false);
    // The growth per level of star count 1 to 5 (`starProp1` to
    // `starProp5`); 0 for another star or without a row. `level` is not read.
    static uint32_t getRatherTypes(uint32_t generalType, uint32_t level, uint32_t star);
    // The value of the effect in the level row (the last of its six slots
    // that holds the effect), / 100; 0 without such a row or slot.
    static double getTotalEffectValue(uint32_t effect, uint32_t generalType, uint32_t level);
    // The experience still needed to reach the highest level of the star
    // count: all the level steps open at that star count, less those below
    // the current level and the experience of the current one; 0 at least.
    static uint32_t currentStarTotalExp(uint32_t generalType, uint32_t star, uint32_t currentLev,
                                        uint32_t currentExp);

    // Sorts `typeIds` in place in roster order (states 6, 5, 4 and 3 first,
    // in that order, then every other state together; within each, higher
    // level, then higher rank, then smaller type id; generals without a
    // record or row last) and gives their rows, N to a row.
    static Rows operationServiceData(std::vector<uint32_t>& typeIds);
    // The fragments tab: every "generals" row, by the fragments held (more
    // first), then higher rank, then smaller type; N to a row.
    static Rows listData();

    // The type ids of the player's free generals (the march list), highest
    // level first, or in the order of `compare`.
    static std::vector<uint32_t> OkStateGeneralList();
    static std::vector<uint32_t> getOkListBySortFunc(const Compare& compare);
    // The same for the free and the stationed generals (the station list).
    static std::vector<uint32_t> stationGeneralList();
    static std::vector<uint32_t> getStationListBySortFunc(const Compare& compare);
    // The purpose orders over the "systemComm" rows 101 to 106: more slots
    // of the general's level row holding a listed effect first, then the
    // higher level, then the higher rank.
    static bool sort1(uint32_t a, uint32_t b);
    static bool sort2(uint32_t a, uint32_t b);
    static bool sort3(uint32_t a, uint32_t b);
    static bool sort4(uint32_t a, uint32_t b);
    static bool sort5(uint32_t a, uint32_t b);
    static bool sort6(uint32_t a, uint32_t b);
    // The star marks of the six bonus rows of a general card: -1, 0, -2,
    // -3, -4, -5, each made positive where group i's first entry is open.
    static std::array<int32_t, MAXEFFECTLEN> getStarType(const AddGroups& groups);

private:
    static bool sortBy(int64_t key, uint32_t a, uint32_t b);
    static std::vector<uint32_t> listOf(std::initializer_list<uint32_t> states, const Compare& compare);
};

}  // namespace game

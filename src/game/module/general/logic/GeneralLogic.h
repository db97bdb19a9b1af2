#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace game {

class GeneralCfgVo;
class GeneralUpLevCfgVo;

// The generals' rules other features read: what a general adds to an
// effect, its bonus lines, and the lists of free generals a march can take.
class GeneralLogic {
public:
    // One bonus line: the effect, its value in hundredths of a percent, and
    // whether the slot is still shut at the general's level.
    struct AddType {
        uint32_t effectType = 0;
        uint32_t value = 0;
        bool locked = false;
    };
    using Compare = std::function<bool(uint32_t, uint32_t)>;

    // The value of the effect in the "generalUplev" row of that general type
    // and level (the last of its six slots that holds the effect), / 100; 0
    // without such a row or slot.
    static double getTotalEffectValue(uint32_t effect, uint32_t generalType, uint32_t level);
    // The first "generals" row of that general type, or null.
    static std::shared_ptr<const GeneralCfgVo> getGeneralInfoByType(uint32_t generalType);
    static std::shared_ptr<const GeneralUpLevCfgVo> getGeneralUpInfoBy(uint32_t generalType, uint32_t level);
    // The growth per level of the star count 1 to 5; 0 for another star or without a row.
    static uint32_t getRatherTypes(uint32_t generalType, uint32_t star);
    // The slots open at the general's level, in slot order, each line in a
    // group of its own; empty without a level row.
    static std::vector<std::vector<AddType>> getAddTypes(uint32_t generalType, uint32_t level, uint32_t star);

    // The type ids of the player's free generals, highest level first.
    static std::vector<uint32_t> OkStateGeneralList();
    static std::vector<uint32_t> getOkListBySortFunc(const Compare& compare);
    // The purpose orders over the "systemComm" rows 101 to 106: more slots
    // holding a listed effect first, then the higher level, then the higher rank.
    static bool sort1(uint32_t a, uint32_t b);
    static bool sort2(uint32_t a, uint32_t b);
    static bool sort3(uint32_t a, uint32_t b);
    static bool sort4(uint32_t a, uint32_t b);
    static bool sort5(uint32_t a, uint32_t b);
    static bool sort6(uint32_t a, uint32_t b);

private:
    static bool sortBy(int64_t key, uint32_t a, uint32_t b);
};

}  // namespace game

#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace game {

class CureRepairInfoVo;

// What the hospital, the walls and the barracks share of the wounded troops
// and damaged traps: the split of the list into troops and traps (an army
// type whose row has original type 4), their counts, the per-unit treatment
// costs and the remaining stock while a choice is being made. Five-value
// lists are in the stock order: stone, wood, mineral, food, coins.
class HospitalLogic {
public:
    static constexpr size_t RESOURCES = 5;
    using Costs = std::array<uint32_t, RESOURCES>;
    using Entries = std::vector<std::shared_ptr<CureRepairInfoVo>>;

    static HospitalLogic& getInstance();

    // The remaining stock: stored as given (negative too), read as 0 or more.
    int64_t remainStone() const { return remain(0); }
    int64_t remainWood() const { return remain(1); }
    int64_t remainMineral() const { return remain(2); }
    int64_t remainFood() const { return remain(3); }
    int64_t remainCoins() const { return remain(4); }
    void setRemainStone(int64_t value) { _remain[0] = value; }
    void setRemainWood(int64_t value) { _remain[1] = value; }
    void setRemainMineral(int64_t value) { _remain[2] = value; }
    void setRemainFood(int64_t value) { _remain[3] = value; }
    void setRemainCoins(int64_t value) { _remain[4] = value; }
    // By stock position (0 to 4).
    int64_t remain(size_t resource) const;
    void setRemain(size_t resource, int64_t value);
    // Each remaining value becomes the player's stock of it.
    void resetRemain();
    // The player's stock of each resource, 0 without a player record.
    static std::array<int64_t, RESOURCES> stock();

    // Wounded troops (or damaged traps) waiting or in treatment; the city
    // shows the hospital's (or the wall's) flag while true.
    bool hasCureGeneralArmy() const;
    bool hasCureSpecialWall() const;

    // One unit's treatment cost; all 0 for a type without a row.
    static Costs maxResource(uint32_t armyId);
    // The troop entries, and the trap entries, of the list, in order. An
    // entry whose army type has no row is neither.
    static Entries getGeneralArmy(const Entries& list);
    static Entries getSpecialArmy(const Entries& list);
    static uint64_t recoverArmyNum(const Entries& list);
    static uint64_t recoverArmyTotalNum(const Entries& list);
    // The sum of the values without the one at `index`.
    static uint64_t getReadyCureArmy(const std::vector<uint64_t>& values, size_t index);

    void resetForTests() { _remain = {}; }

private:
    HospitalLogic() = default;
    static bool hasWounded(bool walls);
    static Entries ofKind(const Entries& list, bool traps);

    std::array<int64_t, RESOURCES> _remain{};
};

}  // namespace game

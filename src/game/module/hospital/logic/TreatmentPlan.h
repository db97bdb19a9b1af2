#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "game/common/HospitalLogic.h"

namespace game {

// The choice of how many units of each kind to heal (or repair) and what it
// costs, planned against the player's stock through the remaining stock of
// `HospitalLogic`. One row per entry of one kind, in the store's order.
// Times are exact: a unit takes treat_speed × 10000 / (10000 + b) seconds,
// b the speed attribute; a row's time is cut to whole milliseconds and its
// gold seconds to whole seconds.
class TreatmentPlan {
public:
    using Values = std::array<uint64_t, HospitalLogic::RESOURCES>;

    struct Row {
        uint32_t armyId = 0;
        uint32_t held = 0;
        uint32_t chosen = 0;
        Values cost{};
        uint64_t timeMs = 0;
        uint64_t goldSeconds = 0;
    };

    // Speed attributes of the player: healing troops and repairing traps.
    static constexpr uint32_t TROOP_SPEED_ATTRIBUTE = 32;
    static constexpr uint32_t TRAP_SPEED_ATTRIBUTE = 33;

    explicit TreatmentPlan(uint32_t speedAttribute = TROOP_SPEED_ATTRIBUTE)
        : _speedAttribute(speedAttribute) {}

    // Rows anew from the entries: chosen = the entry's count in treatment, no costs.
    void rebuild(const HospitalLogic::Entries& entries);
    const std::vector<Row>& rows() const { return _rows; }

    // Fee refresh: each resource's summed cost over the rows; the remaining
    // stock becomes stock − fee (stored negative when short).
    Values changeFee() const;
    // The most units of a row the remaining stock pays for, at most `held`;
    // a resource that the type does not cost sets no limit.
    static uint32_t judgeMaxNum(uint32_t held, uint32_t armyId);
    // Choose all: from the full stock, earlier rows take first. Returns the chosen total.
    uint64_t chooseAll();
    // The row's share goes back into the remaining stock (its pop-up opens next).
    void giveBack(size_t index) const;
    // The pop-up's count for the row: its costs, time and gold seconds, then a fee refresh.
    void confirm(size_t index, uint32_t count);

    uint64_t chosenTotal() const;
    uint64_t heldTotal() const;
    uint64_t timeTotalMs() const;
    uint64_t goldSecondsTotal() const;
    uint64_t speed() const;
    // Exact row times for `count` units of a type under this plan's speed.
    uint64_t timeMs(uint32_t armyId, uint32_t count) const;
    uint64_t goldSeconds(uint32_t armyId, uint32_t count) const;
    uint32_t speedAttribute() const { return _speedAttribute; }

private:
    void price(Row& row, uint32_t count) const;

    uint32_t _speedAttribute;
    std::vector<Row> _rows;
};

}  // namespace game

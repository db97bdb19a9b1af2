#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "peer/PeerOptions.h"

namespace testpeer {

// The game's configuration as the server reads it: the building levels, the
// troop types and the items of the sample database (the JSON tables under
// tools/sample-content/database that the client's package is made from), so
// that the peer charges, times and pays out what the client's panels promise.
class PeerRules {
public:
    // The resource codes of the player state.
    static constexpr uint32_t COINS = 102, STONE = 103, WOOD = 104, FOOD = 105, MINERAL = 106;
    // Speed bonuses are in ten-thousandths.
    static constexpr uint32_t SPEED_BASE = 10000;
    // Items of this sort add a resource: the code in their effect type, data 1 the amount of one.
    static constexpr uint32_t RESOURCE_ITEM_SORT = 101;
    // The sort of the time speed-ups the gold shop prices instant finishes by.
    static constexpr uint32_t TIME_SPEED_UP_SORT = 201;

    // What something costs, by resource code (only the codes it takes).
    using Cost = std::vector<std::pair<uint32_t, uint32_t>>;

    struct BuildingLevel {
        Cost cost;
        uint32_t seconds = 0;  // to build (or upgrade) to this level, without a bonus
        uint32_t score = 0;    // the power reaching this level awards
        // What the level gives (effect id, value), such as a resource building's production an hour.
        std::vector<std::pair<uint32_t, uint32_t>> effects;
    };
    struct Troop {
        Cost cost;                  // of one unit
        uint32_t seconds = 0;       // to train one unit, without a bonus
        Cost treatCost;             // to heal (or repair) one unit
        uint32_t treatSeconds = 0;  // to heal (or repair) one unit, without a bonus
    };
    struct Forging {
        uint32_t coins = 0;    // the recipe's price (its money type is coins in the sample)
        uint32_t seconds = 0;  // the piece's making time, without a bonus
    };
    struct ResearchLevel {
        Cost cost;             // coins among them
        uint32_t seconds = 0;  // to study this level, without a bonus
    };

    // The tables of the sample database, read once a process; a missing or
    // malformed table is a std::runtime_error naming the file.
    static const PeerRules& sample();
    static PeerRules load(const std::string& databaseDir);

    // The row of that building type and level (the level built to), or null.
    const BuildingLevel* buildingLevel(uint32_t type, uint32_t level) const;
    const Troop* troop(uint32_t type) const;
    // What forging a piece of that equipment type takes, or null for a type without both rows.
    const Forging* forging(uint32_t equipType) const;
    // The row of that research's level (the level studied), or null.
    const ResearchLevel* researchLevel(uint32_t tech, uint32_t level) const;
    // The power the built ones of these buildings have been awarded, every level reached counted
    // (an empty plot counts nothing).
    uint64_t powerOf(const std::vector<PeerBuilding>& buildings) const;
    // The resource code an item of that type adds, or none for other items.
    std::optional<uint32_t> resourceOfItem(uint32_t itemType) const;
    // The configured sort of an item, 0 for an item the configuration has not.
    uint32_t itemSort(uint32_t itemType) const;
    // What opening a box gives, as its award text ("type_count&…"): the item row's `boxItem`, or
    // for the common box (600017) the common row 100 + its data 1; empty for an item that is no box.
    std::string boxContents(uint32_t itemType, uint32_t data1) const;
    // The award text of a sign-in entry (type 1 the cycle's day, 2 a milestone's day count), or empty.
    std::string signInPrize(uint32_t type, uint32_t day) const;
    // What a task's award gives beside its experience, by the task's configuration id: the
    // resources (coins among them) and the items; false for an id the table has not.
    bool taskAward(uint32_t configId, Cost& resources,
                   std::vector<std::pair<uint32_t, std::pair<uint32_t, uint32_t>>>& items) const;

    // A time cut by a speed bonus as the client's panels cut it.
    static uint32_t buildingSeconds(uint32_t seconds, uint32_t speedAdd);
    static uint32_t trainingSeconds(uint32_t secondsPerUnit, uint32_t units, uint32_t speedAdd);
    // The hospital's and the walls' plan: per row the units x time x base / (base + bonus), in whole
    // numbers (the plan sums its rows).
    static uint32_t treatSeconds(uint32_t secondsPerUnit, uint32_t units, uint32_t speedAdd);
    // The research panel: the time x base / (base + bonus), in whole numbers.
    static uint32_t researchSeconds(uint32_t seconds, uint32_t speedAdd);

private:
    std::map<std::pair<uint32_t, uint32_t>, BuildingLevel> _buildings;
    std::map<uint32_t, Troop> _troops;
    std::map<std::pair<uint32_t, uint32_t>, ResearchLevel> _research;
    std::map<uint32_t, Forging> _forging;
    std::map<uint32_t, uint32_t> _resourceItems;
    std::map<uint32_t, uint32_t> _itemSorts;
    std::map<uint32_t, std::string> _boxItems, _commonParams;
    std::map<std::pair<uint32_t, uint32_t>, std::string> _signInPrizes;
    struct TaskAward {
        Cost resources;
        std::vector<std::pair<uint32_t, std::pair<uint32_t, uint32_t>>> items;  // type, (data 1, count)
    };
    std::map<uint32_t, TaskAward> _taskAwards;
};

}  // namespace testpeer

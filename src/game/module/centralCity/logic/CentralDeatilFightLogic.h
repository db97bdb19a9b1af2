#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace game {

// The figures of the city hall's detail panel: for type 0 the army summary,
// the troops by type and the wounded; for types 1 to 5 (food, coins, wood,
// stone, mineral) the resource summary with its four bonus sources and the
// producing buildings. A row is one to three cells (left, right, middle);
// cells may carry colour markup.
class CentralDeatilFightLogic {
public:
    static constexpr uint32_t ARMY = 0, LAST_TYPE = 5;

    using Row = std::vector<std::string>;
    struct Content {
        std::vector<Row> summary;
        std::vector<Row> section2;
        std::vector<Row> section3;  // type 0 only
    };

    // One resource: its producing building, its base and bonus effects,
    // the attributes of its income and capacity and its stock field.
    struct Resource {
        uint32_t buildingType, baseEffect, bonusEffect, incomeAtt, capacityAtt;
        const char* field;
    };
    static const Resource* resourceOf(uint32_t type);

    // The bonus percentages of a resource in hundredths of a percent point,
    // and its base production with the cut bonuses.
    struct Bonuses {
        int64_t vip = 0, hero = 0, item = 0, academy = 0;
        int64_t base = 0;
        int64_t vipBonus = 0, heroBonus = 0, itemBonus = 0, academyBonus = 0;
        int64_t total() const { return vipBonus + heroBonus + itemBonus + academyBonus; }
    };
    static Bonuses bonuses(const Resource& resource);

    static Content content(uint32_t type);
};

}  // namespace game

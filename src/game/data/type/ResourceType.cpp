/*
 * Keeps one table row per resource kind; the getters find the row by its code and each reads one
 * column.
 */
#include "game/data/type/ResourceType.h"

#include <string_view>

#include "game/data/type/TypeTexts.h"

namespace game {
namespace {

struct Kind {
    uint32_t code;
    std::string_view nameKey;
    std::string_view picture;  // the large picture; the small one adds "_s"
    std::string_view icon;
};

// Searched by code rather than indexed, because the codes have a gap: 6 is followed by 20. The
// order of rows is free, but codes must stay unique, as the first match wins.
constexpr Kind kKinds[] = {
    {ResourceType::COIN, "money102", "img_coin", "item/30005.img"},
    {ResourceType::STONE, "money103", "img_stone", "item/30001.img"},
    {ResourceType::WOOD, "money104", "img_wood", "item/30002.img"},
    {ResourceType::FOOD, "money105", "img_food", "item/30004.img"},
    {ResourceType::MINE, "money106", "img_ore", "item/30003.img"},
    {ResourceType::GOLD, "money998", "img_gold", ""},
    {ResourceType::GOLD_2, "", "img_gold", ""},
};

const Kind* kindOf(uint32_t code) {
    for (const Kind& kind : kKinds)
        if (kind.code == code) return &kind;
    return nullptr;
}

}  // namespace

std::string ResourceType::getNameWordByType(uint32_t type) {
    const Kind* kind = kindOf(type);
    return kind ? TypeTexts::word(kind->nameKey) : std::string();
}

std::string ResourceType::getNameByType(uint32_t type, bool small) {
    const Kind* kind = kindOf(type);
    std::string name = kind ? std::string(kind->picture) : std::string();
    // STONE gives "img_stone_s", the same text as STONE_SMALL; a picture renamed in the table must
    // be renamed in the header's constants too.
    if (small) name += "_s";
    return name;
}

std::string ResourceType::getPic(uint32_t type) {
    const Kind* kind = kindOf(type);
    return kind ? std::string(kind->icon) : std::string();
}

}  // namespace game

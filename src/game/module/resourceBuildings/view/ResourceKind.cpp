/*
 * Holds the fixed table that turns a building type into its panel name and page rows. The table is
 * built on first use and shared by all() and of(), so callers get views into one set of entries,
 * not copies. Row order is significant, as the page lays the rows out in this order and treats the
 * first one's picture differently.
 */
#include "game/module/resourceBuildings/view/ResourceKind.h"

#include "game/data/type/BuildType.h"

namespace game {

namespace {

using S = ResourceRow::Source;

// The table is a const function-local static, so it is created once and its addresses stay valid
// afterwards; pages keep references into it.
const std::vector<ResourceKind>& kinds() {
    static const std::vector<ResourceKind> table = {
        {BuildType::FARM,
         "FarmMediator",
         {{"resource.eachIncome", S::OUTPUT, 0, "img_food"},
          {"resource.eachExpenditure", S::ARMY_USE, 0, "pic/foodUse.img"},
          {"resource.foodStore", S::ATTRIBUTE, 2, "pic/resourceStore.img"},
          {"resource.eachAllIncom", S::ATTRIBUTE, 8, "pic/2013.img"}}},
        {BuildType::WOOD_MILL,
         "WoodMediator",
         {{"resource.eachIncome", S::OUTPUT, 0, "img_wood"},
          {"resource.woodStore", S::ATTRIBUTE, 3, "pic/resourceStore.img"},
          {"resource.eachAllIncom", S::ATTRIBUTE, 9, "pic/2014.img"}}},
        {BuildType::STONE_MILL,
         "StoneMediator",
         {{"resource.eachIncome", S::OUTPUT, 0, "img_stone"},
          {"resource.stoneStore", S::ATTRIBUTE, 4, "pic/resourceStore.img"},
          {"resource.eachAllIncom", S::ATTRIBUTE, 10, "pic/2015.img"}}},
        {BuildType::MINE_MILL,
         "OreMediator",
         {{"resource.eachIncome", S::OUTPUT, 0, "img_ore"},
          {"resource.minalStore", S::ATTRIBUTE, 5, "pic/resourceStore.img"},
          {"resource.eachAllIncom", S::ATTRIBUTE, 11, "pic/2016.img"}}},
        {BuildType::MANOR,
         "VillaMediator",
         {{"resource.eachIncome", S::OUTPUT, 0, "img_coin"},
          {"resource.coinsStore", S::ATTRIBUTE, 1, "pic/resourceStore.img"},
          {"resource.eachAllIncom", S::ATTRIBUTE, 7, "pic/2012.img"},
          {"effectType.effect2056", S::TRAIN_BONUS, 0, "pic/2056.img"}}},
    };
    return table;
}

}  // namespace

std::span<const ResourceKind> ResourceKind::all() {
    return kinds();
}

// A linear search by building type, giving nullptr for a type that has no entry, so the result
// needs a check before use.
const ResourceKind* ResourceKind::of(uint32_t type) {
    for (const ResourceKind& kind : kinds())
        if (kind.type == type) return &kind;
    return nullptr;
}

}  // namespace game
